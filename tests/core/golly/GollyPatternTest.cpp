// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/golly/GollyPattern.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <variant>

namespace kelvoran {
namespace {

// A text that cannot be read marks the test as failed and yields an empty pattern, so the caller
// can go on. The ASSERT macros are no choice here, since they return nothing and this function
// returns a value.
GollyPattern Read(const std::string& text) {
    GollyPatternReading reading = ReadGollyPattern(text);
    if (const auto* failure = std::get_if<GollyPatternFailure>(&reading)) {
        ADD_FAILURE() << "not read: problem " << static_cast<int>(failure->Problem) << " line "
                      << failure->Line << " " << failure->Text << "\n"
                      << text;
        return {};
    }
    return std::get<GollyPattern>(reading);
}

// A pattern's cells as rows of ., A and B.
std::string Picture(const GollyPattern& pattern) {
    // A code other than blue or red, pending included, shows as a dot. Each row ends in a line
    // break, so a pattern of height 0 gives an empty string.
    std::string picture;
    for (std::int32_t row = 0; row < pattern.Height; ++row) {
        for (std::int32_t column = 0; column < pattern.Width; ++column) {
            const CellCode code = pattern.At(column, row);
            picture += code == CellBlue ? 'A' : code == CellRed ? 'B' : '.';
        }
        picture += '\n';
    }
    return picture;
}

// The first row reads 2A for two blue cells, a dot, A for the pending cell, 45 dots for the
// columns 4 to 48, and B at 49. Then 2$ ends that row and passes over the empty one. Empty cells
// after the last living one of a row are not written, nor are the empty rows at the bottom.
TEST(GollyPatternTest, TheBoardIsWrittenAsRunsWithPendingCellsBlue) {
    Board board;
    board.SetCurLayer(1);
    board.SetCell(1, 0, 0, CellBlue);
    board.SetCell(1, 1, 0, CellBlue);
    board.SetCell(1, 3, 0, CellPending);
    board.SetCell(1, 49, 0, CellRed);
    board.SetCell(1, 0, 2, CellRed);
    board.SetCell(1, 1, 2, CellRed);
    board.SetCell(0, 5, 5, CellBlue); // not the current layer
    EXPECT_EQ(WriteGollyPattern(board, false),
              "x = 50, y = 50, rule = Kelvoran:T50,50\n2A.A45.B2$2B!\n");

    Board bottom;
    // A single cell in the last corner needs the longest way there: 49 row ends, then 49 empty
    // cells.
    bottom.SetCell(0, 49, 49, CellBlue);
    EXPECT_EQ(WriteGollyPattern(bottom, true),
              "x = 50, y = 50, rule = KelvoranLate:T50,50\n49$49.A!\n");
    EXPECT_EQ(WriteGollyPattern(Board{}, false), "x = 50, y = 50, rule = Kelvoran:T50,50\n!\n");
}

// A board of random cells of every code, at a random density.
Board RandomBoard(std::mt19937& random) {
    Board board;
    // The density runs from 0 to 100 and is compared with a draw from 0 to 99, so wholly empty and
    // wholly full boards can both occur.
    const auto density = static_cast<std::uint32_t>(random() % 101);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            if (random() % 100 < density) {
                board.SetCell(0, column, row, static_cast<CellCode>(1 + random() % 3));
            }
        }
    }
    return board;
}

TEST(GollyPatternTest, AWrittenBoardReadsBackWithShortLines) {
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const Board board = RandomBoard(random);
        const std::string text = WriteGollyPattern(board, i % 2 == 0);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            // The limit holds for each line without its line break, the header among them.
            ASSERT_LE(line.size(), 70U) << text;
        }
        const GollyPattern pattern = Read(text);
        ASSERT_EQ(pattern.Width, 50);
        ASSERT_EQ(pattern.Height, 50);
        Board back;
        PlacePattern(pattern, Place{0, 0}, back);
        for (std::int32_t row = 0; row < 50; ++row) {
            for (std::int32_t column = 0; column < 50; ++column) {
                const CellCode code = board.Cell(0, column, row);
                // The round trip is not exact: pending cells are written as A and come back blue.
                ASSERT_EQ(back.Cell(0, column, row), code == CellPending ? CellBlue : code)
                    << column << "," << row << "\n"
                    << text;
            }
        }
    }
}

