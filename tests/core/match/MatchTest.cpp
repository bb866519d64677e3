// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/match/MatchFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace kelvoran {
namespace {

// Drives a match through its settings, clocks, board and presses, with a scripted random source
// and a view that logs its calls, so that draws, redraws and announcements can be compared
// exactly. Start queues a stable block, begins a match on it and wipes what that left in the log
// and the draw counts; Put then rewrites the current layer without touching the counters. A test
// that needs true counts after Put therefore runs a step, SpawnRed or LoadPosition, each of which
// counts the board again. The tests of the random sources at the end run without a match.
class MatchTest : public testing::Test {
protected:
    // A match of these settings whose first sprinkle is a red block at (10, 10), so that it
    // neither ends at once nor changes by itself.
    void Start(const MatchSettings& settings) {
        // The settings have to stand before NewMatch, which takes the hand cells, the features and
        // the level of the first sprinkle from them.
        state.Match.Settings = settings;
        random.Sprinkles.push_back(Block(10, 10));
        match.NewMatch();
        view.Log.clear();
        random.Reseeds = 0;
        random.Draws = 0;
    }

    // Replaces the current generation.
    void Put(std::initializer_list<std::pair<Place, CellCode>> cells) {
        Board& board = state.Match.Board;
        board.FillLayer(board.CurLayer(), CellEmpty);
        for (const auto& [place, code] : cells) {
            board.SetCell(board.CurLayer(), place.Column, place.Row, code);
        }
    }

    CellCode At(std::int32_t column, std::int32_t row) const {
        return state.Match.Board.Cell(state.Match.Board.CurLayer(), column, row);
    }

    std::int64_t Count(CellCode code) const {
        std::int64_t n = 0;
        for (std::int32_t r = 0; r < Board::BoardHeight; ++r) {
            for (std::int32_t c = 0; c < Board::BoardWidth; ++c) {
                n += At(c, r) == code ? 1 : 0;
            }
        }
        return n;
    }

