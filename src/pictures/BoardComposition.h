// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/board/RowMasks.h"
#include "pictures/Pixels.h"
#include "pictures/Tiles.h"

#include <array>
#include <optional>
#include <vector>

namespace kelvoran {

// Draws a whole layer into an image as tiles, a tile row at a time: every place gets the
// tile of its code, blank ones included, so the board's 500 x 500 pixels come out exactly as
// from black with a tile put on each living place.
void ComposeBoard(PixelImage& image, const Board::Layer& layer, const TileSources& tiles);

// A picture that holds a whole layer as ComposeBoard draws it, kept up to date from one layer
// to the next: only the tiles whose code changed are drawn again.
class BoardComposition {
public:
    // Brings the picture to `layer`: every tile the first time and after Forget, only those
    // that changed since the last composition otherwise.
    void Compose(PixelImage& image, const Board::Layer& layer, const TileSources& tiles);
    // The picture no longer holds what was composed into it.
    void Forget() { held_.reset(); }

private:
    std::optional<Board::Layer> held_; // the codes whose tiles the picture holds
};

// Which tiles of the board picture's image differ from what the window shows, so that a
// refresh need paint and send to the display only those.
class ChangedTiles {
public:
    // Every tile: the picture was wiped or is shown for the first time.
    void All();
    // The picture now holds the tiles of `layer`; gives the tiles that differ from those it
    // held before, which are the ones to bring into it.
    RowMask Drawn(const Board::Layer& layer);
    // The picture now holds the tile of `code` at one place.
    void Drawn(std::int32_t column, std::int32_t row, CellCode code);

    // The pixels that changed, in the picture's drawing area: in each row of tiles, from its
    // first changed tile to its last.
    std::vector<PixelRect> Bands() const;
    // The smallest rectangle around them.
    PixelRect Area() const;
    // The same, and nothing from then on until the next change.
    PixelRect Take();
    // A few rectangles that together cover every changed tile and little else (see Pieces
    // in the source), and nothing from then on until the next change.
    std::vector<PixelRect> TakePieces();

private:
    std::vector<PixelRect> Pieces() const;

    Board::Layer held_{}; // the codes whose tiles the image holds
    RowMask changed_{};
    bool all_ = true;
};

// The tiles of `which` in rows of the board, as pixels: each run of tiles side by side in a row
// is one rectangle, rows in order and runs left to right.
std::vector<PixelRect> TileRuns(const RowMask& which);

} // namespace kelvoran
