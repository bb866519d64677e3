// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/GenerationRule.h"

namespace kelvoran {

// The generation rule as plainly as it can be written: place by place, counting the eight
// wrapped neighbours one by one and asking NextCellCode. The word-parallel engine must give
// exactly what this gives.
inline void PerCellNextGeneration(Board& board, bool late) {
    const std::int32_t current = board.CurLayer();
    const std::int32_t next = board.OtherLayer();

    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            if (board.Cell(current, column, row) == CellPending) {
                board.SetCell(current, column, row, CellBlue);
            }
        }
    }

    board.FillLayer(next, CellEmpty);

    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            std::int32_t blue = 0;
            std::int32_t red = 0;
            for (const Place& neighbour : Board::Neighbours(column, row)) {
                const CellCode code = board.Cell(current, neighbour.Column, neighbour.Row);
                blue += code == CellBlue ? 1 : 0;
                red += code == CellRed ? 1 : 0;
            }
            board.SetCell(next, column, row,
                          NextCellCode(board.Cell(current, column, row), blue, red, late));
        }
    }
}

} // namespace kelvoran
