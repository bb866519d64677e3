// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "pictures/BoardComposition.h"
#include "pictures/Pixels.h"
#include "pictures/Tiles.h"

#include <cstdint>
#include <vector>

namespace kelvoran {

// The board picture of the web page: the picture the player sees and the one a generation
// is composed in, drawn with the game's tiles exactly as the game screen draws them, with
// their pixels in the order a canvas takes them (red, green, blue, alpha bytes), and what
// changed since the page last took them.
class WebBoard {
public:
    static constexpr int Side = Board::BoardWidth * TileSize;
    static_assert(Board::BoardWidth == Board::BoardHeight);

    WebBoard();

    // Every place a blank tile.
    void Clear();
    // The generation in `layer`, composed off-screen and copied onto the picture in one piece.
    void DrawGeneration(const Board& board, std::int32_t layer);
    // One place gets the tile of `code`.
    void DrawCell(std::int32_t column, std::int32_t row, CellCode code);
    // What was drawn becomes the canvas's to take.
    void Refresh();

    // The canvas's pixels, Side x Side, four bytes each, row after row.
    const std::uint8_t* CanvasPixels() const;
    // The pixels refreshed since the last call, none when nothing was.
    PixelRect TakeRefreshed();
    // The whole picture as a canvas takes it, as it stands now.
    std::vector<std::uint8_t> CanvasCopy() const;

private:
    // Both pictures hold their pixels in the canvas's order, so the canvas takes the picture
    // the player sees as it is.
    TileSources tiles_;
    PixelImage picture_;     // what the player sees
    PixelImage composition_; // where a generation is put together
    ChangedTiles changed_;
    PixelRect refreshed_;
};

} // namespace kelvoran
