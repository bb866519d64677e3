#include "board/Board.h"

#include <cassert>

namespace kelvoran {

namespace {

// Wraps a coordinate that is at most one step outside 0 .. size - 1.
std::int32_t Wrap(std::int32_t value, std::int32_t size) {
    if (value < 0) {
        return value + size;
    }
    if (value > size - 1) {
        return value - size;
    }
    return value;
}

} // namespace

void Board::Clear() {
    *this = Board{};
}

void Board::SetCurLayer(std::int32_t layer) {
    assert(layer == 0 || layer == 1);
    curLayer_ = layer;
}

void Board::FillLayer(std::int32_t layer, CellCode code) {
    assert(code >= CellEmpty && code <= CellPending);
    Layer& bits = Bits(layer);
    bits.Blue.fill(code == CellBlue ? RowMask : 0);
    bits.Red.fill(code == CellRed ? RowMask : 0);
    bits.Pending.fill(code == CellPending ? RowMask : 0);
}

namespace {

// The set bits of every row. Processors of the last fifteen years count bits in one
// instruction, which the baseline x86-64 build may not assume: there the function is built
// twice and the loader picks the version the processor can run.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("popcnt", "default")))
#endif
std::int32_t
CountBits(const std::array<Board::RowBits, Board::BoardHeight>& rows) {
    std::int32_t count = 0;
    for (const Board::RowBits row : rows) {
        count += std::popcount(row);
    }
    return count;
}

} // namespace

std::int32_t Board::Count(std::int32_t layer, CellCode code) const {
    const Layer& bits = Bits(layer);
    switch (code) {
    case CellBlue:
        return CountBits(bits.Blue);
    case CellRed:
        return CountBits(bits.Red);
    case CellPending:
        return CountBits(bits.Pending);
    case CellEmpty:
        break;
    }
    std::array<RowBits, BoardHeight> taken;
    for (std::size_t row = 0; row < BoardHeight; ++row) {
        taken[row] = bits.Blue[row] | bits.Red[row] | bits.Pending[row];
    }
    return BoardWidth * BoardHeight - CountBits(taken);
}

std::array<Place, 8> Board::Neighbours(std::int32_t column, std::int32_t row) {
    assert(column >= 0 && column < BoardWidth);
    assert(row >= 0 && row < BoardHeight);
    const std::int32_t left = Wrap(column - 1, BoardWidth);
    const std::int32_t right = Wrap(column + 1, BoardWidth);
    const std::int32_t up = Wrap(row - 1, BoardHeight);
    const std::int32_t down = Wrap(row + 1, BoardHeight);
    return {{{left, up},
             {column, up},
             {right, up},
             {left, row},
             {right, row},
             {left, down},
             {column, down},
             {right, down}}};
}

} // namespace kelvoran
