// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "match/MatchHistory.h"
#include "match/MatchView.h"
#include "match/ProgramState.h"
#include "match/RandomSource.h"
#include "savegame/SavedGame.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kelvoran {

// The running numbers of a match.
struct MatchCounters {
    std::int64_t Generation = 0;    // lblJikan: steps made in this match
    std::int64_t BlueCount = 0;     // lblSeibutubrue
    std::int64_t RedCount = 0;      // lblSeibutured
    std::int64_t HandCells = 0;     // lblShokibrue: cells the player may still place
    std::int64_t CellGainClock = 0; // lblJikanbrue: steps since the last hand-cell gain
    std::int64_t RedGainClock = 0;  // lblJikanred: steps since the last red reinforcement
    friend bool operator==(const MatchCounters&, const MatchCounters&) = default;
};

// The optional features of a match, each switched off by a setting of 0.
enum class MatchFeature { TimeLimit, CellGain, RedGain };

// The features as the last set-up of the counters left them: whether each is in force, and
// the numbers it was last put in force with. A feature never yet in force has no numbers, so
// a screen can keep showing what it showed before the first match.
struct MatchFeatures {
    struct Gain {
        std::int32_t Period = 0;
        std::int32_t Amount = 0; // hand cells for the player, the sprinkle level 0 .. 6 for red
        friend bool operator==(const Gain&, const Gain&) = default;
    };

    // Before the first set-up every feature counts as in force, as the screen is designed.
    bool TimeLimitOn = true;
    bool CellGainOn = true;
    bool RedGainOn = true;
    std::optional<std::int32_t> TimeLimit;
    std::optional<Gain> CellGain;
    std::optional<Gain> RedGain; // its amount is the level the sprinkles really have

    bool InForce(MatchFeature feature) const;
    friend bool operator==(const MatchFeatures&, const MatchFeatures&) = default;
};

// The amount levels of a red sprinkle divide the board by these numbers.
inline constexpr std::array<std::int32_t, LevelCount> LevelDivisors{20, 16, 13, 10, 7, 5, 3};

// How many red cells a sprinkle of a level places; a cell may be hit more than once. A level
// outside 0 .. 6 counts as the nearest one.
std::int32_t SprinklePlacements(std::int32_t level);

// One match on the game screen: set-up, the step cycle, the gains, the red sprinkles and the
// player's presses on the board. It works on the program's board and settings and keeps the
// counters, the switches of the optional features and the running state itself.
class Match {
public:
    Match(ProgramState& state, RandomSource& random, MatchView& view);

    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Clears the board, sprinkles red, and shows the first generation grown from it, paused,
    // with every clock at 0. A first generation without red is announced as won and replaced
    // by another new match, as often as that happens.
    void NewMatch();

    // One generation: gains, the rule, the drawing, the counters, then the end test.
    void StepGeneration();
    // The step without acting on its end test; gives how the match ended, if the step ended
    // it. The game always acts on it; a tool that runs steps of its own stops there instead.
    std::optional<MatchOutcome> StepWithoutEndTest();
    // A tick of the timer: a step, unless the match is not running or its end is being
    // announced (the box is modal but the timer keeps ticking under it).
    void TimerTick();
    // Announces a won or lost match and starts a new one; otherwise does nothing.
    void CheckMatchEnd();

    // Sprinkles red at random into the current layer and counts the board: the initial
    // sprinkle of a match, or a reinforcement while reinforcement is in force.
    void SpawnRed();
    // Counts the blue and red cells of the current layer.
    void CountCells();
    // Pauses and sets the counters and the features up from the settings.
    void ResetCounters();
    // Fires the hand-cell gain and the red reinforcement whose clocks have come round.
    void AdvanceGainClocks();

    // A mouse press on the board picture, at (x, y) pixels from the top-left of the board:
    // pauses, then places a pending cell or takes one back where the rules allow.
    void PressOnBoard(float x, float y);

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

    const MatchCounters& Counters() const { return counters_; }
    const MatchFeatures& Features() const { return features_; }
    // The board in play and the settings it is played with.
    const Board& CurrentBoard() const { return state_.Board; }
    const MatchSettings& Settings() const { return state_.MatchSettings; }

private:
    std::optional<MatchOutcome> EndOfMatch() const;
    void Announce(MatchOutcome outcome);
    // One new match up to its first generation; gives how that generation has already ended
    // it, if it has.
    std::optional<MatchOutcome> SetUpMatch();

    ProgramState& state_;
    RandomSource& random_;
    MatchView& view_;

    MatchCounters counters_;
    MatchHistory history_;
    bool reinforcedInStep_ = false;
    bool running_ = false;
    bool announcingEnd_ = false;

    MatchFeatures features_;
};

} // namespace kelvoran
