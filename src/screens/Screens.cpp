// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Screens.h"

#include "screens/game/GameScreen.h"
#include "screens/settings/SettingsScreen.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kelvoran {

namespace {

// A screen that is unloaded disappears at once and does nothing more; it is deleted once the
// event that unloaded it has been handled, since its own button may still be on the call
// stack, and a modal box of its own may be waiting further up.
template <typename Loaded>
void Unload(QPointer<Loaded>& screen) {
    if (screen) {
        Loaded* unloaded = screen;
        screen = nullptr;
        unloaded->Unload();
    }
}

// Every window of the program that shows takes the keys, as a window manager would give them,
// and a box or dialog that closes gives them back to the window it was opened over: without a
// window manager nothing else does, and neither the keys nor a screen reader's focus would
// come to a screen, a box or a dialog that opens. A window that is meant to show without
// taking them (the chart) keeps to that. No window takes the keys while a pop-up is open (a
// file dialog's name box may still show its completions as the dialog closes on Enter): the
// window under a dialog that closed then takes them once the last pop-up has gone.
class ShownWindowsTakeTheKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (!window->isWindow() || type == Qt::ToolTip) {
            return false;
        }
        if (type == Qt::Popup) {
            if (event->type() == QEvent::Hide) {
                GiveBack();
            }
            return false;
        }
        if (event->type() == QEvent::Show && !window->testAttribute(Qt::WA_ShowWithoutActivating)) {
            giveBack_ = nullptr;
            window->activateWindow();
        } else if (event->type() == QEvent::Hide && window->parentWidget() != nullptr) {
            giveBack_ = window->parentWidget()->window();
            GiveBack();
        }
        return false;
    }

private:
    void GiveBack() {
        if (!giveBack_ || !giveBack_->isVisible() || QApplication::activePopupWidget() != nullptr) {
            return;
        }
        QWidget* window = giveBack_;
        giveBack_ = nullptr;
        window->activateWindow();
        // A window manager may have given the window the display's focus while the pop-up was
        // open, which Qt passed over then and is not told again: the window is made the active
        // one here.
        if (QApplication::activeWindow() == nullptr &&
            QGuiApplication::focusWindow() == window->windowHandle()) {
            QApplication::setActiveWindow(window);
        }
    }

    QPointer<QWidget> giveBack_;
};

} // namespace

Screens::Screens(ProgramState& state, RandomSource& random, MessageService& messages,
                 FileDialogService& files)
    : state_(state), random_(random), messages_(messages), files_(files) {
    // The program ends when no screen is loaded, not when the last window is hidden: going
    // from one screen to the other passes through a moment with no window shown.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(new ShownWindowsTakeTheKeys(this));
}

Screens::~Screens() {
    delete game_;
    delete settings_;
}

GameScreen* Screens::Game() const {
    return game_;
}

SettingsScreen* Screens::Settings() const {
    return settings_;
}

void Screens::Start(const std::optional<Challenge>& challenge) {
    ShowGameScreen();
    if (challenge) {
        game_->PlayChallenge(*challenge);
    }
}

void Screens::ShowGameScreen() {
    if (!game_) {
        game_ = new GameScreen(state_, random_, messages_, files_);
        connect(game_, &GameScreen::BackToMenuRequested, this, &Screens::BackToMenu);
        connect(game_, &GameScreen::QuitRequested, this, &Screens::Quit);
        connect(game_, &GameScreen::Closing, this, &Screens::ClosingSteps);
    }
    game_->show();
}

void Screens::ShowSettingsScreen() {
    if (!settings_) {
        settings_ = new SettingsScreen(state_);
        connect(settings_, &SettingsScreen::StartGameRequested, this, &Screens::StartGame);
        connect(settings_, &SettingsScreen::QuitRequested, this, &Screens::Quit);
        connect(settings_, &SettingsScreen::Closing, this, &Screens::ClosingSteps);
    }
    settings_->show();
}

void Screens::BackToMenu() {
    // The game screen goes with everything on it; its closing takes every screen with it,
    // and the settings screen then opens afresh on the settings of the last match.
    ClosingSteps();
    ShowSettingsScreen();
}

void Screens::StartGame() {
    // The settings screen stays loaded, out of sight; the game screen opens afresh, and
    // opening it starts a match on the settings just committed.
    settings_->hide();
    ShowGameScreen();
}

void Screens::ClosingSteps() {
    // Saved games are read and written whole within their commands, so no file is ever
    // left open to close here.
    Unload(game_);
    Unload(settings_);
    EndWhenNoScreenIsLoaded();
}

void Screens::Quit() {
    ClosingSteps();
    QCoreApplication::exit(0);
}

void Screens::EndWhenNoScreenIsLoaded() {
    QTimer::singleShot(0, this, [this] {
        if (!game_ && !settings_) {
            QCoreApplication::exit(0);
        }
    });
}

} // namespace kelvoran
