// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/match/MatchFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace kelvoran {
namespace {

// A saved game of empty places but for the digits given.
SavedGame GameWith(std::initializer_list<std::pair<Place, std::int8_t>> digits,
                   const MatchSettings& settings = DefaultSettings,
                   const SavedCounters& counters = {152, 35, 52, 152}) {
    SavedGame game;
    for (const auto& [place, digit] : digits) {
        // Places run row by row, so (5, 7) goes to 7 * 50 + 5 = 355. A place given twice keeps its
        // last digit, and places not given keep the digit a new SavedGame has.
        game.Digits[static_cast<std::size_t>(place.Row * Board::BoardWidth + place.Column)] = digit;
    }
    game.Settings = settings;
    game.Counters = counters;
    return game;
}

class SavedMatchTest : public testing::Test {
protected:
    // A running match whose first sprinkle is a red block at (10, 10), some steps on.
    void SetUp() override {
        state.Match.Settings = MatchSettings{0, 7, 0, 0, 0, 0, 0};
        // Queued before the match starts, so that the block is there when the first sprinkle is
        // drawn.
        random.Sprinkles.push_back(Block(10, 10));
        match.NewMatch();
        match.StepGeneration();
        // Set running so that a test finding the match paused afterwards knows that loading did
        // it.
        match.SetRunning(true);
        // Drops what the set-up itself logged, so that counts and positions in the log are those
        // of the load alone.
        view.Log.clear();
    }

    // Looks up the current layer at each call, so it stays right after a step has changed layers.
    CellCode At(std::int32_t column, std::int32_t row) const {
        return state.Match.Board.Cell(state.Match.Board.CurLayer(), column, row);
    }

    // Keeps the order of the log, which the tests of the drawing order rely on.
    std::vector<std::string> LogOf(const std::string& prefix) const {
        std::vector<std::string> entries;
        std::copy_if(view.Log.begin(), view.Log.end(), std::back_inserter(entries),
                     [&](const std::string& entry) { return entry.starts_with(prefix); });
        return entries;
    }

    ProgramState state;
    ScriptedRandom random;
    FakeView view;
    // Declared last: members are built in order and destroyed in reverse, so the three objects
    // handed to it exist before it and outlive it.
    Match match{state, random, view};
};

TEST_F(SavedMatchTest, PlacesGivenAsZeroToThreeTakeCodeAndTileAndAreCounted) {
    const SavedGame game = GameWith({{{0, 0}, 1},
                                     {{49, 0}, 2},
                                     {{5, 7}, 3},
                                     {{6, 7}, 1},
                                     {{0, 49}, 2},
                                     {{10, 10}, 0}, // was red
                                     {{49, 49}, 2}});
    // The other three cells of the set-up's red block are not listed, so their zeros clear them as
    // well; otherwise the red count below would be 6, not 3.
    match.LoadSavedGame(game);

    EXPECT_EQ(At(0, 0), CellBlue);
    EXPECT_EQ(At(49, 0), CellRed);
    EXPECT_EQ(At(5, 7), CellPending);
    EXPECT_EQ(At(10, 10), CellEmpty);
    // The blue cells are (0, 0) and (6, 7).
    EXPECT_EQ(match.Counters().BlueCount, 2);
    EXPECT_EQ(match.Counters().RedCount, 3); // pending cells count as neither
    // Every place is drawn, in reading order: row by row, left to right.
    const std::vector<std::string> drawn = LogOf("cell ");
    // An assertion that ends the test, since the indexes below, up to 2499, would run past a
    // shorter log.
    ASSERT_EQ(drawn.size(), 2500u);
    EXPECT_EQ(drawn[0], "cell 0,0 1");
    EXPECT_EQ(drawn[1], "cell 1,0 0");
    EXPECT_EQ(drawn[49], "cell 49,0 2");
    EXPECT_EQ(drawn[7 * 50 + 5], "cell 5,7 3");
    EXPECT_EQ(drawn[2499], "cell 49,49 2");
}

TEST_F(SavedMatchTest, PlacesGivenAsFourToNineKeepCodeAndTileAndAreNotCounted) {
    // The red block at (10, 10) and a pending and a blue cell beside it are kept.
    state.Match.Board.SetCell(state.Match.Board.CurLayer(), 20, 20, CellPending);
    state.Match.Board.SetCell(state.Match.Board.CurLayer(), 21, 20, CellBlue);
    SavedGame game = GameWith({{{0, 0}, 1}});
    std::int8_t digit = 4;
    for (const Place place : {Place{10, 10}, Place{11, 10}, Place{10, 11}, Place{11, 11},
                              Place{20, 20}, Place{21, 20}}) {
        game.Digits[static_cast<std::size_t>(place.Row * 50 + place.Column)] = digit;
        // The six places take 4, 5, 6, 7, 8 and 9 in turn, so each keeping digit is tried once, on
        // red, pending and blue cells alike. Going back to 4 would matter only for a seventh
        // place.
        digit = static_cast<std::int8_t>(digit == 9 ? 4 : digit + 1);
    }
    match.LoadSavedGame(game);

    EXPECT_EQ(At(10, 10), CellRed);
    EXPECT_EQ(At(11, 11), CellRed);
    EXPECT_EQ(At(20, 20), CellPending);
    EXPECT_EQ(At(21, 20), CellBlue);
    // Only the new cell at (0, 0) counts. The kept blue cell and the four kept red ones are still
    // on the board, so after such a load the counters are lower than what the layer holds.
    EXPECT_EQ(match.Counters().BlueCount, 1);
    EXPECT_EQ(match.Counters().RedCount, 0);
    const std::vector<std::string> drawn = LogOf("cell ");
    EXPECT_EQ(drawn.size(), 2500u - 6u);
    for (const char* kept : {"cell 10,10 ", "cell 11,11 ", "cell 20,20 ", "cell 21,20 "}) {
        EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [&](const std::string& entry) {
            return entry.starts_with(kept);
        })) << kept;
    }
}

