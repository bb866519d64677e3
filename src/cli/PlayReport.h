// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/BulkPlay.h"
#include "core/match/MatchReplay.h"

#include <string>

namespace kelvoran {

// What `kelvoran-cli play` prints: a small table for people, or JSON for scripts. Neither
// says how many threads ran, so the same run prints the same text whatever it ran on. The
// JSON's seed is a string of digits: most readers of JSON (JavaScript, jq) take every number
// as a double, which keeps 53 bits, and a seed read back from a number would be another.
std::string PlayTable(const BulkPlayRequest& request, const BulkPlayResult& result);
std::string PlayJson(const BulkPlayRequest& request, const BulkPlayResult& result);

// What `kelvoran-cli play --challenge` prints of the par of a player for a challenge: a line
// for people, or JSON for scripts, with at most so many generations played.
std::string ParLine(const std::string& code, PlayerKind player, const RecordVerdict& verdict);
std::string ParJson(const std::string& code, PlayerKind player, std::int64_t generations,
                    const RecordVerdict& verdict);

} // namespace kelvoran