    ProgramState state;
    ScriptedRandom random;
    FakeView view;
    // Declared last because members are built in the order they stand and the match is given the
    // three above. The tests go on changing those three after this point, and the match sees the
    // changes.
    Match match{state, random, view};
};

TEST(SprinkleTest, PlacementsFollowTheLevelTable) {
    const std::int32_t expected[LevelCount] = {126, 157, 193, 251, 358, 501, 834};
    for (std::int32_t level = 0; level < LevelCount; ++level) {
        EXPECT_EQ(SprinklePlacements(level), expected[level]) << "level " << level;
    }
}

// A sprinkle of one place off the diagonal: its first draw is the column, its second the row.
TEST_F(MatchTest, SprinkleDrawsTheColumnBeforeTheRow) {
    // Start has already seeded the match, so a direct SpawnRed would decline if reinforcement were
    // off; the period of 1 in the sixth setting switches it on.
    Start(MatchSettings{0, 0, 0, 0, 0, 1, 0});
    Put({});
    random.Sprinkles.push_back({{3, 40}});
    SpawnRed(state.Match, random);
    EXPECT_EQ(At(3, 40), CellRed);
    EXPECT_EQ(At(40, 3), CellEmpty);
    // The count was 4 from the starting block, which Put removed without counting. A result of 1,
    // not 5, shows that SpawnRed counts the whole board again and does not add to the old number.
    EXPECT_EQ(match.Counters().RedCount, 1);
}

TEST(SprinkleTest, LevelOutsideTheTableCountsAsTheNearest) {
    EXPECT_EQ(SprinklePlacements(-1), 126);
    EXPECT_EQ(SprinklePlacements(INT32_MIN), 126);
    EXPECT_EQ(SprinklePlacements(7), 834);
    EXPECT_EQ(SprinklePlacements(INT32_MAX), 834);
}

TEST_F(MatchTest, FirstMatchOfTheProgramRunsOnZeroSettings) {
    match.NewMatch();

    EXPECT_EQ(random.Reseeds, 1);
    EXPECT_EQ(random.Draws, 2 * 126); // level 0, a column and a row per placement
    EXPECT_FALSE(match.Running());
    EXPECT_EQ(match.Counters().HandCells, 0);
    EXPECT_FALSE(match.Features().InForce(MatchFeature::TimeLimit));
    EXPECT_FALSE(match.Features().InForce(MatchFeature::CellGain));
    EXPECT_FALSE(match.Features().InForce(MatchFeature::RedGain));
    EXPECT_TRUE(state.Match.RedSeeded);
}

TEST_F(MatchTest, NewMatchShowsTheFirstGenerationPausedWithClocksAtZero) {
    state.Match.Settings = DefaultSettings;
    random.Sprinkles.push_back(Block(10, 10));
    // Running beforehand, so that the stopped state and the "paused" entry below come from
    // NewMatch and not from a match that stood still anyway.
    match.SetRunning(true);
    view.Log.clear();

    match.NewMatch();

    // NewMatch runs the rule once over the sprinkle, which leaves layer 1 current. The block of
    // four is stable under the rule, so the red count is still 4 afterwards, and the generation
    // counter stays at 0 despite that run.
    EXPECT_EQ(state.Match.Board.CurLayer(), 1);
    EXPECT_EQ(match.Counters(), (MatchCounters{0, 0, 4, 30, 0, 0}));
    EXPECT_FALSE(match.Running());
    EXPECT_EQ(At(10, 10), CellRed);
    EXPECT_EQ(At(11, 11), CellRed);
    // The sprinkle is never shown: the picture is blanked, then the first generation is
    // drawn over it whole.
    EXPECT_EQ(view.Log,
              (std::vector<std::string>{"clear", "paused", "generation 1", "refresh", "refresh"}));
}

TEST_F(MatchTest, BeforeTheFirstSetUpEveryFeatureIsInForceWithoutNumbers) {
    // As the game screen is designed: every label shown, with the captions it was drawn with.
    EXPECT_EQ(match.Features(), MatchFeatures{});
    // The switch and the numbers of a feature are separate: InForce is true here although the
    // optional values checked below are empty.
    for (const MatchFeature feature :
         {MatchFeature::TimeLimit, MatchFeature::CellGain, MatchFeature::RedGain}) {
        EXPECT_TRUE(match.Features().InForce(feature));
    }
    EXPECT_FALSE(match.Features().TimeLimit || match.Features().CellGain ||
                 match.Features().RedGain);
}

TEST_F(MatchTest, FeaturesFollowTheSettings) {
    Start(DefaultSettings);
    MatchFeatures expected;
    expected.TimeLimit = 1000;
    expected.CellGain = MatchFeatures::Gain{100, 5};
    expected.RedGain = MatchFeatures::Gain{200, 0};
    EXPECT_EQ(match.Features(), expected);
    EXPECT_EQ(match.Counters(), (MatchCounters{0, 0, 4, 30, 0, 0}));
}

TEST_F(MatchTest, FeaturesSwitchedOffKeepTheNumbersTheyLastHad) {
    // With all features off from the first set-up there has been no number to keep, so the
    // optionals are still empty. This is the one half of the rule; the rest of the test shows the
    // other.
    Start(MatchSettings{});
    EXPECT_EQ(match.Features().TimeLimit, std::nullopt);
    EXPECT_EQ(match.Features().CellGain, std::nullopt);
    EXPECT_EQ(match.Features().RedGain, std::nullopt);

    state.Match.Settings = DefaultSettings;
    // ResetCounters takes the features from the settings. The first call fills in the numbers, the
    // second, on settings with everything off, clears the switches and leaves the numbers behind.
    // Code that asks whether a feature applies must therefore look at the switch, not at whether a
    // number is there.
    match.ResetCounters();
    state.Match.Settings = MatchSettings{};
    match.ResetCounters();
    const MatchFeatures& features = match.Features();
    EXPECT_FALSE(features.TimeLimitOn || features.CellGainOn || features.RedGainOn);
    EXPECT_EQ(features.TimeLimit, 1000);
    EXPECT_EQ(features.CellGain, (MatchFeatures::Gain{100, 5}));
    EXPECT_EQ(features.RedGain, (MatchFeatures::Gain{200, 0}));
}

TEST_F(MatchTest, ReinforcementLevelIsTheOneTheSprinklesHave) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0}, {6, 6}, {-3, 0}, {9, 6}, {INT32_MAX, 6}};
    for (const auto& [level, used] : cases) {
        // The gain is a pair of period and level. The level is held to the range 0 to 6, so -3
        // becomes 0 and 9 becomes 6, while the period of 1 just keeps reinforcement on.
        state.Match.Settings = MatchSettings{0, 0, 0, 0, 0, 1, level};
        match.ResetCounters();
        EXPECT_EQ(match.Features().RedGain, (MatchFeatures::Gain{1, used})) << level;
    }
}

