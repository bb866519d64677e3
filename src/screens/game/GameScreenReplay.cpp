// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "screens/game/ChallengeTexts.h"
#include "screens/game/ChallengeWords.h"
#include "screens/game/ComputerPar.h"
#include "screens/game/ComputerPlay.h"
#include "screens/game/GameScreenTexts.h"
#include "screens/services/MessageService.h"

#include <QTimer>

#include <string>
#include <variant>

namespace kelvoran {

const MatchState& GameScreen::ShownState() const {
    return replay_ ? replay_->Playback.State() : state_.Match;
}

void GameScreen::ShowTitle() {
    TitleSubject subject;
    if (replay_) {
        subject.Replay = ChallengeCode(replay_->Record.From());
    } else if (const std::optional<Challenge>& challenge = match_.ChallengePlayed()) {
        subject.Challenge = ChallengeCode(*challenge);
    } else {
        subject.Challenge = takenUp_;
    }
    subject.Auto = computer_->AutoPlaying();
    setWindowTitle(GameScreenTitle(subject));
}

void GameScreen::Pause() {
    match_.SetRunning(false);
    SetReplayRunning(false);
}

// --- challenges -----------------------------------------------------------------------------

void GameScreen::AskForChallenge() {
    Pause();
    std::optional<QString> typed;
    // A screen unloaded while the box was open forgets what was typed in it.
    if (!RunModal([&] { typed = messages_.AskText(this, tr(AskCodeText), tr(MessageTitle)); }) ||
        !typed) {
        return;
    }
    // The code exactly as typed: the core says what is wrong with anything around it.
    const std::string code = typed->toStdString();
    const std::variant<Challenge, ChallengeCodeFailure> read = ReadChallengeCode(code);
    if (const auto* failure = std::get_if<ChallengeCodeFailure>(&read)) {
        ShowFileProblem(tr(CodeRefused).arg(*typed, WhyNoChallengeCode(*failure, code)));
        return;
    }
    PlayChallenge(std::get<Challenge>(read));
}

void GameScreen::PlayChallenge(const Challenge& challenge) {
    EndReplay();
    computer_->MatchEnded();
    takenUp_.reset();
    // The computer plays the same challenge meanwhile; one won before it starts has no match
    // to play, for the computer either.
    if (HasAMatch(challenge)) {
        par_->Start(challenge);
    } else {
        par_->Forget();
    }
    match_.PlayChallenge(challenge);
    ShowTitle();
}

void GameScreen::Retry() {
    // A new match of the program's own settings and a new seed: a challenge is left.
    EndReplay();
    match_.LeaveChallenge();
    par_->Forget();
    match_.NewMatch();
    ShowTitle();
}

// --- replays --------------------------------------------------------------------------------

const CheckedRecord* GameScreen::ReplayShown() const {
    return replay_ ? &replay_->Record : nullptr;
}

const RecordPlayback* GameScreen::Playback() const {
    return replay_ ? &replay_->Playback : nullptr;
}

bool GameScreen::ReplayRunning() const {
    return replay_ && replay_->Running;
}

void GameScreen::ShowReplayBoard() {
    const Board& board = replay_->Playback.State().Board;
    DrawGeneration(board, board.CurLayer());
    ShowCounters();
    RefreshBoardPicture();
}

void GameScreen::SetReplayRunning(bool running) {
    if (!replay_ || replay_->Running == running) {
        return;
    }
    replay_->Running = running;
    if (running) {
        tmrSokudo_->start();
    } else {
        tmrSokudo_->stop();
    }
}

void GameScreen::StartPauseReplay() {
    // A replay at its end has nothing left to run.
    SetReplayRunning(!replay_->Running && !replay_->Playback.Finished());
}

// One move of the playback: the presses due at the generation shown, which are drawn as the
// player saw them, or else the step to the next generation. At the record's end it stops
// where the match ended, with its last board shown.
void GameScreen::StepReplay() {
    RecordPlayback& playback = replay_->Playback;
    if (!playback.Finished()) {
        if (playback.PressDue()) {
            while (playback.PressDue()) {
                playback.MakePress();
            }
        } else {
            playback.Step();
        }
        ShowReplayBoard();
    }
    if (playback.Finished()) {
        SetReplayRunning(false);
    }
}

void GameScreen::EndReplay() {
    if (!replay_) {
        return;
    }
    SetReplayRunning(false);
    replay_.reset();
    // The match under the replay is shown again, whatever takes its place next.
    const Board& board = state_.Match.Board;
    DrawGeneration(board, board.CurLayer());
    ShowCounters();
    RefreshBoardPicture();
    ShowTitle();
}

void GameScreen::PlayOnFromReplay() {
    if (!replay_) {
        return;
    }
    const RecordPlayback& playback = replay_->Playback;
    // A match that was won or lost there has nothing left to play on.
    if (playback.Finished() && replay_->Record.Record().Outcome) {
        return;
    }
    const CheckedRecord record = replay_->Record;
    const RecordPosition position = playback.Position();
    EndReplay();
    computer_->MatchEnded();
    par_->Forget();
    match_.PlayOnFrom(record, position);
    // Set up from the record's challenge, the match is an ordinary one from here on.
    takenUp_ = ChallengeCode(record.From());
    ShowTitle();
}

} // namespace kelvoran
