// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchRules.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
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

// A player in the registry below, as a request names it: its row there. The first row is
// nobody, so that a request that names no player has a match left to itself.
struct PlayerKind {
    std::size_t Row = 0;

    static const PlayerKind None;
    friend bool operator==(PlayerKind, PlayerKind) = default;
};
inline constexpr PlayerKind PlayerKind::None{0};

// One row of the registry: everything about one player. Its name is how kelvoran-cli's
// --player and its reports call it; Help says who plays, as "Blue is played by ..." goes on
// in the help, and Manual what the player does, after its name, in the manual page.
struct PlayerType {
    std::string_view Name;
    std::string_view Help;
    std::string_view Manual;
    std::unique_ptr<Player> (*Make)(std::uint64_t seed);
};

// Every player there is, nobody first: a new player is one more row in Player.cpp.
std::span<const PlayerType> PlayerTypes();

// The player of that name, if there is one.
std::optional<PlayerKind> PlayerNamed(std::string_view name);

const PlayerType& TypeOf(PlayerKind kind);

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed);

// A number that sums up what a player sees of a position: its current layer and counters.
std::uint64_t PositionKey(const MatchState& position);

// The seed of the player of a match, from the match's seed: another sequence than red's.
std::uint64_t PlayerSeed(std::uint64_t matchSeed);

// The seed of one decision: from the player's seed and what it sees.
std::uint64_t DecisionSeed(std::uint64_t playerSeed, const MatchState& position);

} // namespace kelvoran
