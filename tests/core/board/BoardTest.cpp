// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board/Board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace kelvoran {
namespace {

// Checks the two-layer board at several levels: reading and writing single places, counting codes,
// filling, clearing and flipping layers, wrapping coordinates, listing neighbours, and testing
// whether the stored row words form valid codes. Expected results come from literal values or from
// slow loops through the single-place accessor, which serve as the reference for the whole-layer
// operations. The tests share no state, since each builds its own boards. Cells are addressed by
// an explicit layer number, so flipping changes which layer counts as current and not which one a
// test reads.
TEST(BoardTest, NewBoardHasBothLayersEmptyAndLayerZeroCurrent) {
    const Board board;
    EXPECT_EQ(board.CurLayer(), 0);
    EXPECT_EQ(board.OtherLayer(), 1);
    for (std::int32_t layer = 0; layer < Board::LayerCount; ++layer) {
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                ASSERT_EQ(board.Cell(layer, column, row), CellEmpty);
            }
        }
    }
}

TEST(BoardTest, EachPlaceOfEachLayerHoldsItsOwnCode) {
    Board board;
    // Write a distinct pattern into every place of both layers, then read it all back:
    // a mix-up of column and row, or of the layers, changes what comes back.
    const auto code = [](std::int32_t layer, std::int32_t column, std::int32_t row) {
        // The remainder keeps the result in 0 to 3. One step in layer, column or row shifts it by
        // 1, 2 or 3, so adjacent places always differ; column 1, row 0 of layer 0 gives 2, while
        // column 0, row 1 gives 3.
        return static_cast<CellCode>((layer + 2 * column + 3 * row) % 4);
    };
    for (std::int32_t layer = 0; layer < Board::LayerCount; ++layer) {
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                board.SetCell(layer, column, row, code(layer, column, row));
            }
        }
    }
    // Reading starts only after every write is done, so a write that disturbs a place filled
    // earlier shows up too.
    for (std::int32_t layer = 0; layer < Board::LayerCount; ++layer) {
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                ASSERT_EQ(board.Cell(layer, column, row), code(layer, column, row))
                    << layer << ", " << column << ", " << row;
            }
        }
    }
}

TEST(BoardTest, CountGivesThePlacesOfEachCodeFromEmptyToFull) {
    // Starts with one empty board; the loop below adds a full board for each other code, so both
    // extremes are covered whatever the random boards hold.
    std::vector<Board> boards(1);
    for (const CellCode code : {CellBlue, CellRed, CellPending}) {
        boards.emplace_back().FillLayer(1, code);
    }
    // The fixed seed gives the same boards on every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int i = 0; i < 200; ++i) {
        // Every density, with a random share of each code.
        const auto density = static_cast<std::uint32_t>(random() % 101);
        // The reference holds only until the next emplace_back, which may move the boards, so it
        // is taken anew in each round.
        Board& board = boards.emplace_back();
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                if (random() % 100 < density) {
                    board.SetCell(1, column, row, static_cast<CellCode>(1 + random() % 3));
                }
            }
        }
    }
    for (const Board& board : boards) {
        for (const CellCode code : {CellEmpty, CellBlue, CellRed, CellPending}) {
            std::int32_t places = 0;
            for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
                for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                    places += board.Cell(1, column, row) == code ? 1 : 0;
                }
            }
            ASSERT_EQ(board.Count(1, code), places) << "code " << code;
            // Layer 0 is never written here, so all 50 * 50 = 2500 of its places stay empty; a
            // count that read the wrong layer would differ.
            ASSERT_EQ(board.Count(0, code), code == CellEmpty ? 2500 : 0) << "code " << code;
        }
    }
}

TEST(BoardTest, ClearEmptiesBothLayersAndMakesLayerZeroCurrent) {
    Board board;
    board.FillLayer(0, CellRed);
    board.FillLayer(1, CellPending);
    // Makes layer 1 current first; otherwise layer 0 would be current already and Clear would have
    // nothing to reset there.
    board.FlipLayer();
    board.Clear();
    EXPECT_EQ(board, Board{});
}

TEST(BoardTest, FlipLayerSwapsCurrentAndOther) {
    Board board;
    board.FlipLayer();
    EXPECT_EQ(board.CurLayer(), 1);
    EXPECT_EQ(board.OtherLayer(), 0);
    board.FlipLayer();
    EXPECT_EQ(board.CurLayer(), 0);
    EXPECT_EQ(board.OtherLayer(), 1);
}

TEST(BoardTest, FillLayerLeavesTheOtherLayerAlone) {
    Board board;
    board.FillLayer(1, CellBlue);
    EXPECT_EQ(board.Cell(0, 17, 33), CellEmpty);
    EXPECT_EQ(board.Cell(1, 17, 33), CellBlue);
    EXPECT_EQ(board.Cell(1, 49, 49), CellBlue);
}

struct NeighbourCase {
    const char* name;
    Place place;
    // Row above, own row, row below, each from left to right by offset before wrapping. Arrays
    // compare element by element, so the order counts: right of column 49 comes 0, listed after
    // 49.
    std::array<Place, 8> neighbours;
};

