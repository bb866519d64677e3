// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Challenge.h"
#include "core/match/MatchRecord.h"
#include "core/match/MatchState.h"
#include "core/match/RandomSource.h"
#include "core/player/Player.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvoran {

// Plays a match on from where it stands, blue played by `player` (or by nobody), which is
// asked for its presses before every generation, until the match is won or lost or has
// reached `generations`. Each press that changed the board is added to `presses` when it is
// given. Gives how the match ended, if it did. A `stop` that is set, from another thread say,
// ends it before its next generation, as if that were the last.
std::optional<MatchOutcome> PlayOn(MatchState& match, RandomSource& random, Player* player,
                                   std::int64_t generations,
                                   std::vector<RecordedPress>* presses = nullptr,
                                   const std::atomic<bool>* stop = nullptr);

// The computer's par for a challenge: its match played by a player of the registry, whose
// seed is the challenge's own, from the first generation until it is won or lost or has run
// `generations` generations. Gives the record of that match, which says how it ended and
// holds every press the player made: the same on every machine, in the game, the page and
// kelvoran-cli. A challenge whose first generation has no red is none to play: its record is
// won at generation 0, without a press. A `stop` set meanwhile ends it where it stands, still
// running: a par worked out while a player plays is given up when it is no longer wanted.
MatchRecord ChallengePar(const Challenge& challenge, PlayerKind player, std::int64_t generations,
                         const std::atomic<bool>* stop = nullptr);

} // namespace kelvoran