TEST_F(MatchTest, ExtremeSettingsAreTakenAsTheyStand) {
    // Zero is what switches a feature off; negative numbers are kept as they are, so a period of
    // -5 and a limit of INT32_MIN still appear among the features. Of the numbers checked here
    // none is clamped.
    state.Match.Settings = MatchSettings{INT32_MIN, INT32_MAX, -5, INT32_MIN, 0, INT32_MAX, 0};
    match.ResetCounters();
    EXPECT_EQ(match.Features().TimeLimit, INT32_MIN);
    EXPECT_EQ(match.Counters().HandCells, INT32_MAX);
    EXPECT_EQ(match.Features().CellGain, (MatchFeatures::Gain{-5, INT32_MIN}));
    EXPECT_EQ(match.Features().RedGain, (MatchFeatures::Gain{INT32_MAX, 0}));
}

// With a period P, a gain comes at the start of steps P + 1, 2P + 1, ...
TEST_F(MatchTest, HandCellsAreGainedAtTheStartOfEveryPeriodPlusOne) {
    for (const std::int32_t period : {1, 3, 100}) {
        Start(MatchSettings{0, 30, period, 5, 0, 0, 0});
        // Three periods and one step more take in three gains. With period 3 they come at steps 4,
        // 7 and 10, because the clock is tested at the start of a step and counted up after that.
        for (std::int32_t step = 1; step <= 3 * period + 1; ++step) {
            const std::int64_t before = match.Counters().HandCells;
            match.StepGeneration();
            const bool gains = step > 1 && (step - 1) % period == 0;
            EXPECT_EQ(match.Counters().HandCells, before + (gains ? 5 : 0))
                << "period " << period << ", step " << step;
            // The clock after a step runs from 1 to the period and round again. With period 3 it
            // reads 1, 2, 3 after the first three steps; step 4 finds 3, pays the gain, sets it to
            // 0 and counts it to 1.
            EXPECT_EQ(match.Counters().CellGainClock, (step - 1) % period + 1)
                << "period " << period << ", step " << step;
        }
    }
}

TEST_F(MatchTest, RedIsReinforcedAtTheStartOfEveryPeriodPlusOneAtItsOwnLevel) {
    Start(MatchSettings{0, 0, 0, 0, 0, 3, 6});
    for (std::int32_t step = 1; step <= 7; ++step) {
        // Queued for every step, so that a reinforcement falls on the block already there and
        // leaves the board as it was, whichever step it comes in.
        random.Sprinkles.push_back(Block(10, 10));
        random.Reseeds = 0;
        random.Draws = 0;
        match.StepGeneration();
        const bool reinforced = step == 4 || step == 7;
        EXPECT_EQ(random.Reseeds, reinforced ? 1 : 0) << "step " << step;
        // The initial level is 0 and the reinforcement level 6, so the count tells which was used:
        // 834 placements of two draws each make 1668, where level 0 would give 252.
        EXPECT_EQ(random.Draws, reinforced ? 2 * 834 : 0) << "step " << step;
        // Steps without reinforcement leave their block in the queue; it is dropped here so that
        // the blocks do not pile up.
        random.Sprinkles.clear();
    }
}

TEST_F(MatchTest, HiddenFeaturesNeitherCountNorFire) {
    // The amount of 5 is set but the period is 0, and it is the period that decides: the hand
    // cells stay at 7 through all five steps.
    Start(MatchSettings{0, 7, 0, 5, 0, 0, 0});
    for (int step = 0; step < 5; ++step) {
        match.StepGeneration();
    }
    EXPECT_EQ(match.Counters().Generation, 5);
    EXPECT_EQ(match.Counters().CellGainClock, 0);
    EXPECT_EQ(match.Counters().RedGainClock, 0);
    EXPECT_EQ(match.Counters().HandCells, 7);
    EXPECT_EQ(random.Reseeds, 0); // the red test comes round each step and SpawnRed declines
}

