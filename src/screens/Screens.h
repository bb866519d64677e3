// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Challenge.h"
#include "core/match/ProgramState.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace kelvoran {

class FileDialogService;
class GameScreen;
class MessageService;
class RandomSource;
class SettingsScreen;

// The program's two screens and the way between them. A screen is loaded when it is
// created and unloaded when it is discarded with all its state; the program ends once no
// screen is loaded.
class Screens : public QObject {
    Q_OBJECT

public:
    Screens(ProgramState& state, RandomSource& random, MessageService& messages,
            FileDialogService& files);
    ~Screens() override;

    // The program opens on the game screen, playing a challenge if one is given.
    void Start(const std::optional<Challenge>& challenge = std::nullopt);

    // The loaded screens; null when not loaded.
    GameScreen* Game() const;
    SettingsScreen* Settings() const;

private:
    void ShowGameScreen();
    void ShowSettingsScreen();
    void BackToMenu();
    void StartGame();
    // What either screen does when it is closed: every screen is unloaded.
    void ClosingSteps();
    void Quit();
    // Ends the program once the handler that unloaded the last screen has finished.
    void EndWhenNoScreenIsLoaded();

    ProgramState& state_;
    RandomSource& random_;
    MessageService& messages_;
    FileDialogService& files_;
    QPointer<GameScreen> game_;
    QPointer<SettingsScreen> settings_;
};

} // namespace kelvoran
