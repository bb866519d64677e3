// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BoardPicture.h"

namespace kelvoran {

BoardPicture::BoardPicture()
    : tiles_(GameTileSources()),
      image_(Board::BoardWidth * TileSize, Board::BoardHeight * TileSize) {
    ClearBoardPicture();
}

void BoardPicture::ClearBoardPicture() {
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            tiles_.PutTile(image_, column, row, TileBlank);
        }
    }
}

void BoardPicture::DrawGeneration(const Board& board, std::int32_t layer) {
    // The blank tile is the black the screen composes a generation on, so drawing every
    // place gives the picture the screen shows after a step.
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            DrawCell(column, row, board.Cell(layer, column, row));
        }
    }
}

void BoardPicture::DrawCell(std::int32_t column, std::int32_t row, CellCode code) {
    tiles_.PutTile(image_, column, row, TileFor(code));
}

} // namespace kelvoran