// A saved game can bring a clock at or past its period: the gain comes at the next step and
// the clock starts again from 0, however far past it was.
TEST_F(MatchTest, ClockRestoredAtOrAboveItsPeriodFiresAtTheNextStepAndStartsAgain) {
    for (const std::int64_t clock : {10, 11, 25, 500}) {
        Start(MatchSettings{0, 0, 10, 2, 0, 10, 0});
        // LoadPosition takes the clocks as they are given, past the period or not. A clock of 25
        // with period 10 brings one gain of 2, not two gains, then goes to 0 and is counted to 1
        // by the same step.
        LoadPosition(match, SavedCounters{0, 0, clock, clock});
        random.Sprinkles.push_back(Block(10, 10));
        match.StepGeneration();
        EXPECT_EQ(match.Counters().HandCells, 2) << clock;
        EXPECT_EQ(match.Counters().CellGainClock, 1) << clock;
        EXPECT_EQ(match.Counters().RedGainClock, 1) << clock;
        EXPECT_EQ(random.Reseeds, 1) << clock;
    }
}

// Only the hand-cell gain looks at its switch: the red clock comes round whether or not
// reinforcement is on, and SpawnRed declines when it is off.
TEST_F(MatchTest, RedClockRestoredWithReinforcementOffIsSetBackAndStaysAtZero) {
    Start(MatchSettings{0, 0, 0, 2, 0, 0, 0});
    LoadPosition(match, SavedCounters{0, 0, 7, 5});
    match.StepGeneration();
    EXPECT_EQ(match.Counters().RedGainClock, 0);
    EXPECT_EQ(match.Counters().CellGainClock, 7); // off: neither fires nor counts
    EXPECT_EQ(match.Counters().HandCells, 0);
    EXPECT_EQ(random.Reseeds, 0);
}

// The centre of a solid 3 x 3 red square has eight red neighbours: only the late rule keeps
// it red.
TEST_F(MatchTest, LateRuleHoldsFromTheStepThatBeginsPastTheLimit) {
    struct Case {
        std::int32_t timeLimit;
        std::int64_t generation;
        CellCode centre;
    };
    // The comparison is strict and uses the generation before the step: 100 against a limit of 100
    // is not late, 101 is. A limit of 0 means no limit, even at generation 1000000, while -1 is a
    // real limit that generation 0 is already past.
    const Case cases[] = {
        {100, 100, CellEmpty}, {100, 101, CellRed}, {0, 1000000, CellEmpty}, {-1, 0, CellRed}};
    for (const Case& c : cases) {
        Start(MatchSettings{c.timeLimit, 0, 0, 0, 0, 0, 0});
        Put({});
        for (std::int32_t r = 20; r < 23; ++r) {
            for (std::int32_t col = 20; col < 23; ++col) {
                state.Match.Board.SetCell(state.Match.Board.CurLayer(), col, r, CellRed);
            }
        }
        LoadPosition(match, SavedCounters{c.generation, 0, 0, 0});
        match.StepGeneration();
        EXPECT_EQ(At(21, 21), c.centre) << c.timeLimit << " at " << c.generation;
    }
}

TEST_F(MatchTest, StepAdvancesTheCountersAndCountsTheNewGeneration) {
    Start(DefaultSettings);
    Put({{{10, 10}, CellRed},
         {{11, 10}, CellRed},
         {{10, 11}, CellRed},
         {{11, 11}, CellRed},
         {{30, 30}, CellPending},
         {{31, 30}, CellPending},
         {{32, 30}, CellPending}});
    match.StepGeneration();

    EXPECT_EQ(match.Counters().Generation, 1);
    EXPECT_EQ(match.Counters().CellGainClock, 1);
    EXPECT_EQ(match.Counters().RedGainClock, 1);
    // Pending cells take part in the rule as blue ones. The row of three at (30..32, 30) becomes a
    // column at (31, 29..31), so three blue cells are counted and the two outer places are empty.
    EXPECT_EQ(match.Counters().BlueCount, 3); // the pending line turned blue and blinked
    EXPECT_EQ(match.Counters().RedCount, 4);
    EXPECT_EQ(At(31, 29), CellBlue);
    EXPECT_EQ(At(31, 31), CellBlue);
    EXPECT_EQ(At(30, 30), CellEmpty);
    EXPECT_FALSE(match.Running());
    // The number in the log is not the generation counter, which is 1 by now. NewMatch left layer
    // 1 current and logged "generation 1"; the step after it logs 0.
    EXPECT_EQ(view.Log, (std::vector<std::string>{"generation 0", "refresh"}));
}

