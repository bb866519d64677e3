// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"
#include "core/player/Player.h"

#include <QObject>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace kelvoran {

class HintMarks;
class PictureBox;

// The computer player on the game screen: a hint of where it would place cells now
// (ヒント, Ctrl+H), and blue played by the computer as the match runs (自動, Ctrl+D). Both
// are off until asked for, and nothing of the game changes while they are.
//
// A decision is made on a snapshot of the match on a thread of its own, so the window keeps
// answering; its presses are made, or its marks shown, only if the match still stands where
// it stood when the decision began.
class ComputerPlay : public QObject {
    Q_OBJECT

public:
    // The computer plays `match`, shown on `board`; the marks lie over the board.
    ComputerPlay(Match& match, PictureBox& board);
    ~ComputerPlay() override;

    ComputerPlay(const ComputerPlay&) = delete;
    ComputerPlay& operator=(const ComputerPlay&) = delete;

    // Ctrl+H: marks the places the computer would press now, for a moment; or, when it would
    // press none, says so on the board.
    void Hint();
    // Ctrl+D: the computer plays blue from now on, or stops.
    void ToggleAuto();
    bool AutoPlaying() const { return auto_; }
    // A decision is being made.
    bool Deciding() const { return deciding_; }

    // What the game screen tells it. The player presses the board: `press` makes the press,
    // after which the hint follows what it did.
    template <typename Press>
    void PlayerPresses(Press press) {
        playerPressing_ = true;
        press();
        playerPressing_ = false;
        FollowPress();
    }
    // The board has been shown afresh: after a step, a press, a load or a new match.
    void BoardShown();
    // The match has ended, or another has taken its place: the computer stops playing.
    void MatchEnded();
    // The timer asks whether its step should wait for a decision under way: once, for one
    // tick, so that a step never waits longer.
    bool HoldsStep();

    HintMarks& Marks() const { return *marks_; }
    // Another player than the game's own; for tests.
    void UsePlayer(std::unique_ptr<Player> player);

signals:
    // A decision has come back and been acted on, or found out of date.
    void DecisionArrived();
    // A hint is shown: the places it marks, none when it is best to place nothing now or too
    // few hand cells are left.
    void HintShown(const std::vector<Place>& places);
    // The computer has started or stopped playing blue.
    void AutoChanged(bool playing);

private:
    void Decide();
    void Arrive(const std::vector<Place>& presses);
    void Finish();
    void ShowHint(const std::vector<Place>& presses);
    void FollowPress();
    void StopAuto();

    Match& match_;
    HintMarks* marks_;
    std::unique_ptr<Player> player_;
    std::jthread worker_;

    bool auto_ = false;
    bool hintWanted_ = false;
    bool deciding_ = false;
    bool heldStep_ = false;       // the decision under way has held a step already
    bool pressing_ = false;       // the computer's own presses are being made
    bool playerPressing_ = false; // the player's press is being made
    MatchState decidingOn_;
    // The position the computer has played, and the one the marks are for.
    std::optional<MatchState> played_;
    std::optional<MatchState> marked_;
};

} // namespace kelvoran
