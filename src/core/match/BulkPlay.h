// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/player/Player.h"
#include "core/settings/MatchSettings.h"

#include <cstdint>
#include <vector>

namespace kelvoran {

// Many matches, for choosing settings: each is set up as the game sets up a match and runs
// until it is won, lost or reaches a number of generations, blue played by a player (or by
// nobody) that is asked for its presses before every step.
struct BulkPlayRequest {
    MatchSettings Settings = DefaultSettings;
    PlayerKind Player = PlayerKind::None;
    std::int64_t Matches = 100;
    std::int64_t Generations = 10000; // a match still running then is counted as running
    std::uint64_t Seed = 1;
    unsigned Jobs = 1; // threads; the results do not depend on it
};

enum class BulkOutcome { RedDiedOut, RedFilledTheBoard, StillRunning };

struct BulkMatch {
    BulkOutcome Outcome = BulkOutcome::StillRunning;
    std::int64_t Length = 0; // generations played
    friend bool operator==(const BulkMatch&, const BulkMatch&) = default;
};

struct BulkPlayResult {
    std::vector<BulkMatch> Matches; // in the order of their seeds
    std::int64_t RedDiedOut = 0;
    std::int64_t RedFilledTheBoard = 0;
    std::int64_t StillRunning = 0;
    // The lengths of all matches: the median, the quartiles and the extremes.
    std::int64_t Shortest = 0;
    std::int64_t LowerQuartile = 0;
    std::int64_t Median = 0;
    std::int64_t UpperQuartile = 0;
    std::int64_t Longest = 0;
    std::int64_t TotalGenerations = 0;
};

// The seed of one match of a run: the same for a given run seed and match, whatever the
// number of threads.
std::uint64_t MatchSeed(std::uint64_t runSeed, std::int64_t match);

// One match, as BulkPlay plays it.
BulkMatch PlayOneMatch(const MatchSettings& settings, std::int64_t generations, std::uint64_t seed,
                       PlayerKind player = PlayerKind::None);

BulkPlayResult BulkPlay(const BulkPlayRequest& request);

} // namespace kelvoran
