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

std::int32_t Board::Count(std::int32_t layer, CellCode code) const {
    const Layer& bits = Bits(layer);
    std::int32_t count = 0;
    for (std::int32_t row = 0; row < BoardHeight; ++row) {
        const auto r = static_cast<std::size_t>(row);
        switch (code) {
        case CellBlue:
            count += std::popcount(bits.Blue[r]);
            break;
        case CellRed:
            count += std::popcount(bits.Red[r]);
            break;
        case CellPending:
            count += std::popcount(bits.Pending[r]);
            break;
        case CellEmpty:
            count += BoardWidth - std::popcount(bits.Blue[r] | bits.Red[r] | bits.Pending[r]);
            break;
        }
    }
    return count;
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
