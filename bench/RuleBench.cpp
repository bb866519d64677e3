// SPDX-License-Identifier: GPL-3.0-or-later
#include "Soup.h"
#include "core/board/GenerationRule.h"
#include "core/board/PerCellOracle.h"
#include "core/board/RowLoops.h"

#include <benchmark/benchmark.h>

namespace kelvoran {
namespace {

// The rule alone, one generation of the whole board per iteration. Both the engine and the
// per-cell rule do the same work whatever the board holds, so the soup may settle as it
// likes.
void BM_NextGeneration(benchmark::State& state) {
    Board board = Soup();
    for (auto _ : state) {
        NextGeneration(board, true);
        board.FlipLayer();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_NextGeneration);

// What no rule can do without: the current layer's words read once and the next layer's
// written once, as the rule reads and writes them (pending cells turned blue in place, the
// next generation's three words of each row), with nothing worked out in between. The rule
// above, beside it, is what working the cells out costs. Like the rule, it is built for AVX2
// and without, and called through the choice made at start-up, never inlined.
KELVORAN_ROW_LOOPS void LoadAndStoreOnly(Board& board) {
    Board::Layer& current = board.Bits(board.CurLayer());
    Board::Layer& next = board.Bits(board.OtherLayer());
    // The two layers never overlap: said so, the loop takes as many rows at once as the
    // rule's loops do.
    Board::RowBits* __restrict blue = current.Blue.data();
    Board::RowBits* __restrict pending = current.Pending.data();
    const Board::RowBits* __restrict red = current.Red.data();
    Board::RowBits* __restrict nextBlue = next.Blue.data();
    Board::RowBits* __restrict nextRed = next.Red.data();
    Board::RowBits* __restrict nextPending = next.Pending.data();
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        const Board::RowBits promoted = blue[row] | pending[row];
        blue[row] = promoted;
        pending[row] = 0;
        nextBlue[row] = promoted;
        nextRed[row] = red[row];
        nextPending[row] = 0;
    }
}

void BM_LoadAndStoreOnly(benchmark::State& state) {
    Board board = Soup();
    for (auto _ : state) {
        LoadAndStoreOnly(board);
        board.FlipLayer();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_LoadAndStoreOnly);

// The plain per-cell rule that the tests hold the engine to, for comparison.
void BM_PerCellNextGeneration(benchmark::State& state) {
    Board board = Soup();
    for (auto _ : state) {
        PerCellNextGeneration(board, true);
        board.FlipLayer();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_PerCellNextGeneration);

} // namespace
} // namespace kelvoran
