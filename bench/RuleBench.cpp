// SPDX-License-Identifier: GPL-3.0-or-later
#include "Soup.h"
#include "board/GenerationRule.h"
#include "core/board/PerCellOracle.h"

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
