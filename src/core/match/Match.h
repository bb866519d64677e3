// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchHistory.h"
#include "core/match/MatchRules.h"
#include "core/match/MatchState.h"
#include "core/match/MatchView.h"
#include "core/match/ProgramState.h"
#include "core/match/RandomSource.h"
#include "core/savegame/SavedGame.h"

#include <cstdint>
#include <optional>

namespace kelvoran {

// One live match, as the game screen plays it: its state (core/match/MatchState.h) is the
// program's, its rules are those of core/match/MatchRules.h, and it adds what only a live
// match has: the view that shows it, the history of its counts, the random source of its
// sprinkles, and whether it runs or is announcing its end. A look-ahead copies the state
// (Snapshot) and leaves all that behind.
class Match {
public:
    // Takes the program's match state; its counters and features start again as the game
    // screen is designed (MatchCounters{}, MatchFeatures{}), the board, the settings and
    // whether red was seeded stay as they are.
    Match(ProgramState& state, RandomSource& random, MatchView& view);

    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Clears the board, sprinkles red, and shows the first generation grown from it, paused,
    // with every clock at 0. A first generation without red is announced as won and replaced
    // by another new match, as often as that happens.
    void NewMatch();

    // One generation: the step of the rules, the drawing, the history, then CheckMatchEnd.
    void StepGeneration();
    // The step without acting on its end test; gives how the match ended, if the step ended
    // it. The game always acts on it; a tool that runs steps of its own stops there instead.
    std::optional<MatchOutcome> StepWithoutEndTest();
    // A tick of the timer: a step, unless the match is not running or its end is being
    // announced (the box is modal but the timer keeps ticking under it).
    void TimerTick();

    // Pauses and sets the counters and the features up from the settings.
    void ResetCounters();

    // A mouse press on the board picture, at (x, y) pixels from the top-left of the board:
    // pauses, then places a pending cell or takes one back where the rules allow.
    void PressOnBoard(float x, float y);
    // The press on one place, without the pause: what a player presses between two steps
    // as the match runs. Draws what it changed and gives what it did.
    PressEffect PressPlace(Place place);
    // What a press on a place would do now.
    PressEffect EffectOfPress(Place place) const {
        return ::kelvoran::EffectOfPress(state_, place);
    }

    // The match as it stands, as a value a player may try futures on.
    MatchState Snapshot() const { return state_; }

    // Puts a saved game in the place of the match: every place given as 0 to 3 in the
    // current layer takes its code and its tile and is counted, places given as 4 to 9 keep
    // code and tile; then the settings, the counters from the settings, and the saved
    // counters over them. The other layer and whether red was seeded stay as they are, and
    // the match is left paused. The blue and red counts are those of the places given.
    void LoadSavedGame(const SavedGame& game);
    // The running numbers a saved game keeps, as they stand.
    SavedCounters CountersToSave() const;

    // The start / pause button.
    void StartPause() { SetRunning(!running_); }
    bool Running() const { return running_; }
    void SetRunning(bool running);

    // True while the end-of-match box is open.
    bool AnnouncingEnd() const { return announcingEnd_; }

    // The counts of this match so far, generation by generation; a new match or a loaded
    // game starts a new history.
    const MatchHistory& History() const { return history_; }

    const MatchCounters& Counters() const { return state_.Counters; }
    const MatchFeatures& Features() const { return state_.Features; }
    // The board in play and the settings it is played with.
    const Board& CurrentBoard() const { return state_.Board; }
    const MatchSettings& Settings() const { return state_.Settings; }

private:
    // The end test that closes every step: announces a won or lost match and starts a new
    // one; otherwise does nothing.
    void CheckMatchEnd();
    void Announce(MatchOutcome outcome);
    // One new match up to its first generation; gives how that generation has already ended
    // it, if it has.
    std::optional<MatchOutcome> SetUpMatch();

    MatchState& state_;
    RandomSource& random_;
    MatchView& view_;

    MatchHistory history_;
    bool running_ = false;
    bool announcingEnd_ = false;
};

} // namespace kelvoran
