#include "cli/BoardImage.h"

namespace kelvoran {

BoardImage::BoardImage()
    : tiles_(GameTileSources()),
      image_(Board::BoardWidth * TileSize, Board::BoardHeight * TileSize, QImage::Format_RGB32) {
    ClearBoardPicture();
}

void BoardImage::ClearBoardPicture() {
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            tiles_.PutTile(image_, column, row, TileBlank);
        }
    }
}

void BoardImage::DrawGeneration(const Board& board, std::int32_t layer) {
    // The blank tile is the black the screen composes a generation on, so drawing every
    // place gives the picture the screen shows after a step.
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            DrawCell(column, row, board.Cell(layer, column, row));
        }
    }
}

void BoardImage::DrawCell(std::int32_t column, std::int32_t row, CellCode code) {
    tiles_.PutTile(image_, column, row, TileFor(code));
}

} // namespace kelvoran
