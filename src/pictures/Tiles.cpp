// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Tiles.h"

#include <cassert>
#include <utility>

namespace kelvoran {

// Builds the tile and icon pictures from colour tables and copies tiles onto a board picture.
// GameTileSources widens each tile picture through TileSourcePicture and hands the three to
// TileSources, where PutTile asks BlockOf for a kind's block and copies it to its place. BlockOf
// counts on that widening, since it reads the blank tile from the right half of the blue source.
PixelImage BlueTilePicture() {
    return RingImage(BlueTileRings);
}

PixelImage RedTilePicture() {
    return RingImage(RedTileRings);
}

PixelImage PendingTilePicture() {
    PixelImage image(TileSize, TileSize);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            // As TileSize is even, the checkerboard runs on unbroken across neighbouring pending
            // tiles: 9, 0 is green and the next tile begins black.
            image.Set(x, y, PixelOf((x + y) % 2 == 1 ? PendingGreen : Black));
        }
    }
    return image;
}

PixelImage WindowIconImage() {
    return RingImage(IconRings);
}

TileSources::TileSources(PixelImage blue, PixelImage red, PixelImage green)
    : blue_(std::move(blue)), red_(std::move(red)), green_(std::move(green)) {}

PixelImage TileSourcePicture(const PixelImage& tile) {
    PixelImage picture(2 * TileSize, TileSize);
    CopyPixels(tile, {0, 0}, picture, {0, 0}, tile.Width(), tile.Height());
    return picture;
}

TileSources GameTileSources() {
    return {TileSourcePicture(BlueTilePicture()), TileSourcePicture(RedTilePicture()),
            TileSourcePicture(PendingTilePicture())};
}

void TileSources::PutTile(PixelImage& picture, std::int32_t column, std::int32_t row,
                          TileKind kind) const {
    assert(column >= 0 && column < Board::BoardWidth && row >= 0 && row < Board::BoardHeight);
    const Block block = BlockOf(kind);
    // Place 3, 2 lands at pixel 30, 20.
    CopyPixels(*block.Source, block.TopLeft, picture, {column * TileSize, row * TileSize}, TileSize,
               TileSize);
}

// The block points into this object's own pictures, so it must not outlive the TileSources.
TileSources::Block TileSources::BlockOf(TileKind kind) const {
    // Each kind is a 10 x 10 block of a source picture; the blank one lies beside the blue
    // tile, on the source's black background.
    switch (kind) {
    case TileBlue:
        return {&blue_, {0, 0}};
    case TileRed:
        return {&red_, {0, 0}};
    case TilePending:
        return {&green_, {0, 0}};
    case TileBlank:
        return {&blue_, {TileSize, 0}};
    }
    // With asserts compiled out, a value outside the enumerators falls back to the blank tile.
    assert(false && "a tile kind without a source");
    return {&blue_, {TileSize, 0}};
}

TileKind TileFor(CellCode code) {
    switch (code) {
    case CellEmpty:
        return TileBlank;
    case CellBlue:
        return TileBlue;
    case CellRed:
        return TileRed;
    case CellPending:
        return TilePending;
    }
    assert(false && "a cell code without a tile");
    return TileBlank;
}

} // namespace kelvoran