TEST(GollyPatternTest, TwoStateAndMultiStatePatternsAreRead) {
    // Cells is the picture expected from Picture, whichever letters the text itself uses. In the
    // second case the count 3 and its B stand on different lines and still form one run, while the
    // two row ends leave the middle row empty. In the third, 5b and 10$ reach past a size of 2 by
    // 2, which is allowed because they set no living cell.
    const struct {
        const char* Text;
        std::int32_t Width;
        std::int32_t Height;
        const char* Cells;
    } cases[] = {
        // A glider as the Life community writes it, with comments and DOS line ends.
        {"#N Glider\r\n#C A comment\r\nx = 3, y = 3, rule = B3/S23\r\nbob$2bo$3o!\r\n", 3, 3,
         ".A.\n..A\nAAA\n"},
        // Golly's multi-state cells, runs and row ends that span lines, and no spaces.
        {"x=4,y=3,rule=Kelvoran:T50,50\n2A\n.B$\n$3\nB!", 4, 3, "AA.B\n....\nBBB.\n"},
        // The two kinds mixed; spaces between runs; empty runs beyond the size; what
        // follows the end is not read.
        {"\n#C before the header\n\nx = 2, y = 2\no 5b$ B.10$! B C garbage", 2, 2, "A.\nB.\n"},
        // An empty pattern, as Golly writes one, and a pattern with no rule at all.
        {"x = 0, y = 0, rule = Kelvoran:T50,50\n!\n", 0, 0, ""},
        {"x = 50, y = 1\n50o!", 50, 1, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\n"},
    };
    for (const auto& pattern : cases) {
        const GollyPattern read = Read(pattern.Text);
        EXPECT_EQ(read.Width, pattern.Width) << pattern.Text;
        EXPECT_EQ(read.Height, pattern.Height) << pattern.Text;
        EXPECT_EQ(Picture(read), pattern.Cells) << pattern.Text;
    }
}

TEST(GollyPatternTest, WhatIsNoPatternOfTheBoardIsRefusedWithTheLineAndTheProblem) {
    using enum GollyPatternProblem;
    const struct {
        const char* Text;
        GollyPatternProblem Problem;
        std::int32_t Line;
        const char* What;
    } cases[] = {
        {"", NoHeader, 0, ""},
        {"#C only a comment\n\n", NoHeader, 0, ""},
        {"\"kelvoran\"\r\n\"0000\"\r\n", BadHeader, 1, "\"kelvoran\""},
        {"#C\nbo$ob!", BadHeader, 2, "bo$ob!"},
        {"x = 3\nbo!", BadHeader, 1, "x = 3"},
        {"x = three, y = 3\nbo!", BadHeader, 1, "x = three, y = 3"},
        {"x = -3, y = 3\nbo!", BadHeader, 1, "x = -3, y = 3"},
        {"x = 3, x = 3, y = 3\nbo!", BadHeader, 1, "x = 3, x = 3, y = 3"},
        {"x = 51, y = 3\nbo!", TooLarge, 1, "51 x 3"},
        {"x = 10, y = 50000000000000000000000\nbo!", TooLarge, 1, "10 x 50000000000000000000000"},
        {"x = 3, y = 3\nbo$\n2C!", UnknownState, 3, "C"},
        {"x = 3, y = 3\npA!", UnknownState, 2, "pA"},
        {"x = 3, y = 3\nbx!", UnknownState, 2, "x"},
        {"x = 3, y = 3\nb%o!", UnexpectedCharacter, 2, "%"},
        {"x = 3, y = 3\n0o!", BadRunCount, 2, "0"},
        {"x = 3, y = 3\no3!", BadRunCount, 2, "!"},
        {"x = 3, y = 3\n4o!", OutsideSize, 2, "3 x 3"},
        {"x = 3, y = 3\n3$A!", OutsideSize, 2, "3 x 3"},
        {"x = 3, y = 3\n99999999999999999999999o!", OutsideSize, 2, "3 x 3"},
        {"x = 3, y = 3\nbo$obo", NoEnd, 0, ""},
    };
    for (const auto& bad : cases) {
        const GollyPatternReading reading = ReadGollyPattern(bad.Text);
        // Has to stop the test on a text that was read after all, since std::get would throw on
        // the next line.
        ASSERT_TRUE(std::holds_alternative<GollyPatternFailure>(reading)) << bad.Text;
        const GollyPatternFailure& failure = std::get<GollyPatternFailure>(reading);
        EXPECT_EQ(failure.Problem, bad.Problem) << bad.Text;
        EXPECT_EQ(failure.Line, bad.Line) << bad.Text;
        EXPECT_EQ(failure.Text, bad.What) << bad.Text;
    }
}

TEST(GollyPatternTest, APlacedPatternWrapsAroundTheEdgesAndLeavesTheRestAlone) {
    const GollyPattern pattern = Read("x = 3, y = 2\nA.B$.A!");
    // The three places are the same one after wrapping: -2 and 98 both become column 48, -1 and
    // 199 both row 49.
    for (const Place at : {Place{48, 49}, Place{-2, -1}, Place{98, 199}}) {
        Board board;
        board.SetCurLayer(1);
        board.SetCell(1, 49, 49, CellRed); // under an empty cell of the pattern
        board.SetCell(1, 10, 10, CellPending);
        PlacePattern(pattern, at, board);
        EXPECT_EQ(board.Cell(1, 48, 49), CellBlue) << at.Column;
        EXPECT_EQ(board.Cell(1, 49, 49), CellRed) << at.Column;
        // The third column of the pattern is 48 + 2 = 50, which wraps to 0; its second row wraps
        // from 50 to 0 likewise.
        EXPECT_EQ(board.Cell(1, 0, 49), CellRed) << at.Column;
        EXPECT_EQ(board.Cell(1, 49, 0), CellBlue) << at.Column;
        EXPECT_EQ(board.Cell(1, 10, 10), CellPending) << at.Column;
        // Five cells live: three from the pattern and the two set beforehand.
        EXPECT_EQ(board.Count(1, CellEmpty), 2500 - 5) << at.Column;
        // The pattern goes into the current layer, here 1, and leaves layer 0 empty.
        EXPECT_EQ(board.Count(0, CellEmpty), 2500) << at.Column;
    }
}

} // namespace
} // namespace kelvoran
