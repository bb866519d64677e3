// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/SavedGame.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <variant>

namespace kelvoran {
namespace {

// Checks the text that WriteSavedGame makes of a board, settings and counters, and that
// ReadSavedGame gets the same values back from it. One save is compared byte for byte, one by its
// number lines, and one with random cells goes through both functions. UnreadableCounter and
// CodeOfDigit, which deal with values that don't fit a counter item or a cell, are checked by
// themselves.
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// The board of the save at generation 152 that the file format is explained with: blue in
// columns 6 and 7, pending in 23 and red in 44 and 45 of row 1; red in columns 0 and 49 of
// row 49. It is in layer 1, with other codes in layer 0, so that only the current layer
// can give the text.
Board ExampleBoard() {
    Board board;
    board.FillLayer(0, CellRed);
    board.SetCurLayer(1);
    // The arguments are layer, column, row and code. Cells of layer 1 that are not set here have
    // to be empty from the start, since the expected text has 0 for them.
    board.SetCell(1, 6, 1, CellBlue);
    board.SetCell(1, 7, 1, CellBlue);
    board.SetCell(1, 23, 1, CellPending);
    board.SetCell(1, 44, 1, CellRed);
    board.SetCell(1, 45, 1, CellRed);
    board.SetCell(1, 0, 49, CellRed);
    board.SetCell(1, 49, 49, CellRed);
    return board;
}

TEST(WriteSavedGameTest, WritesTheExampleSaveByteForByte) {
    const std::string emptyRow = "\"00000000000000000000000000000000000000000000000000\"\r\n";
    std::string expected = "\"kelvoran\"\r\n";
    expected += emptyRow;
    expected += "\"00000011000000000000000300000000000000000000220000\"\r\n";
    for (int row = 2; row <= 48; ++row) {
        expected += emptyRow;
    }
    expected += "\"20000000000000000000000000000000000000000000000002\"\r\n";
    expected += "1000,30,100,5\r\n";
    expected += "5,200,0\r\n";
    expected += "152,35,52,152\r\n";
    ASSERT_EQ(expected.size(), 2751u);

    EXPECT_EQ(WriteSavedGame(ExampleBoard(), DefaultSettings, SavedCounters{152, 35, 52, 152}),
              expected);
}

TEST(WriteSavedGameTest, WritesAnyNumberAsASignAndDigits) {
    const MatchSettings settings{Min32, -1, 0, Max32, 7, -50000, 60000};
    // Widening comes before the addition, as Max32 + 1 would overflow in 32 bits. The writer puts
    // this counter out in full, although the reader refuses it.
    const SavedCounters counters{0, -3, std::int64_t{Max32} + 1, 9};

    const std::string text = WriteSavedGame(Board{}, settings, counters);

    const std::string numberLines = "-2147483648,-1,0,2147483647\r\n"
                                    "7,-50000,60000\r\n"
                                    "0,-3,2147483648,9\r\n";
    // With a shorter text the unsigned difference below would wrap and substr would throw.
    ASSERT_GE(text.size(), numberLines.size());
    EXPECT_EQ(text.substr(text.size() - numberLines.size()), numberLines);
}

TEST(SavedGameRoundTripTest, ReadingWhatWasWrittenGivesBackBoardSettingsAndCounters) {
    // Every code in every kind of place, pending cells included, in the current layer 1;
    // layer 0 holds something else to show that it is not what is saved.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> code(CellEmpty, CellPending);
    Board board;
    board.FillLayer(0, CellBlue);
    board.SetCurLayer(1);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            board.SetCell(1, column, row, static_cast<CellCode>(code(random)));
        }
    }
    const MatchSettings settings{Min32, Max32, -1, 0, -7, 50001, 6};
    // The last two counters sit at the ends of the 32-bit range, the farthest values that can be
    // read back.
    const SavedCounters counters{1234567, -2, Max32, Min32};

    const SavedGameReading reading = ReadSavedGame(WriteSavedGame(board, settings, counters));

    const auto* game = std::get_if<SavedGame>(&reading);
    ASSERT_NE(game, nullptr);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            // An optional without a value equals no code, so a digit above 3 fails here too.
            // ASSERT_EQ stops at the first wrong cell instead of reporting up to 2500.
            ASSERT_EQ(CodeOfDigit(game->Digit(column, row)), board.Cell(1, column, row))
                << column << ", " << row;
        }
    }
    EXPECT_EQ(game->Settings, settings);
    EXPECT_EQ(game->Counters, counters);
}

TEST(UnreadableCounterTest, NamesTheFirstCounterBeyond32Bits) {
    const std::int64_t over = std::int64_t{Max32} + 1;
    const std::int64_t under = std::int64_t{Min32} - 1;
    // Both limits are still readable. When the third counter is too large and the fourth too
    // small, the third is named, as it comes first in the file.
    const std::pair<SavedCounters, std::optional<std::int32_t>> cases[] = {
        {{0, 0, 0, 0}, std::nullopt},
        {{Max32, Min32, Max32, Min32}, std::nullopt},
        {{over, 0, 0, 0}, FirstCounterItem},
        {{0, under, 0, 0}, FirstCounterItem + 1},
        {{0, 0, over, under}, FirstCounterItem + 2},
        {{0, 0, 0, under}, FirstCounterItem + 3},
    };
    for (const auto& [counters, item] : cases) {
        EXPECT_EQ(UnreadableCounter(counters), item)
            << counters.Generation << "," << counters.HandCells << "," << counters.CellGainClock
            << "," << counters.RedGainClock;
    }
}

// The reader keeps digits 4 to 9 as they are, so it is this function that tells them from cell
// codes, by giving no value.
TEST(CodeOfDigitTest, GivesTheCodeForZeroToThreeAndLeavesTheCellForFourToNine) {
    EXPECT_EQ(CodeOfDigit(0), CellEmpty);
    EXPECT_EQ(CodeOfDigit(1), CellBlue);
    EXPECT_EQ(CodeOfDigit(2), CellRed);
    EXPECT_EQ(CodeOfDigit(3), CellPending);
    for (std::int32_t digit = 4; digit <= 9; ++digit) {
        EXPECT_EQ(CodeOfDigit(digit), std::nullopt) << digit;
    }
}

} // namespace
} // namespace kelvoran
