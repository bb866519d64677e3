// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/BulkPlay.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

// Checks that a bulk run gives the same matches whether one thread or four share the work, and
// that its summary agrees with the matches it lists. The tests fill a request, hand it to BulkPlay
// and compare outcome counts, lengths and quartiles. MatchSeed ties a run to its single matches:
// from the run's seed and a match's index it gives the seed with which PlayOneMatch must replay
// that match.
TEST(BulkPlayTest, ResultsDoNotDependOnTheNumberOfThreads) {
    BulkPlayRequest request;
    request.Matches = 40;
    request.Generations = 300;
    request.Seed = 42;
    request.Jobs = 1;
    const BulkPlayResult alone = BulkPlay(request);
    request.Jobs = 4;
    const BulkPlayResult together = BulkPlay(request);
    // Asserted first, since two empty lists would compare equal below and prove nothing.
    ASSERT_EQ(alone.Matches.size(), 40u);
    EXPECT_TRUE(alone.Matches == together.Matches);
    EXPECT_EQ(alone.Median, together.Median);
    EXPECT_EQ(alone.TotalGenerations, together.TotalGenerations);
}

TEST(BulkPlayTest, EveryMatchIsCountedOnceWithinTheGenerationLimit) {
    BulkPlayRequest request;
    request.Settings = MatchSettings{-1, 0, 0, 0, 6, 1, 6}; // late from the start, red galore
    request.Matches = 30;
    request.Generations = 200;
    request.Seed = 7;
    request.Jobs = 3;
    const BulkPlayResult result = BulkPlay(request);
    EXPECT_EQ(result.RedDiedOut + result.RedFilledTheBoard + result.StillRunning, 30);
    // Makes sure these settings really bring about a filled board, so that this ending is among
    // those counted.
    EXPECT_GT(result.RedFilledTheBoard, 0);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < result.Matches.size(); ++i) {
        const BulkMatch& match = result.Matches[i];
        EXPECT_LE(match.Length, 200);
        if (match.Outcome == BulkOutcome::StillRunning) {
            // A match still running was stopped by the limit alone, so it must have used up the
            // whole 200.
            EXPECT_EQ(match.Length, 200);
        }
        // Each match is the one its seed plays on its own.
        EXPECT_TRUE(match == PlayOneMatch(request.Settings, 200,
                                          MatchSeed(7, static_cast<std::int64_t>(i))));
        total += match.Length;
    }
    EXPECT_EQ(result.TotalGenerations, total);
    EXPECT_LE(result.Shortest, result.LowerQuartile);
    EXPECT_LE(result.LowerQuartile, result.Median);
    EXPECT_LE(result.Median, result.UpperQuartile);
    EXPECT_LE(result.UpperQuartile, result.Longest);
}

TEST(BulkPlayTest, NoGenerationsLeavesEveryMatchRunningAtItsStart) {
    BulkPlayRequest request;
    request.Matches = 5;
    request.Generations = 0;
    const BulkPlayResult result = BulkPlay(request);
    EXPECT_EQ(result.StillRunning, 5);
    EXPECT_EQ(result.Longest, 0);
}

TEST(BulkPlayTest, MatchSeedsDifferFromMatchToMatchAndRunToRun) {
    EXPECT_NE(MatchSeed(1, 0), MatchSeed(1, 1));
    EXPECT_NE(MatchSeed(1, 0), MatchSeed(2, 0));
    EXPECT_EQ(MatchSeed(9, 3), MatchSeed(9, 3));
}

} // namespace
} // namespace kelvoran