TEST_F(MatchTest, StepLeavesTheRunningStateAsItWas) {
    Start(DefaultSettings);
    // StartPause switches between running and paused, so the second call below stops the match. A
    // step called directly does not depend on that state and does not alter it.
    match.StartPause();
    match.StepGeneration();
    EXPECT_TRUE(match.Running());
    match.StartPause();
    EXPECT_FALSE(match.Running());
}

TEST_F(MatchTest, ReinforcementIsPartOfTheGenerationOfItsStep) {
    Start(MatchSettings{0, 0, 0, 0, 0, 1, 0});
    match.StepGeneration(); // step 1: the clock comes round only at the end of it
    Put({{{10, 10}, CellRed},
         {{11, 10}, CellRed},
         {{10, 11}, CellRed},
         {{11, 11}, CellRed},
         {{40, 40}, CellPending}});
    // The reinforcement lands on the pending cell and beside it: a red L of three, which the
    // rule fills into a block.
    random.Sprinkles.push_back({{40, 40}, {41, 40}, {40, 41}});
    // The clock stands at 1 from the first step, so this one sprinkles before it applies the rule.
    // Sprinkled red replaces the pending cell, hence no blue. The three cells then give birth to
    // (41, 41), making 4 + 4 = 8 red. Were the rule applied first, (41, 41) would stay empty and
    // the count would be 7.
    match.StepGeneration();
    EXPECT_EQ(At(40, 40), CellRed);
    EXPECT_EQ(At(41, 41), CellRed);
    EXPECT_EQ(match.Counters().BlueCount, 0);
    EXPECT_EQ(match.Counters().RedCount, 8);
}

TEST_F(MatchTest, SprinkleOverwritesWhateverItHitsAndCountsNoPending) {
    Start(MatchSettings{0, 0, 0, 0, 0, 1, 0});
    Put({{{1, 1}, CellBlue}, {{2, 2}, CellPending}, {{3, 3}, CellBlue}, {{4, 4}, CellPending}});
    random.Sprinkles.push_back({{1, 1}, {2, 2}});
    // Called directly, so no rule runs afterwards and the board shows the bare sprinkle. Of the
    // four cells two turn red, and of the other two the blue one is counted while the pending one
    // is left out.
    SpawnRed(state.Match, random);
    EXPECT_EQ(At(1, 1), CellRed);
    EXPECT_EQ(At(2, 2), CellRed);
    EXPECT_EQ(match.Counters().BlueCount, 1);
    EXPECT_EQ(match.Counters().RedCount, 2);
}

TEST_F(MatchTest, SpawnRedDeclinesOnceSeededWhileReinforcementIsOff) {
    Start(MatchSettings{0, 0, 0, 0, 0, 0, 0});
    const Board before = state.Match.Board;
    const MatchCounters counters = match.Counters();
    // The match is seeded and the period is 0, so the call returns before it draws or counts
    // anything.
    SpawnRed(state.Match, random);
    EXPECT_EQ(state.Match.Board, before);
    EXPECT_EQ(match.Counters(), counters);
    EXPECT_EQ(random.Reseeds, 0);

    // The first sprinkle of a match comes whatever the switch says, at the initial level.
    state.Match.RedSeeded = false;
    state.Match.Settings.RedInitialLevel = 3;
    SpawnRed(state.Match, random);
    // Level 3 stands for 251 placements, each with a column and a row. Reinforcement is still off,
    // which shows that a cleared RedSeeded is enough to let the sprinkle through; the call then
    // sets it again.
    EXPECT_EQ(random.Draws, 2 * 251);
    EXPECT_TRUE(state.Match.RedSeeded);
}

