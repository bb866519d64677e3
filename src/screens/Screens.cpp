// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Screens.h"

#include "screens/game/GameScreen.h"
#include "screens/settings/SettingsScreen.h"

#include <QGuiApplication>
#include <QTimer>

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

} // namespace

Screens::Screens(ProgramState& state, RandomSource& random, MessageService& messages,
                 FileDialogService& files)
    : state_(state), random_(random), messages_(messages), files_(files) {
    // The program ends when no screen is loaded, not when the last window is hidden: going
    // from one screen to the other passes through a moment with no window shown.
    QGuiApplication::setQuitOnLastWindowClosed(false);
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