TEST_F(SavedMatchTest, TakesTheSettingsAndTheSavedCountersNotThoseOfTheSettings) {
    const MatchSettings settings{1000, 30, 100, 5, 5, 200, 6};
    // The saved 35 hand cells differ from the 30 in the settings, and the last clock, 199, differs
    // from the generation, 152, so a value taken from the wrong source would show.
    match.LoadSavedGame(GameWith({}, settings, {152, 35, 52, 199}));

    EXPECT_EQ(state.Match.Settings, settings);
    const MatchCounters& counters = match.Counters();
    EXPECT_EQ(counters.Generation, 152);
    EXPECT_EQ(counters.HandCells, 35);
    EXPECT_EQ(counters.CellGainClock, 52);
    EXPECT_EQ(counters.RedGainClock, 199);
    // Compared as a whole below, so whatever is not set here must be as in a fresh MatchFeatures.
    MatchFeatures features;
    features.TimeLimit = 1000;
    features.CellGain = MatchFeatures::Gain{100, 5};
    features.RedGain = MatchFeatures::Gain{200, 6};
    EXPECT_EQ(match.Features(), features);
}

TEST_F(SavedMatchTest, LeavesTheMatchPausedAndShowsItLast) {
    match.LoadSavedGame(GameWith({{{3, 3}, 2}}));

    EXPECT_FALSE(match.Running());
    ASSERT_FALSE(view.Log.empty());
    EXPECT_EQ(view.Log.back(), "refresh");
    // The last entry alone would not reveal an earlier, second refresh, so both entries are
    // counted.
    EXPECT_EQ(std::count(view.Log.begin(), view.Log.end(), "paused"), 1);
    EXPECT_EQ(std::count(view.Log.begin(), view.Log.end(), "refresh"), 1);
}

TEST_F(SavedMatchTest, LeavesTheOtherLayerTheCurrentLayerAndTheSeedingAlone) {
    Board& board = state.Match.Board;
    const std::int32_t current = board.CurLayer();
    // Blue appears nowhere in the game loaded below, so a write to this layer would show.
    board.FillLayer(board.OtherLayer(), CellBlue);
    // The game loaded has a red cell, yet the flag must stay false: loading does not infer seeding
    // from the cells.
    state.Match.RedSeeded = false;

    match.LoadSavedGame(GameWith({{{1, 1}, 2}}));

    EXPECT_EQ(board.CurLayer(), current);
    EXPECT_FALSE(state.Match.RedSeeded);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            ASSERT_EQ(board.Cell(board.OtherLayer(), column, row), CellBlue);
        }
    }
}

TEST_F(SavedMatchTest, ALoadedMatchGoesOnFromTheSavedClocks) {
    // Hand cells come every 3 steps; the clock was saved at 3, so they come at once.
    match.LoadSavedGame(GameWith({{{10, 10}, 2}, {{11, 10}, 2}, {{10, 11}, 2}, {{11, 11}, 2}},
                                 MatchSettings{0, 0, 3, 4, 0, 0, 0}, {40, 1, 3, 0}));
    // Loading has paused the match, but a single step still moves it on, from generation 40 to 41.
    match.StepGeneration();

    EXPECT_EQ(match.Counters().Generation, 41);
    // The 1 saved hand cell and the 4 that come with this step.
    EXPECT_EQ(match.Counters().HandCells, 5);
    // The clock starts over as the hand cells come, and reads 1 after the step rather than 4.
    EXPECT_EQ(match.Counters().CellGainClock, 1);
    // The loaded red block is a still life, so the step leaves its four cells as they were.
    EXPECT_EQ(match.Counters().RedCount, 4);
}

TEST_F(SavedMatchTest, SavingThenLoadingGivesBackTheMatch) {
    state.Match.Settings = MatchSettings{500, 12, 9, 3, 2, 40, 1};
    state.Match.Board.SetCell(state.Match.Board.CurLayer(), 30, 40, CellPending);
    state.Match.Board.SetCell(state.Match.Board.CurLayer(), 31, 40, CellBlue);
    LoadPosition(match, SavedCounters{77, 12, 8, 6});

    EXPECT_EQ(match.CountersToSave(), (SavedCounters{77, 12, 8, 6}));
    const std::string text =
        WriteSavedGame(state.Match.Board, state.Match.Settings, match.CountersToSave());
    const SavedGameReading reading = ReadSavedGame(text);
    // Ends the test if the text was not read as a game, as std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<SavedGame>(reading));

    ProgramState otherState;
    // Loading leaves this flag alone, so the second state has to be given it by hand.
    otherState.Match.RedSeeded = true;
    FakeView otherView;
    // A second match with its own state and view, so that what it shows after loading can come
    // only from the saved text.
    Match other(otherState, random, otherView);
    other.LoadSavedGame(std::get<SavedGame>(reading));

    EXPECT_EQ(otherState.Match.Settings, state.Match.Settings);
    EXPECT_EQ(other.CountersToSave(), match.CountersToSave());
    EXPECT_EQ(other.Counters().BlueCount, 1);
    // The set-up's red block, still on the board when the game was saved; the one blue cell is
    // (31, 40).
    EXPECT_EQ(other.Counters().RedCount, 4);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            ASSERT_EQ(otherState.Match.Board.Cell(otherState.Match.Board.CurLayer(), column, row),
                      At(column, row))
                << column << "," << row;
        }
    }
}

} // namespace
} // namespace kelvoran