// The end test that closes every step: won at no red, lost at a whole board of red, and
// nothing in between.
TEST_F(MatchTest, MatchEndsOnlyAtNoRedOrAWholeBoardOfRed) {
    const std::pair<std::int32_t, std::optional<MatchOutcome>> cases[] = {
        {0, MatchOutcome::Won},
        {1, std::nullopt},
        {2499, std::nullopt},
        {2500, MatchOutcome::Lost}};
    for (const auto& [red, end] : cases) {
        Start(DefaultSettings);
        Put({});
        for (std::int32_t place = 0; place < red; ++place) {
            // Fills row by row: place 49 is (49, 0), place 50 is (0, 1) and place 2499 is the last
            // corner (49, 49), so 2500 places cover the board exactly.
            state.Match.Board.SetCell(state.Match.Board.CurLayer(), place % 50, place / 50,
                                      CellRed);
        }
        LoadPosition(match, match.CountersToSave()); // counts the board as a load does
        ASSERT_EQ(match.Counters().RedCount, red);
        EXPECT_EQ(EndOfMatch(state.Match), end) << red;
    }
}

TEST_F(MatchTest, WonMatchIsAnnouncedAndReplacedByANewPausedOne) {
    Start(DefaultSettings);
    match.StartPause();
    Put({{{30, 30}, CellRed}}); // a lone red cell dies
    random.Sprinkles.push_back(Block(5, 5));
    bool sawLastGeneration = false;
    view.WhileAnnouncing = [&] {
        // The box opens after the last generation has been counted and before the new match resets
        // the counters. If that order changed, the view would show the numbers of the next match
        // beside the result of this one.
        sawLastGeneration = match.Counters().RedCount == 0 && match.Counters().Generation == 1;
    };
    match.TimerTick();

    EXPECT_EQ(view.Announced, std::vector<MatchOutcome>{MatchOutcome::Won});
    EXPECT_TRUE(sawLastGeneration);
    EXPECT_FALSE(match.Running());
    EXPECT_EQ(match.Counters(), (MatchCounters{0, 0, 4, 30, 0, 0}));
    EXPECT_EQ(At(5, 5), CellRed);
}

TEST_F(MatchTest, BoardFullOfRedIsEmptiedUnlessLateAndThenLost) {
    for (const bool late : {false, true}) {
        // The match is loaded at generation 10, so a limit of 5 makes it late and 0 does not. The
        // board wraps, so every cell has eight red neighbours: without the late rule all of them
        // die and the match is won, with it all 2500 stay and it is lost.
        Start(MatchSettings{late ? 5 : 0, 0, 0, 0, 0, 0, 0});
        view.Announced.clear();
        state.Match.Board.FillLayer(state.Match.Board.CurLayer(), CellRed);
        LoadPosition(match, SavedCounters{10, 0, 0, 0});
        random.Sprinkles.push_back(Block(10, 10));
        bool countsAtBox = false;
        view.WhileAnnouncing = [&] {
            countsAtBox = match.Counters().RedCount == (late ? 2500 : 0);
        };
        match.StepGeneration();
        EXPECT_EQ(view.Announced,
                  std::vector<MatchOutcome>{late ? MatchOutcome::Lost : MatchOutcome::Won});
        EXPECT_TRUE(countsAtBox);
    }
}

TEST_F(MatchTest, NewMatchWithoutRedIsWonAgainUntilOneHasRed) {
    state.Match.Settings = DefaultSettings;
    // A lone red cell dies in the generation that NewMatch computes, so the first two sprinkles
    // each end in a win and another new match. The block is the first to survive, after three
    // sprinkles.
    random.Sprinkles.push_back({{1, 1}});
    random.Sprinkles.push_back({{2, 2}});
    random.Sprinkles.push_back(Block(20, 20));
    match.NewMatch();

    EXPECT_EQ(view.Announced, (std::vector<MatchOutcome>{MatchOutcome::Won, MatchOutcome::Won}));
    EXPECT_EQ(random.Reseeds, 3);
    EXPECT_EQ(At(20, 20), CellRed);
    EXPECT_EQ(match.Counters(), (MatchCounters{0, 0, 4, 30, 0, 0}));
    EXPECT_FALSE(match.Running());
}

TEST_F(MatchTest, TicksWhileTheEndBoxIsOpenRunNoStep) {
    Start(DefaultSettings);
    match.StartPause();
    Put({{{30, 30}, CellRed}});
    random.Sprinkles.push_back(Block(5, 5));
    std::int64_t generationAfterTicks = -1;
    // This runs inside the outer TimerTick, as a timer firing behind an open box would. Without
    // the guard the two ticks would step the finished match again and announce it more than once.
    view.WhileAnnouncing = [&] {
        EXPECT_TRUE(match.AnnouncingEnd());
        match.TimerTick();
        match.TimerTick();
        generationAfterTicks = match.Counters().Generation;
    };
    match.TimerTick();
    EXPECT_EQ(generationAfterTicks, 1);
    EXPECT_EQ(view.Announced.size(), 1u);
    EXPECT_FALSE(match.AnnouncingEnd());
}

