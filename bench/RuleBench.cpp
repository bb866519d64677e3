#include "Soup.h"
#include "board/GenerationRule.h"

#include <benchmark/benchmark.h>

namespace kelvoran {
namespace {

// The rule alone, one generation of the whole board per iteration. The per-cell rule does
// the same work whatever the board holds, so the soup may settle as it likes.
void BM_NextGeneration(benchmark::State& state) {
    Board board = Soup();
    for (auto _ : state) {
        NextGeneration(board, true);
        board.FlipLayer();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_NextGeneration);

} // namespace
} // namespace kelvoran
