#include "board/Board.h"

#include <cassert>

namespace kelvoran {

namespace {

bool IsLayer(std::int32_t layer) {
    return layer == 0 || layer == 1;
}

bool IsCode(CellCode code) {
    return code >= CellEmpty && code <= CellPending;
}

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

std::size_t Board::Index(std::int32_t layer, std::int32_t column, std::int32_t row) {
    assert(IsLayer(layer));
    assert(column >= 0 && column < BoardWidth);
    assert(row >= 0 && row < BoardHeight);
    return (static_cast<std::size_t>(layer) * BoardHeight + static_cast<std::size_t>(row)) *
               BoardWidth +
           static_cast<std::size_t>(column);
}

CellCode Board::Cell(std::int32_t layer, std::int32_t column, std::int32_t row) const {
    return cells_[Index(layer, column, row)];
}

void Board::SetCell(std::int32_t layer, std::int32_t column, std::int32_t row, CellCode code) {
    assert(IsCode(code));
    cells_[Index(layer, column, row)] = code;
}

void Board::SetCurLayer(std::int32_t layer) {
    assert(IsLayer(layer));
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