TEST_F(MatchTest, TickOfAStoppedTimerDoesNothing) {
    Start(DefaultSettings);
    match.TimerTick();
    EXPECT_EQ(match.Counters().Generation, 0);
}

// --- placement -------------------------------------------------------------------------

TEST_F(MatchTest, PressPlacesAPendingCellAndAgainTakesItBack) {
    Start(MatchSettings{0, 5, 0, 0, 0, 0, 0});
    match.StartPause();
    view.Log.clear();

    // A place is ten units wide, so 305 and 255 fall in column 30, row 25. The second press, at
    // 301 and 259, hits the same place and takes the cell back.
    match.PressOnBoard(305.0f, 255.0f);
    EXPECT_EQ(At(30, 25), CellPending);
    EXPECT_EQ(match.Counters().HandCells, 4);
    EXPECT_FALSE(match.Running());
    EXPECT_EQ(view.Log, (std::vector<std::string>{"paused", "cell 30,25 3", "refresh"}));

    view.Log.clear();
    match.PressOnBoard(301.0f, 259.0f);
    EXPECT_EQ(At(30, 25), CellEmpty);
    EXPECT_EQ(match.Counters().HandCells, 5);
    // No "paused" entry this time, since the first press had already stopped the match.
    EXPECT_EQ(view.Log, (std::vector<std::string>{"cell 30,25 0", "refresh"}));
    EXPECT_EQ(match.Counters().BlueCount, 0);
}

TEST_F(MatchTest, PressThatMayNotPlaceOnlyPauses) {
    struct Case {
        const char* what;
        std::int64_t stock;
        std::vector<std::pair<Place, CellCode>> board;
        Place pressed;
        bool refreshed;
    };
    // Red on one of the eight places around forbids both placing and taking back, and the
    // neighbourhood wraps: column 49 is beside column 0 and row 49 beside row 0. An empty stock is
    // the one refusal that still refreshes the view.
    const Case cases[] = {
        {"empty, stock 0", 0, {}, {30, 30}, true},
        {"blue", 5, {{{30, 30}, CellBlue}}, {30, 30}, false},
        {"red diagonal", 5, {{{31, 31}, CellRed}}, {30, 30}, false},
        {"red across the left edge", 5, {{{49, 11}, CellRed}}, {0, 10}, false},
        {"red across the corner", 5, {{{49, 49}, CellRed}}, {0, 0}, false},
        {"red across the bottom edge", 5, {{{20, 0}, CellRed}}, {21, 49}, false},
        {"pending beside red", 5, {{{30, 30}, CellPending}, {{29, 30}, CellRed}}, {30, 30}, false},
    };
    for (const Case& c : cases) {
        Start(DefaultSettings);
        Board& board = state.Match.Board;
        board.FillLayer(board.CurLayer(), CellEmpty);
        for (const auto& [place, code] : c.board) {
            board.SetCell(board.CurLayer(), place.Column, place.Row, code);
        }
        LoadPosition(match, SavedCounters{0, c.stock, 0, 0});
        const Board before = board;
        match.StartPause();
        view.Log.clear();

        match.PressOnBoard(c.pressed.Column * 10 + 4.0f, c.pressed.Row * 10 + 4.0f);

        EXPECT_EQ(board, before) << c.what;
        EXPECT_EQ(match.Counters().HandCells, c.stock) << c.what;
        EXPECT_FALSE(match.Running()) << c.what;
        std::vector<std::string> log{"paused"};
        if (c.refreshed) {
            log.push_back("refresh");
        }
        EXPECT_EQ(view.Log, log) << c.what;
    }
}

