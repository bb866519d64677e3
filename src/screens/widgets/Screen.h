// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace kelvoran {

// A screen of the program: a window that is loaded when it is made and unloaded once, after
// which it does nothing more. A button the player pressed a moment before (an access key
// clicks its button a little later), a timer's tick or a shortcut of an unloaded screen
// reaches nobody, and a screen never goes while one of its own modal boxes is open.
//
// While a modal box or dialog of the screen is up, the screen takes no command: the box keeps
// the player's clicks from the screen, and a click that was on its way as it opened is
// dropped with them.
class Screen : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Silences every control, timer and shortcut of the screen, closes whatever modal box or
    // dialog is open over it as if it were cancelled, hides it, and deletes it once no call
    // of its own that waits for a modal box is left on the stack.
    void Unload();
    bool Unloaded() const { return unloaded_; }
    // Loaded, and no modal box of its own is up.
    bool TakesCommands() const { return !unloaded_ && openModals_ == 0; }

    // Runs `command` at each click of `button` while the screen takes commands.
    void OnClick(QAbstractButton* button, std::function<void()> command);

protected:
    // Runs `show`, which opens a modal box or dialog over the screen and returns when it has
    // closed, unless the screen is unloaded already. False when the screen was or has been
    // unloaded meanwhile: then whatever the player chose in the box is dropped.
    bool RunModal(const std::function<void()>& show);

    // What the screen stops of its own as it is unloaded, beyond its controls' signals.
    virtual void Unloading() {}

    // A screen that shows is told to assistive technology as a new window of the program the
    // first time.
    void showEvent(QShowEvent* event) override;

private:
    void CloseModalsOverIt();

    bool unloaded_ = false;
    bool told_ = false;
    int openModals_ = 0;
};

} // namespace kelvoran
