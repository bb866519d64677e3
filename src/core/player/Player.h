// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchRules.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kelvoran {

// A player of blue. Between two steps it looks at a match as a player sees it (the board,
// the counters, the settings) and says which places it would press now, in the order it
// would press them. It never learns what red will sprinkle next: a position does not hold
// it. The presses go through the placement rules like a mouse press, so nothing a player
// says can break them; the players here only ever name presses that place a cell.
//
// A player's decision depends on its seed and the position alone, so the same seed gives the
// same decisions, whatever was decided before and on whichever thread.
class Player {
public:
    virtual ~Player() = default;

    virtual std::vector<Place> Decide(const MatchState& position) = 0;
};

// The players there are: none presses nothing (a match left to itself), random spends every
// hand cell on a place of its choice at random, rollout places the one small shape that
// fares best in short futures of the match.
enum class PlayerKind { None, Random, Rollout };

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed);

// A number that sums up what a player sees of a position: its current layer and counters.
std::uint64_t PositionKey(const MatchState& position);

// The seed of one decision: from the player's seed and what it sees.
std::uint64_t DecisionSeed(std::uint64_t playerSeed, const MatchState& position);

} // namespace kelvoran
