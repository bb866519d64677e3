// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board/GenerationRule.h"

#include "core/board/PerCellOracle.h"

#include <gtest/gtest.h>

#include <random>

namespace kelvoran {
namespace {

// A board of random density and colour mix, pending cells included, in a random current
// layer, with leftovers in the other layer that the step must wipe.
Board RandomBoard(std::mt19937_64& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double density = unit(random);
    const double blueShare = unit(random);
    const double pendingShare = unit(random) * 0.5;
    Board board;
    board.SetCurLayer(static_cast<std::int32_t>(random() % 2));
    for (std::int32_t layer = 0; layer < Board::LayerCount; ++layer) {
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                if (unit(random) >= density) {
                    continue;
                }
                CellCode code = CellRed;
                if (unit(random) < blueShare) {
                    code = unit(random) < pendingShare ? CellPending : CellBlue;
                }
                board.SetCell(layer, column, row, code);
            }
        }
    }
    return board;
}

class EngineAgreesWithThePerCellRule : public testing::TestWithParam<int> {};

// Ten shards of 10,000 boards each, so that they run side by side. Under the sanitizers, which
// look for faults of memory and arithmetic rather than for a wrong cell, the first thousand
// of each shard do: the plain build holds the engine to all of them.
#ifdef KELVORAN_SANITIZED
constexpr int BoardsAShard = 1000;
#else
constexpr int BoardsAShard = 10000;
#endif

TEST_P(EngineAgreesWithThePerCellRule, OnRandomBoards) {
    std::mt19937_64 random(static_cast<std::uint64_t>(GetParam()) * 7919 + 1);
    for (int i = 0; i < BoardsAShard; ++i) {
        const Board start = RandomBoard(random);
        const bool late = random() % 2 == 0;
        Board engine = start;
        Board oracle = start;
        NextGeneration(engine, late);
        PerCellNextGeneration(oracle, late);
        ASSERT_EQ(engine, oracle) << "board " << i << " of shard " << GetParam()
                                  << (late ? ", late" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EngineAgreesWithThePerCellRule, testing::Range(0, 10),
                         [](const auto& info) { return "Shard" + std::to_string(info.param); });

// Boards that stress the edges: whole rows and columns, the corners, a full board.
TEST(EngineTest, AgreesOnFullRowsColumnsAndBoards) {
    std::vector<Board> boards;
    for (const CellCode code : {CellBlue, CellRed, CellPending}) {
        Board full;
        full.FillLayer(0, code);
        boards.push_back(full);
        for (const std::int32_t line : {0, 1, 48, 49}) {
            Board row;
            Board column;
            for (std::int32_t i = 0; i < 50; ++i) {
                row.SetCell(0, i, line, code);
                column.SetCell(0, line, i, code);
            }
            boards.push_back(row);
            boards.push_back(column);
        }
    }
    Board corners;
    for (const auto& [c, r] : {std::pair{0, 0}, {49, 0}, {0, 49}, {49, 49}, {1, 0}, {0, 1}}) {
        corners.SetCell(0, c, r, CellRed);
    }
    boards.push_back(corners);
    for (const Board& start : boards) {
        for (const bool late : {false, true}) {
            Board engine = start;
            Board oracle = start;
            NextGeneration(engine, late);
            PerCellNextGeneration(oracle, late);
            EXPECT_EQ(engine, oracle);
        }
    }
}

} // namespace
} // namespace kelvoran
