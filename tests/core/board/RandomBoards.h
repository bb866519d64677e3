// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

#include <random>

namespace kelvoran {

// A board whose layer 0 holds a living cell, blue, red or pending alike, at each place with
// the chance `density`.
inline Board RandomBoard(std::mt19937& random, double density) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Board board;
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            if (unit(random) < density) {
                board.SetCell(0, column, row, static_cast<CellCode>(1 + random() % 3));
            }
        }
    }
    return board;
}

} // namespace kelvoran
