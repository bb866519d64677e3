// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's JavaScript sees of the game: one class, WebGame.
#include "web/bindings/WebGame.h"

#include <emscripten/bind.h>

EMSCRIPTEN_BINDINGS(kelvoran) {
    using kelvoran::WebGame;
    emscripten::class_<WebGame>("WebGame")
        .constructor<>()
        .constructor<double>()
        .function("useTexts", &WebGame::UseTexts)
        .function("openSettingsScreen", &WebGame::OpenSettingsScreen)
        .function("checkChange", &WebGame::CheckChange)
        .function("commitSettings", &WebGame::CommitSettings)
        .function("openGameScreen", &WebGame::OpenGameScreen)
        .function("closeGameScreen", &WebGame::CloseGameScreen)
        .function("gameScreenOpen", &WebGame::GameScreenOpen)
        .function("retry", &WebGame::Retry)
        .function("step", &WebGame::Step)
        .function("timerTick", &WebGame::TimerTick)
        .function("startPause", &WebGame::StartPause)
        .function("pause", &WebGame::Pause)
        .function("running", &WebGame::Running)
        .function("pressOnBoard", &WebGame::PressOnBoard)
        .function("counters", &WebGame::Counters)
        .function("canvasPixels", &WebGame::CanvasPixels)
        .function("takeRefreshed", &WebGame::TakeRefreshed)
        .function("takeAnnouncements", &WebGame::TakeAnnouncements)
        .function("history", &WebGame::History)
        .function("save", &WebGame::Save)
        .function("load", &WebGame::Load)
        .function("dataFileName", &WebGame::DataFileName);
}
