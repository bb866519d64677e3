// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's JavaScript sees of the game: WebGame, and the computer player that the
// page's worker runs, WebPlayer.
#include "web/bindings/WebGame.h"
#include "web/bindings/WebPlayer.h"

#include <emscripten/bind.h>

// Runs when the module is loaded, before JavaScript can create any of these objects. The strings
// are the names JavaScript calls, so a C++ method can be renamed without touching the page as long
// as its string stays. Argument and result types are taken from the member pointers; a method that
// gets an overload would need its signature spelled out here.
EMSCRIPTEN_BINDINGS(kelvoran) {
    using kelvoran::WebGame;
    using kelvoran::WebPlayer;
    // The two constructors are told apart by the number of arguments, so a second one with a
    // single argument could not be added. A class_function is called on the class, as in
    // WebGame.isSeed(...), and the others on an object. JavaScript must call delete() on an object
    // it has finished with to free the C++ side.
    emscripten::class_<WebGame>("WebGame")
        .constructor<>()
        .constructor<const std::string&>()
        .class_function("isSeed", &WebGame::IsSeed)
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
        .function("cellAt", &WebGame::CellAt)
        .function("hint", &WebGame::Hint)
        .function("toggleAuto", &WebGame::ToggleAuto)
        .function("autoPlaying", &WebGame::AutoPlaying)
        .function("deciding", &WebGame::Deciding)
        .function("takeDecisionRequest", &WebGame::TakeDecisionRequest)
        .function("decisionArrived", &WebGame::DecisionArrived)
        .function("hintMarks", &WebGame::HintMarks)
        .function("clearHintMarks", &WebGame::ClearHintMarks)
        .function("counters", &WebGame::Counters)
        .function("canvasPixels", &WebGame::CanvasPixels)
        .function("takeRefreshed", &WebGame::TakeRefreshed)
        .function("takeAnnouncements", &WebGame::TakeAnnouncements)
        .function("history", &WebGame::History)
        .function("save", &WebGame::Save)
        .function("load", &WebGame::Load)
        .function("dataFileName", &WebGame::DataFileName)
        .function("playChallenge", &WebGame::PlayChallenge)
        .function("titleCode", &WebGame::TitleCode)
        .function("recordBytes", &WebGame::RecordBytes)
        .function("recordLink", &WebGame::RecordLink)
        .function("recordTooLong", &WebGame::RecordTooLong)
        .class_function("isReplay", &WebGame::IsReplay)
        .function("openReplay", &WebGame::OpenReplay)
        .function("openReplayLink", &WebGame::OpenReplayLink)
        .function("replayShown", &WebGame::ReplayShown)
        .function("playOnFromHere", &WebGame::PlayOnFromHere)
        .function("replayPosition", &WebGame::ReplayPosition);
    // Registered as a class of its own, so a worker can create a player without a WebGame.
    // Deciding needs a player object; par does not.
    emscripten::class_<WebPlayer>("WebPlayer")
        .constructor<>()
        .function("decide", &WebPlayer::Decide)
        .class_function("par", &WebPlayer::Par);
}
