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
    for (std::int32_t row = 0; row < BoardHeight; ++row) {
        for (std::int32_t column = 0; column < BoardWidth; ++column) {
            SetCell(layer, column, row, code);
        }
    }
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
