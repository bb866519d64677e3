// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"
#include "core/player/Player.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvoran {

// The computer player of the page's game screen, as the desktop's: a hint of where it would
// place cells now (Ctrl+H), and blue played by the computer as the match runs (Ctrl+D). Both
// are off until asked for.
//
// A page has one thread for the game, so the decision itself is made elsewhere, in a worker of
// the page's own with a second instance of the game's module: this says when a decision is
// wanted and for which position, and takes the answer back. The presses are made, or the
// marks shown, only if the match still stands where it stood when the decision began; an
// answer for a position the match has left is dropped, and what is still wanted is asked for
// again for the match as it is.
class WebComputer {
public:
    // The seed of the game's computer player, which thus always thinks the same of the same
    // position, on the desktop and in the page alike.
    static constexpr std::uint64_t PlayerSeed = 1;

    explicit WebComputer(Match& match) : match_(match) {}

    // Ctrl+H: the places the computer would press now are to be marked, for a moment.
    void Hint();
    // Ctrl+D: the computer plays blue from now on, or stops.
    void ToggleAuto();
    bool AutoPlaying() const { return auto_; }
    // A decision is being made.
    bool Deciding() const { return deciding_; }

    // What the game tells it. The board has been shown afresh: after a step, a press, a load
    // or a new match.
    void BoardShown();
    // The match has ended, or another has taken its place: the computer stops playing.
    void MatchEnded();
    // The timer asks whether its step should wait for a decision under way: once, for one
    // tick, so that a step never waits longer.
    bool HoldsStep();

    // The position a decision has been wanted for since the last call, if one has: the page
    // hands it to its worker.
    std::optional<MatchState> TakeRequest();
    // The worker's answer for the position of the last request.
    void Arrive(const std::vector<Place>& presses);

    // The places the hint marks, none when no marks are shown, and a number that changes
    // whenever they do, and at a hint that marks nothing.
    const std::vector<Place>& Marks() const { return marks_; }
    std::uint64_t MarksVersion() const { return marksVersion_; }
    // Whether the marks as they stand are a hint's answer, rather than marks taken away.
    bool MarksAnswered() const { return marksAnswered_; }
    // The marks go: at a press, after their moment, with the match.
    void ClearMarks();

private:
    void Decide();
    void ShowMarks(const std::vector<Place>& places);

    Match& match_;
    bool auto_ = false;
    bool hintWanted_ = false;
    bool deciding_ = false;
    bool requested_ = false; // the page has yet to take the position of the decision
    bool heldStep_ = false;  // the decision under way has held a step already
    bool pressing_ = false;  // the computer's own presses are being made
    MatchState decidingOn_;
    // The position the computer has played, and the one the marks are for.
    std::optional<MatchState> played_;
    std::optional<MatchState> marked_;
    std::vector<Place> marks_;
    std::uint64_t marksVersion_ = 0;
    bool marksAnswered_ = false;
};

} // namespace kelvoran
