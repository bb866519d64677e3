#include "board/GenerationRule.h"

#include <benchmark/benchmark.h>

#include <random>

namespace kelvoran {
namespace {

// A soup of a third blue, a third red and a third empty places.
Board Soup() {
    Board board;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> code(CellEmpty, CellRed);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            board.SetCell(0, column, row, static_cast<CellCode>(code(random)));
        }
    }
    return board;
}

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