class NeighboursTest : public testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighboursTest, WrapAroundBothEdges) {
    const NeighbourCase& c = GetParam();
    EXPECT_EQ(Board::Neighbours(c.place.Column, c.place.Row), c.neighbours);
}

// The name of each case becomes part of its test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, NeighboursTest,
    testing::Values(
        // Inside the board: no wrap.
        NeighbourCase{
            "Inside",
            {10, 20},
            {{{9, 19}, {10, 19}, {11, 19}, {9, 20}, {11, 20}, {9, 21}, {10, 21}, {11, 21}}}},
        // The top-right corner: the row above is row 49, the column to the right column 0.
        NeighbourCase{"TopRightCorner",
                      {49, 0},
                      {{{48, 49}, {49, 49}, {0, 49}, {48, 0}, {0, 0}, {48, 1}, {49, 1}, {0, 1}}}},
        // The top-left corner: both wraps at once.
        NeighbourCase{"TopLeftCorner",
                      {0, 0},
                      {{{49, 49}, {0, 49}, {1, 49}, {49, 0}, {1, 0}, {49, 1}, {0, 1}, {1, 1}}}},
        // The bottom-right corner.
        NeighbourCase{"BottomRightCorner",
                      {49, 49},
                      {{{48, 48}, {49, 48}, {0, 48}, {48, 49}, {0, 49}, {48, 0}, {49, 0}, {0, 0}}}},
        // The left edge, away from the corners.
        NeighbourCase{
            "LeftEdge",
            {0, 25},
            {{{49, 24}, {0, 24}, {1, 24}, {49, 25}, {1, 25}, {49, 26}, {0, 26}, {1, 26}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardTest, WrapBringsAnyColumnOrRowBackOntoTheBoard) {
    // Indexes are 64-bit so that sums beyond the 32-bit range can be wrapped; the cast before
    // subtracting 1 keeps that case from overflowing. Negative indexes count back from the far
    // edge: -51 leaves remainder -1, which becomes 49, while -50 must give 0 and not 50.
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {0, 0},        {49, 49},  {-1, 49},
        {50, 0},       {-50, 0},  {-51, 49},
        {100, 0},      {123, 23}, {std::int64_t{INT32_MIN} - 1, 1},
        {INT64_MAX, 7}};
    for (const auto& [index, wrapped] : cases) {
        EXPECT_EQ(Board::WrapColumn(index), wrapped) << index;
        EXPECT_EQ(Board::WrapRow(index), wrapped) << index;
    }
}

TEST(BoardTest, EveryPlaceHasEightDistinctNeighboursOtherThanItself) {
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            std::set<std::pair<std::int32_t, std::int32_t>> seen;
            for (const Place& n : Board::Neighbours(column, row)) {
                ASSERT_GE(n.Column, 0);
                ASSERT_LT(n.Column, Board::BoardWidth);
                ASSERT_GE(n.Row, 0);
                ASSERT_LT(n.Row, Board::BoardHeight);
                ASSERT_FALSE(n.Column == column && n.Row == row);
                // Each neighbour is one step away on both axes, counted around the torus.
                const auto distance = [](std::int32_t a, std::int32_t b, std::int32_t size) {
                    const std::int32_t d = std::abs(a - b);
                    // The shorter way round counts: columns 0 and 49 differ by 49, but 50 - 49 = 1
                    // makes them adjacent.
                    return std::min(d, size - d);
                };
                ASSERT_LE(distance(n.Column, column, Board::BoardWidth), 1);
                ASSERT_LE(distance(n.Row, row, Board::BoardHeight), 1);
                seen.insert({n.Column, n.Row});
            }
            // Only eight places other than the centre lie within one step on both axes, so eight
            // distinct ones are exactly the surrounding places.
            ASSERT_EQ(seen.size(), 8u) << column << ", " << row;
        }
    }
}

} // namespace
} // namespace kelvoran

namespace kelvoran {
namespace {

TEST(BoardTest, HoldsOnlyCellCodesUntilTheWordsOfARowOverlapOrRunPastTheBoard) {
    Board board;
    board.SetCell(1, 49, 49, CellPending);
    board.SetCell(0, 0, 0, CellRed);
    EXPECT_TRUE(board.HoldsOnlyCellCodes());

    // Each broken board starts as a copy of the valid one, so its single changed bit alone decides
    // the result.
    Board overlapping = board;
    overlapping.Bits(0).Blue[0] |= 1; // the place is red as well
    EXPECT_FALSE(overlapping.HoldsOnlyCellCodes());

    Board beyond = board;
    // Columns use bits 0 to 49, so bit 50 is the first beyond the board. The one has the row's own
    // type because shifting a 32-bit int that far is undefined.
    beyond.Bits(1).Red[7] |= Board::RowBits{1} << Board::BoardWidth;
    EXPECT_FALSE(beyond.HoldsOnlyCellCodes());
}

} // namespace
} // namespace kelvoran
