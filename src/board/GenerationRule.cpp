#include "board/GenerationRule.h"

#include <cassert>

namespace kelvoran {

// Each colour lives by Conway's rule on its own; a single enemy neighbour spoils survival,
// three enemy neighbours convert a cell, and blue is decided last, so it wins where both
// colours would act. Once the time limit has run out, red also spreads where it is crowded.
// The writes run in this order and the last one stands.
CellCode NextCellCode(CellCode cell, std::int32_t blue, std::int32_t red, bool late) {
    assert(cell == CellEmpty || cell == CellBlue || cell == CellRed);
    assert(blue >= 0 && red >= 0 && blue + red <= 8);

    CellCode next = CellEmpty;
    if (late && red >= 5) {
        next = CellRed;
    }
    if (red == 3) {
        next = (cell == CellRed && blue >= 1) ? CellEmpty : CellRed;
    } else if (red == 2 && blue == 0) {
        next = cell;
    }
    if (blue == 3) {
        next = (cell == CellBlue && red >= 1) ? CellEmpty : CellBlue;
    } else if (blue == 2 && red == 0) {
        next = cell;
    }
    return next;
}

void NextGeneration(Board& board, bool late) {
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
