// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "pictures/Pixels.h"
#include "pictures/Tiles.h"

#include <array>
#include <vector>

namespace kelvoran {

// Draws a whole layer into an image as tiles, a tile row at a time: every place gets the
// tile of its code, blank ones included, so the board's 500 x 500 pixels come out exactly as
// from black with a tile put on each living place.
void ComposeBoard(PixelImage& image, const Board::Layer& layer, const TileSources& tiles);

// Which tiles of the board picture's image differ from what the window shows, so that a
// refresh need repaint only those.
class ChangedTiles {
public:
    // Every tile: the picture was wiped or is shown for the first time.
    void All();
    // The picture now holds the tiles of `layer`.
    void Drawn(const Board::Layer& layer);
    // The picture now holds the tile of `code` at one place.
    void Drawn(std::int32_t column, std::int32_t row, CellCode code);

    // The pixels that changed, in the picture's drawing area: in each row of tiles, from its
    // first changed tile to its last.
    std::vector<PixelRect> Bands() const;
    // The smallest rectangle around them.
    PixelRect Area() const;
    // The same, and nothing from then on until the next change.
    PixelRect Take();

private:
    Board::Layer held_{}; // the codes whose tiles the image holds
    std::array<Board::RowBits, Board::BoardHeight> changed_{};
    bool all_ = true;
};

} // namespace kelvoran
