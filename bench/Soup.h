// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

#include <random>

namespace kelvoran {

// A soup of a third blue, a third red and a third empty places in the current layer.
inline Board Soup() {
    Board board;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> code(CellEmpty, CellRed);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            board.SetCell(board.CurLayer(), column, row, static_cast<CellCode>(code(random)));
        }
    }
    return board;
}

} // namespace kelvoran
