// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"
#include "core/match/MatchRules.h"

#include "core/match/MatchFakes.h"

#include <gtest/gtest.h>

#include <random>

namespace kelvoran {
namespace {

// A match played on the program's state through a view, as the game plays it.
struct MatchInPlay {
    explicit MatchInPlay(const MatchSettings& settings, std::uint64_t seed) : random(seed) {
        state.Match.Settings = settings;
        match.NewMatch();
    }
    ProgramState state;
    SeededRandom random;
    FakeView view;
    Match match{state, random, view};
};

TEST(MatchStateTest, SnapshotHoldsWhatTheMatchHoldsAndIsItsOwn) {
    MatchInPlay play(DefaultSettings, 5);
    play.match.PressPlace({25, 25});
    const MatchState taken = play.match.Snapshot();
    EXPECT_EQ(taken.Board, play.state.Match.Board);
    EXPECT_EQ(taken.Settings, play.state.Match.Settings);
    EXPECT_EQ(taken.Counters, play.match.Counters());
    EXPECT_EQ(taken.Features, play.match.Features());
    EXPECT_TRUE(taken.RedSeeded);

    MatchState tried = taken;
    SeededRandom random(1);
    RunMatch(tried, 20, random);
    PressPlace(tried, {1, 1});
    EXPECT_EQ(play.match.Snapshot(), taken);
    EXPECT_NE(tried, taken);
}

// The program state holds the match: a live match works on it in place, and one that takes
// it over (a game screen opened again) starts the counters and the features as designed and
// leaves the board, the settings and the first sprinkle as they were.
TEST(MatchStateTest, TheProgramStateHoldsTheMatchAndANewLiveMatchStartsItsCountersAfresh) {
    ProgramState state;
    state.Match.Settings = DefaultSettings;
    SeededRandom random(3);
    FakeView view;
    MatchState played;
    {
        Match first(state, random, view);
        first.NewMatch();
        first.PressPlace({25, 25});
        first.StepGeneration();
        EXPECT_EQ(first.Snapshot(), state.Match);
        played = state.Match;
    }
    ASSERT_NE(played.Counters, MatchCounters{});
    ASSERT_NE(played.Features, MatchFeatures{});

    Match second(state, random, view);
    EXPECT_EQ(state.Match.Counters, MatchCounters{});
    EXPECT_EQ(state.Match.Features, MatchFeatures{});
    EXPECT_EQ(state.Match.Board, played.Board);
    EXPECT_EQ(state.Match.Settings, played.Settings);
    EXPECT_TRUE(state.Match.RedSeeded);
    EXPECT_EQ(second.Snapshot(), state.Match);
}

// The position's steps are the match's steps: the same board and counters after every step,
// the gains, the reinforcements and the late rule included, and the same end.
TEST(MatchStateTest, StepsAsTheMatchStepsWithoutAViewOrAHistory) {
    const MatchSettings cases[] = {
        DefaultSettings,        {0, 30, 100, 5, 5, 200, 0}, // no time limit
        {20, 4, 3, 2, 3, 7, 4}, // gains every few steps, late from step 22
        {-1, 0, 0, 0, 6, 1, 6}, // late from the start, red galore
        {0, 0, 0, 0, 2, 0, 0},  // every feature off
    };
    for (const MatchSettings& settings : cases) {
        MatchInPlay play(settings, 17);
        play.match.PressPlace({30, 30});
        play.match.PressPlace({31, 30});
        play.match.PressPlace({32, 30});
        MatchState position = play.match.Snapshot();
        SeededRandom random = play.random; // the same sprinkles to come
        const std::size_t logged = play.view.Log.size();
        for (int step = 0; step < 400; ++step) {
            const std::optional<MatchOutcome> matchEnd = play.match.StepWithoutEndTest();
            const std::optional<MatchOutcome> positionEnd = StepMatch(position, random).End;
            ASSERT_EQ(position, play.match.Snapshot()) << settings.TimeLimit << " step " << step;
            ASSERT_EQ(positionEnd, matchEnd) << settings.TimeLimit << " step " << step;
            if (matchEnd) {
                break;
            }
        }
        // The match drew every step; the position drew nothing of its own.
        EXPECT_GT(play.view.Log.size(), logged);
    }
}

// An empty board of these settings, its counters set up and its first sprinkle done.
MatchState EmptyMatch(const MatchSettings& settings) {
    MatchState match;
    match.Settings = settings;
    match.RedSeeded = true;
    ResetCounters(match);
    return match;
}

TEST(MatchStateTest, RunStopsAtTheStepThatEndsTheMatch) {
    MatchState position = EmptyMatch(MatchSettings{0, 0, 0, 0, 0, 0, 0});
    Board& board = position.Board;
    board.SetCell(board.CurLayer(), 7, 7, CellRed); // alone, it dies at the next step
    SeededRandom random(1);

    MatchState untouched = position;
    EXPECT_EQ(RunMatch(untouched, 0, random), std::nullopt);
    EXPECT_EQ(untouched, position);

    EXPECT_EQ(RunMatch(position, 10, random), MatchOutcome::Won);
    EXPECT_EQ(position.Counters.Generation, 1);
    EXPECT_EQ(position.Counters.RedCount, 0);

    MatchState filled = EmptyMatch(MatchSettings{-1, 0, 0, 0, 0, 0, 0}); // late from the start
    filled.Board.FillLayer(filled.Board.CurLayer(), CellRed);
    EXPECT_EQ(RunMatch(filled, 10, random), MatchOutcome::Lost);
    EXPECT_EQ(filled.Counters.Generation, 1);

    MatchState still = EmptyMatch(position.Settings);
    for (const Place& place : Block(20, 20)) {
        still.Board.SetCell(still.Board.CurLayer(), place.Column, place.Row, CellRed);
    }
    EXPECT_EQ(RunMatch(still, 10, random), std::nullopt);
    EXPECT_EQ(still.Counters.Generation, 10);
    EXPECT_EQ(still.Counters.RedCount, 4);
}

// --- presses on a place ---------------------------------------------------------------

TEST(PressOnAPlaceTest, SaysWhatItDoesAndDoesItWithoutPausing) {
    struct Case {
        const char* what;
        std::int64_t stock;
        std::vector<std::pair<Place, CellCode>> board;
        Place pressed;
        PressEffect effect;
        CellCode after;
    };
    const Case cases[] = {
        {"empty", 5, {}, {30, 30}, PressEffect::Placed, CellPending},
        {"empty, stock 0", 0, {}, {30, 30}, PressEffect::NoHandCells, CellEmpty},
        {"pending", 5, {{{30, 30}, CellPending}}, {30, 30}, PressEffect::TakenBack, CellEmpty},
        {"pending, stock 0",
         0,
         {{{30, 30}, CellPending}},
         {30, 30},
         PressEffect::TakenBack,
         CellEmpty},
        {"blue", 5, {{{30, 30}, CellBlue}}, {30, 30}, PressEffect::OnBlue, CellBlue},
        {"blue beside red",
         5,
         {{{30, 30}, CellBlue}, {{31, 30}, CellRed}},
         {30, 30},
         PressEffect::OnBlue,
         CellBlue},
        {"red itself", 5, {{{30, 30}, CellRed}}, {30, 30}, PressEffect::NearRed, CellRed},
        {"red diagonal", 5, {{{31, 31}, CellRed}}, {30, 30}, PressEffect::NearRed, CellEmpty},
        {"red two away", 5, {{{32, 30}, CellRed}}, {30, 30}, PressEffect::Placed, CellPending},
        {"red across the left edge",
         5,
         {{{49, 11}, CellRed}},
         {0, 10},
         PressEffect::NearRed,
         CellEmpty},
        {"red across the corner",
         5,
         {{{49, 49}, CellRed}},
         {0, 0},
         PressEffect::NearRed,
         CellEmpty},
        {"red across the bottom edge",
         5,
         {{{20, 0}, CellRed}},
         {21, 49},
         PressEffect::NearRed,
         CellEmpty},
        {"pending beside red",
         5,
         {{{30, 30}, CellPending}, {{29, 30}, CellRed}},
         {30, 30},
         PressEffect::NearRed,
         CellPending},
    };
    for (const Case& c : cases) {
        ProgramState state;
        ScriptedRandom random;
        FakeView view;
        Match match(state, random, view);
        random.Sprinkles.push_back(Block(10, 10));
        state.Match.Settings = DefaultSettings;
        match.NewMatch();
        Board& board = state.Match.Board;
        board.FillLayer(board.CurLayer(), CellEmpty);
        for (const auto& [place, code] : c.board) {
            board.SetCell(board.CurLayer(), place.Column, place.Row, code);
        }
        LoadPosition(match, SavedCounters{0, c.stock, 0, 0});
        match.StartPause();
        view.Log.clear();

        EXPECT_EQ(match.EffectOfPress(c.pressed), c.effect) << c.what;
        EXPECT_EQ(match.PressPlace(c.pressed), c.effect) << c.what;

        EXPECT_EQ(board.Cell(board.CurLayer(), c.pressed.Column, c.pressed.Row), c.after) << c.what;
        const std::int64_t change = c.effect == PressEffect::Placed      ? -1
                                    : c.effect == PressEffect::TakenBack ? 1
                                                                         : 0;
        EXPECT_EQ(match.Counters().HandCells, c.stock + change) << c.what;
        EXPECT_TRUE(match.Running()) << c.what;
        std::vector<std::string> log;
        if (change != 0) {
            log.push_back("cell " + std::to_string(c.pressed.Column) + "," +
                          std::to_string(c.pressed.Row) + " " + std::to_string(c.after));
        }
        if (c.effect != PressEffect::OnBlue && c.effect != PressEffect::NearRed) {
            log.push_back("refresh");
        }
        EXPECT_EQ(view.Log, log) << c.what;
    }
}

// The places where a cell may be placed, worked out a row at a time, are those where a press
// would place one, on boards thick and thin, red at the edges included.
TEST(PressOnAPlaceTest, PlaceableRowsAreWhereAPressWouldPlace) {
    std::mt19937 random(3);
    for (int trial = 0; trial < 60; ++trial) {
        Board board;
        const int density = 1 + trial % 12; // in 40ths
        std::uniform_int_distribution<int> draw(0, 39);
        std::uniform_int_distribution<int> code(CellBlue, CellPending);
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                if (draw(random) < density) {
                    board.SetCell(0, column, row, static_cast<CellCode>(code(random)));
                }
            }
        }
        const std::array<Board::RowBits, Board::BoardHeight> rows = PlaceableRows(board.Bits(0));
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                const bool placeable = (rows[static_cast<std::size_t>(row)] >> column & 1) != 0;
                EXPECT_EQ(placeable, EffectOfPress(board, 1, {column, row}) == PressEffect::Placed)
                    << "trial " << trial << " at " << column << "," << row;
            }
            EXPECT_EQ(rows[static_cast<std::size_t>(row)] & ~Board::RowMask, 0u);
        }
    }
}

} // namespace
} // namespace kelvoran
