// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/match/MatchView.h"
#include "core/match/RandomSource.h"
#include "core/settings/MatchSettings.h"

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

// What a press on a place of the board does, or would do. Only the first two change
// anything.
enum class PressEffect {
    Placed,      // an empty place became pending, for one hand cell
    TakenBack,   // a pending cell became empty again, and its hand cell came back
    NoHandCells, // an empty place, but no hand cell is left
    OnBlue,      // a blue cell is never touched
    NearRed,     // red within one place: nothing may be placed or taken back there
};

// What a press on `place` of the current layer would do with `handCells` left.
PressEffect EffectOfPress(const Board& board, std::int64_t handCells, Place place);

// For each row of a layer, the places where a press would place a cell given a hand cell:
// empty, with no red cell in the 3 x 3 block around them (the block wraps like the board).
std::array<Board::RowBits, Board::BoardHeight> PlaceableRows(const Board::Layer& layer);

// What a step did besides making the next generation.
struct StepReport {
    bool Reinforced = false;         // red was sprinkled in at its start
    std::optional<MatchOutcome> End; // the step won or lost the match
};

// The rules of a match over its parts, wherever they are kept: the game keeps the board and
// the settings in the program's state and the counters in its match, a match tried out by a
// player keeps them all in one position. The rules neither draw nor remember; whoever holds
// the parts does that.
class MatchRules {
public:
    MatchRules(Board& board, const MatchSettings& settings, MatchCounters& counters,
               MatchFeatures& features, bool& redSeeded)
        : board_(&board), settings_(&settings), counters_(&counters), features_(&features),
          redSeeded_(&redSeeded) {}

    // Sprinkles red at random into the current layer and counts the board: the initial
    // sprinkle of a match, or a reinforcement while reinforcement is in force. Gives whether
    // it was a reinforcement.
    bool SpawnRed(RandomSource& random);
    // Counts the blue and red cells of the current layer.
    void CountCells();
    // Sets the counters and the features up from the settings.
    void ResetCounters();
    // Fires the hand-cell gain and the red reinforcement whose clocks have come round; gives
    // whether red was reinforced.
    bool AdvanceGainClocks(RandomSource& random);

    // One generation: the gains, the rule, the next generation made current, the counters.
    StepReport Step(RandomSource& random);
    // Won when no red is left, lost when red fills the board; nothing while it goes on.
    std::optional<MatchOutcome> EndOfMatch() const;

    // A press on a place of the current layer: places a pending cell or takes one back where
    // the rules allow, and gives what it did.
    PressEffect Press(Place place);

private:
    Board* board_;
    const MatchSettings* settings_;
    MatchCounters* counters_;
    MatchFeatures* features_;
    bool* redSeeded_;
};

} // namespace kelvoran
