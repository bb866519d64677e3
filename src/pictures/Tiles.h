// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "pictures/Pixels.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kelvoran {

// What a place of the board is drawn with, 10 x 10 pixels each.
enum TileKind { TileBlue, TileRed, TilePending, TileBlank };

inline constexpr int TileSize = 10;

// The blue and red tiles are nested square rings, from the outer edge to the 2 x 2 centre.
inline constexpr std::array<Rgb, 5> BlueTileRings{
    {{0, 0, 160}, {0, 0, 254}, {84, 84, 255}, {84, 255, 255}, {168, 255, 255}}};
inline constexpr std::array<Rgb, 5> RedTileRings{
    {{160, 0, 0}, {254, 0, 0}, {255, 84, 84}, {255, 164, 0}, {255, 255, 111}}};
// The pending tile is a one-pixel checkerboard of green and black, black at the top left.
inline constexpr Rgb PendingGreen{0, 255, 0};

// The window icon: 32 x 32 pixels in sixteen rings, from the outside in.
inline constexpr std::array<Rgb, 16> IconRings{{{96, 0, 0},
                                                {127, 0, 0},
                                                {160, 0, 0},
                                                {192, 0, 0},
                                                {224, 0, 0},
                                                {254, 0, 0},
                                                {255, 28, 28},
                                                {255, 56, 56},
                                                {255, 84, 84},
                                                {255, 80, 0},
                                                {255, 122, 0},
                                                {255, 164, 0},
                                                {255, 206, 16},
                                                {255, 248, 64},
                                                {255, 255, 111},
                                                {255, 255, 160}}};

// A square of `rings.size() * 2` pixels whose ring k is the set of pixels k pixels in from
// its nearest edge.
template <std::size_t N>
PixelImage RingImage(const std::array<Rgb, N>& rings) {
    const int side = static_cast<int>(2 * N);
    PixelImage image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int ring = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
            image.Set(x, y, PixelOf(rings[static_cast<std::size_t>(ring)]));
        }
    }
    return image;
}

// The 10 x 10 pictures of the three tile sources.
PixelImage BlueTilePicture();
PixelImage RedTilePicture();
PixelImage PendingTilePicture();
// The window icon of both screens, 32 x 32.
PixelImage WindowIconImage();

// The three pictures the tiles are taken from, and the one drawing primitive of the board.
// Nothing ever draws on the sources, so their pixels are taken once.
class TileSources {
public:
    TileSources(PixelImage blue, PixelImage red, PixelImage green);

    // Copies the tile's 10 x 10 pixels into a picture at the place's pixels.
    void PutTile(PixelImage& picture, std::int32_t column, std::int32_t row, TileKind kind) const;

    // Where a kind's 10 x 10 pixels are: a source picture and the block's top-left corner.
    struct Block {
        const PixelImage* Source;
        PixelPoint TopLeft;
    };
    Block BlockOf(TileKind kind) const;

private:
    PixelImage blue_;
    PixelImage red_;
    PixelImage green_;
};

// A source picture as the game screen holds it: the tile picture at the top left of a black
// picture with room for the blank tile beside it.
PixelImage TileSourcePicture(const PixelImage& tile);

// The sources as the game screen holds them, made without it.
TileSources GameTileSources();

// The tile a cell code is drawn with.
TileKind TileFor(CellCode code);

} // namespace kelvoran
