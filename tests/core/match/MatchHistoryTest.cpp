// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchHistory.h"

#include "core/match/MatchFakes.h"
#include "core/savegame/SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvoran {
namespace {

// Start already makes the span of its own generation, so two calls of Record leave three spans,
// and Spans()[2] is the one made by Record(2, 2, 8, true). A span length of 1 means that nothing
// has been merged yet.
TEST(MatchHistoryTest, KeepsEveryGenerationWhileThereIsRoom) {
    MatchHistory history;
    history.Start(0, 0, 4);
    history.Record(1, 3, 4, false);
    history.Record(2, 2, 8, true);
    ASSERT_EQ(history.Spans().size(), 3u);
    EXPECT_EQ(history.SpanLength(), 1);
    EXPECT_EQ(history.Spans()[2].First, 2);
    EXPECT_EQ(history.Spans()[2].LastBlue, 2);
    EXPECT_EQ(history.Spans()[2].LastRed, 8);
    EXPECT_TRUE(history.Spans()[2].Reinforced);
    EXPECT_FALSE(history.Spans()[1].Reinforced);
}

// However long the match, the spans stay bounded, cover every generation once, in order,
// and keep the extremes and the reinforcements.
TEST(MatchHistoryTest, LongMatchesMergeIntoBoundedSpansAndLoseNoExtreme) {
    MatchHistory history;
    history.Start(0, 0, 0);
    const std::int64_t generations = 1'000'000;
    for (std::int64_t g = 1; g <= generations; ++g) {
        // Apart from this one generation blue stays below 100, so 2500 survives only if merging
        // keeps the larger maximum and not the newer count.
        const std::int64_t blue = g == 777'777 ? 2500 : g % 100;
        history.Record(g, blue, g % 37, g == 123'457);
    }
    const auto& spans = history.Spans();
    EXPECT_LE(spans.size(), MatchHistory::MaxSpans);
    std::int64_t next = 0;
    std::int64_t maxBlue = 0;
    int reinforced = 0;
    for (const MatchHistory::Span& span : spans) {
        // Each span has to begin where the one before it ended, so a gap, an overlap or a wrong
        // order fails here.
        EXPECT_EQ(span.First, next);
        next += span.Count;
        maxBlue = std::max(maxBlue, span.MaxBlue);
        reinforced += span.Reinforced ? 1 : 0;
    }
    // Generation 0 comes from Start and the rest from Record, which makes 1,000,001 in all.
    EXPECT_EQ(next, generations + 1);
    EXPECT_EQ(maxBlue, 2500);
    // Only one generation was reinforced, so merging has to carry its flag into exactly one span.
    EXPECT_EQ(reinforced, 1);
    EXPECT_EQ(spans.back().LastBlue, generations % 100);
}

TEST(MatchHistoryTest, FollowsNewMatchesStepsReinforcementsAndLoads) {
    ProgramState state;
    state.Match.Settings = MatchSettings{0, 0, 0, 0, 0, 2, 0};
    ScriptedRandom random;
    random.Sprinkles.push_back(Block(10, 10));
    FakeView view;
    Match match(state, random, view);
    match.NewMatch();
    ASSERT_EQ(match.History().Spans().size(), 1u);
    EXPECT_EQ(match.History().Spans()[0].First, 0);
    EXPECT_EQ(match.History().Spans()[0].LastRed, 4);

    for (int step = 1; step <= 3; ++step) {
        // Step 3 brings a reinforcement, which needs a sprinkle to draw.
        random.Sprinkles.push_back(Block(10, 10));
        match.StepGeneration();
    }
    const auto& spans = match.History().Spans();
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[3].First, 3);
    // With a period of 2 the reinforcement comes at the start of step 3.
    EXPECT_FALSE(spans[1].Reinforced);
    EXPECT_FALSE(spans[2].Reinforced);
    EXPECT_TRUE(spans[3].Reinforced);

    const std::uint64_t version = match.History().Version();
    random.Sprinkles.push_back(Block(20, 20));
    match.NewMatch();
    EXPECT_EQ(match.History().Spans().size(), 1u);
    // The version lets a reader notice that the history was replaced, which a span count alone may
    // not show.
    EXPECT_NE(match.History().Version(), version);

    // A loaded game starts a history of its own, from its saved generation and counts.
    SavedGame game{};
    game.Digits.fill(0);
    game.Digits[0] = 2;
    game.Digits[1] = 1;
    game.Settings = DefaultSettings;
    game.Counters = SavedCounters{152, 35, 52, 152};
    // This step gives the history a second span, so the single span after loading shows that the
    // old ones are gone.
    match.StepGeneration();
    match.LoadSavedGame(game);
    ASSERT_EQ(match.History().Spans().size(), 1u);
    EXPECT_EQ(match.History().Spans()[0].First, 152);
    EXPECT_EQ(match.History().Spans()[0].LastBlue, 1);
    EXPECT_EQ(match.History().Spans()[0].LastRed, 1);
}

} // namespace
} // namespace kelvoran
