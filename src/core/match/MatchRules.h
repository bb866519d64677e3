// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/match/MatchState.h"
#include "core/match/MatchView.h"
#include "core/match/RandomSource.h"

#include <array>
#include <cstdint>
#include <optional>

// The rules of a match, as functions over its state: the step and the gains, the red
// sprinkle, the census, the counters set up from the settings, the press on a place and the
// end test. They neither draw nor remember; the live match (core/match/Match.h) does that
// around them, and a player's look-ahead runs them on a copy.

namespace kelvoran {

// The amount levels of a red sprinkle divide the board by these numbers.
inline constexpr std::array<std::int32_t, LevelCount> LevelDivisors{20, 16, 13, 10, 7, 5, 3};

// How many red cells a sprinkle of a level places; a cell may be hit more than once. A level
// outside 0 .. 6 counts as the nearest one.
std::int32_t SprinklePlacements(std::int32_t level);

// Sprinkles red at random into the current layer and counts the board: the first sprinkle
// of a match, at the initial level, or a reinforcement while reinforcement is in force (and
// nothing otherwise). Gives whether it was a reinforcement.
bool SpawnRed(MatchState& match, RandomSource& random);
// Counts the blue and red cells of the current layer.
void CountCells(MatchState& match);
// Sets the counters and the features up from the settings.
void ResetCounters(MatchState& match);
// Fires the hand-cell gain and the red reinforcement whose clocks have come round; gives
// whether red was reinforced.
bool AdvanceGainClocks(MatchState& match, RandomSource& random);

// What a step did besides making the next generation.
struct StepReport {
    bool Reinforced = false;         // red was sprinkled in at its start
    std::optional<MatchOutcome> End; // the step won or lost the match
};

// One generation, in this order: the gains, the pending cells promoted and the rule, the
// next generation made current, the generation and the gain clocks counted on, the census,
// and the end test.
StepReport StepMatch(MatchState& match, RandomSource& random);
// A new match on the board, as the game sets one up: the board cleared, red sprinkled at
// the initial level, the counters set up from the settings, and one step, whose generation
// grown from the sprinkle is the first the player sees; the caller sets the clocks back to 0
// afterwards (ResetCounters). A first generation without red has ended the match already.
// The random source should have been told that a match begins (RandomSource::BeginMatch).
StepReport SetUpMatch(MatchState& match, RandomSource& random);
// Steps until `steps` more have been made or the match has ended; gives how it ended.
std::optional<MatchOutcome> RunMatch(MatchState& match, std::int64_t steps, RandomSource& random);
// Won when no red is left, lost when red fills the board; nothing while it goes on.
std::optional<MatchOutcome> EndOfMatch(const MatchState& match);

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
// What a press on `place` would do now.
inline PressEffect EffectOfPress(const MatchState& match, Place place) {
    return EffectOfPress(match.Board, match.Counters.HandCells, place);
}
// A press on a place of the current layer: places a pending cell or takes one back where
// the rules allow, and gives what it did. It never pauses anything: that is the live
// match's.
PressEffect PressPlace(MatchState& match, Place place);

// For each row of a layer, the places where a press would place a cell given a hand cell:
// empty, with no red cell in the 3 x 3 block around them (the block wraps like the board).
std::array<Board::RowBits, Board::BoardHeight> PlaceableRows(const Board::Layer& layer);

} // namespace kelvoran