TEST_F(MatchTest, PressPositionIsRoundedHalfToEvenBeforeDividing) {
    const std::pair<float, std::int32_t> cases[] = {
        {0.0f, 0},  {9.0f, 0},  {9.4f, 0},  {9.5f, 1},  {10.0f, 1},
        {10.5f, 1}, {19.5f, 2}, {11.5f, 1}, {-0.4f, 0}, {499.4f, 49},
    };
    for (const auto& [position, place] : cases) {
        Start(MatchSettings{0, 5, 0, 0, 0, 0, 0});
        Put({});
        // Each position is tried as a column and then as a row, with 25 as the other coordinate.
        // No case leads to place 25, where the second press would hit the same cell and take it
        // back.
        match.PressOnBoard(position, 250.0f);
        match.PressOnBoard(250.0f, position);
        EXPECT_EQ(At(place, 25), CellPending) << position;
        EXPECT_EQ(At(25, place), CellPending) << position;
    }
}

TEST_F(MatchTest, PressRoundingOffTheBoardOnlyPauses) {
    // 499.5 lies halfway and goes to the even 500, which is place 50 and off the board, whereas
    // 499.4 above still gave 49. The value 1e30 fits no integer type, so it has to be refused
    // without a plain conversion.
    for (const float position : {499.5f, 499.9f, 500.0f, 1e30f, -10.0f}) {
        Start(MatchSettings{0, 5, 0, 0, 0, 0, 0});
        Put({});
        const Board before = state.Match.Board;
        match.StartPause();
        match.PressOnBoard(position, 250.0f);
        match.PressOnBoard(250.0f, position);
        EXPECT_EQ(state.Match.Board, before) << position;
        EXPECT_EQ(match.Counters().HandCells, 5) << position;
        EXPECT_FALSE(match.Running()) << position;
    }
}

TEST(RandomSourceTest, ClockSeededMatchesInQuickSuccessionFollowDifferentShortSeeds) {
    ClockSeededRandom random;
    const std::optional<std::uint64_t> firstSeed = random.BeginMatch(std::nullopt);
    std::vector<double> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(random.NextUnit());
    }
    const std::optional<std::uint64_t> secondSeed = random.BeginMatch(std::nullopt);
    std::vector<double> second;
    for (int i = 0; i < 8; ++i) {
        second.push_back(random.NextUnit());
    }
    ASSERT_TRUE(firstSeed && secondSeed);
    // The two calls may fall within one tick of the clock, so the time alone would not keep the
    // seeds apart.
    EXPECT_NE(*firstSeed, *secondSeed);
    EXPECT_NE(first, second);
    for (const std::uint64_t seed : {*firstSeed, *secondSeed}) {
        EXPECT_EQ(seed >> FreshSeedBits, 0U) << seed;
    }
    for (const double v : first) {
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

// A match follows its seed alone: the game's source and the repeatable one give the same
// sprinkles for it, whatever came before, and a sprinkle begun changes nothing.
TEST(RandomSourceTest, AMatchsSeedGivesTheSameSequenceFromEverySource) {
    SeededRandom fixed(77);
    ClockSeededRandom clock;
    // A draw before the match begins, to show that BeginMatch starts the sequence afresh and
    // nothing drawn earlier shifts it.
    clock.NextUnit();
    EXPECT_EQ(fixed.BeginMatch(std::nullopt), 77U);
    EXPECT_EQ(clock.BeginMatch(77), 77U);
    for (int i = 0; i < 100; ++i) {
        fixed.BeginSprinkle();
        EXPECT_EQ(fixed.NextUnit(), clock.NextUnit()) << i;
    }
    // The run goes on with one sequence: a second match of it has no seed of its own, until
    // it is given one.
    EXPECT_EQ(fixed.BeginMatch(std::nullopt), std::nullopt);
    EXPECT_EQ(fixed.BeginMatch(5), 5U);
    EXPECT_EQ(clock.BeginMatch(5), 5U);
    EXPECT_EQ(fixed.NextUnit(), clock.NextUnit());
}

TEST(RandomSourceTest, UnitValuesStayBelowOne) {
    EXPECT_EQ(UnitFromBits(0), 0.0);
    EXPECT_LT(UnitFromBits(UINT64_MAX), 1.0);
    // UINT64_MAX turned straight into a double rounds up to 2^64, and divided by that it would
    // give 1.0. Multiplied by the board's width of 50, such a value would be column 50, one past
    // the last.
    EXPECT_LT(UnitFromBits(UINT64_MAX) * 50.0, 50.0);
}

} // namespace
} // namespace kelvoran
