// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/ProgramState.h"
#include "core/settings/SettingsTransfer.h"
#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/Screen.h"

namespace kelvoran {

class Announcer;
class HelpWindow;

// The settings screen: the seven match settings, each text box checked at every change.
// Opening it fills the inputs from the program's settings (the defaults the first time);
// nothing is committed before the start button is pressed.
class SettingsScreen : public Screen, private SettingsInputs {
    Q_OBJECT

public:
    static constexpr QSize ClientSize{435, 452};

    explicit SettingsScreen(ProgramState& state, QWidget* parent = nullptr);

    // Shows the help at its section on this screen (F1); the help, once opened.
    void ShowHelp();
    HelpWindow* Help() const { return help_; }
    // What the screen says aloud through assistive technology.
    const Announcer& Announcements() const { return *announcer_; }

signals:
    // The start button committed the settings; a game screen should open on them.
    void StartGameRequested();
    void QuitRequested();
    // The window is being closed with its close box.
    void Closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::string Text(const SettingsField& box) const override;
    void SetText(const SettingsField& box, std::string_view text) override;
    std::int32_t SelectedIndex(const SettingsField& list) const override;
    void Select(const SettingsField& list, std::int32_t index) override;

    // Puts the committed value back unless the box holds a number within its range.
    void CheckChange(const SettingsField& box);
    void StartGame();

    QLineEdit& Box(const SettingsField& box) const;
    QComboBox& List(const SettingsField& list) const;

    ProgramState& state_;
    SettingsScreenControls controls_;
    HelpWindow* help_ = nullptr;
    Announcer* announcer_ = nullptr;
};

} // namespace kelvoran
