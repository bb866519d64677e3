// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Tiles.h"

#include "pictures/PictureTesting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvoran {
namespace {

// Gives the distance in pixels to the nearest edge, so 0 is the outermost ring. With side 10,
// pixel (3, 8) gives min(3, 8, 6, 1) = 1. Inside the picture the result runs from 0 to side / 2 -
// 1 for an even side: 0 to 4 for a tile, 0 to 15 for the icon. The colour tables below are indexed
// with it directly, so they need that many entries, outermost first.
int Ring(int x, int y, int side) {
    return std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
}

TEST(TilesTest, BlueAndRedTilesAreNestedRings) {
    const Rgb blue[] = {{0, 0, 160}, {0, 0, 254}, {84, 84, 255}, {84, 255, 255}, {168, 255, 255}};
    const Rgb red[] = {{160, 0, 0}, {254, 0, 0}, {255, 84, 84}, {255, 164, 0}, {255, 255, 111}};
    const PixelImage blueTile = BlueTilePicture();
    const PixelImage redTile = RedTilePicture();
    // The sizes are asserted, not just expected, because the loops below read all 10 x 10 pixels.
    ASSERT_EQ(blueTile.Rect(), (PixelRect{0, 0, 10, 10}));
    ASSERT_EQ(redTile.Rect(), (PixelRect{0, 0, 10, 10}));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(blueTile.At(x, y), PixelOf(blue[Ring(x, y, 10)])) << x << "," << y;
            EXPECT_EQ(redTile.At(x, y), PixelOf(red[Ring(x, y, 10)])) << x << "," << y;
        }
    }
}

TEST(TilesTest, PendingTileIsAGreenCheckerboardBlackAtTheTopLeft) {
    const PixelImage tile = PendingTilePicture();
    ASSERT_EQ(tile.Rect(), (PixelRect{0, 0, 10, 10}));
    // These three pixels fix which colour comes first; a board with the colours swapped would
    // still alternate. The loop then extends the rule: green where x + y is odd, as at (3, 4),
    // black where it is even.
    EXPECT_EQ(RgbOf(tile.At(0, 0)), (Rgb{0, 0, 0}));
    EXPECT_EQ(RgbOf(tile.At(1, 0)), (Rgb{0, 255, 0}));
    EXPECT_EQ(RgbOf(tile.At(0, 1)), (Rgb{0, 255, 0}));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(RgbOf(tile.At(x, y)), ((x + y) % 2 ? Rgb{0, 255, 0} : Rgb{0, 0, 0}));
        }
    }
}

TEST(TilesTest, IconHasSixteenRingsFromDarkRedToPaleYellow) {
    const Rgb rings[] = {{96, 0, 0},     {127, 0, 0},    {160, 0, 0},     {192, 0, 0},
                         {224, 0, 0},    {254, 0, 0},    {255, 28, 28},   {255, 56, 56},
                         {255, 84, 84},  {255, 80, 0},   {255, 122, 0},   {255, 164, 0},
                         {255, 206, 16}, {255, 248, 64}, {255, 255, 111}, {255, 255, 160}};
    const PixelImage icon = WindowIconImage();
    ASSERT_EQ(icon.Rect(), (PixelRect{0, 0, 32, 32}));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Every pixel opaque, of its ring's colour.
            EXPECT_EQ(icon.At(x, y), PixelOf(rings[Ring(x, y, 32)])) << x << "," << y;
        }
    }
}

TEST(TilesTest, CopyPixelsLeavesOutWhatFallsOutsideEitherImage) {
    constexpr Rgb Red{255, 0, 0};
    const PixelImage from(4, 4, Red);
    // Each case copies a 4 x 4 block from `source` in `from` to `target` in a black 6 x 6.
    const struct {
        PixelPoint Source;
        PixelPoint Target;
        // Clipping one side moves the other with it. A source starting at column -1 loses its
        // first column, so the copy begins at target column 1 and is 3 wide. A target at (-2, -1)
        // loses two columns and one row, leaving 2 x 3. An empty rectangle contains no pixel, so
        // the whole target must stay black.
        PixelRect Copied; // what turns red
    } cases[] = {
        {{2, 2}, {4, 4}, {4, 4, 2, 2}},   // off both pictures' far edges
        {{0, 0}, {-2, -1}, {0, 0, 2, 3}}, // off the target's near edges
        {{-1, 0}, {0, 0}, {1, 0, 3, 4}},  // off the source's near edge
        {{0, 0}, {6, 0}, {}},             // wholly outside the target
    };
    for (const auto& c : cases) {
        // A fresh target for each case, so red from an earlier copy cannot pass for this one's.
        PixelImage to(6, 6);
        CopyPixels(from, c.Source, to, c.Target, 4, 4);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool copied = x >= c.Copied.Left && x < c.Copied.Right() &&
                                    y >= c.Copied.Top && y < c.Copied.Bottom();
                EXPECT_EQ(RgbOf(to.At(x, y)), copied ? Red : Black)
                    << x << "," << y << " copying from " << c.Source.X << "," << c.Source.Y
                    << " to " << c.Target.X << "," << c.Target.Y;
            }
        }
    }
}

TEST(TilesTest, EachKindPutsItsExactPixelsOverWhateverWasThere) {
    const TileSources sources = GameTileSources();
    const struct {
        TileKind Kind;
        PixelImage Picture;
    } kinds[] = {{TileBlue, BlueTilePicture()},
                 {TileRed, RedTilePicture()},
                 {TilePending, PendingTilePicture()},
                 {TileBlank, PixelImage(10, 10)}};
    for (const auto& [kind, picture] : kinds) {
        // The first and last places on the board, and one whose column and row differ, so that
        // swapping the two would show.
        for (const Place place : {Place{0, 0}, Place{49, 49}, Place{17, 3}}) {
            PixelImage board(500, 500, Rgb{255, 255, 255});
            // A different kind goes down first: red, or blue when red itself is being tested. Any
            // pixel the second tile failed to overwrite would then show in the comparison.
            sources.PutTile(board, place.Column, place.Row, kind == TileRed ? TileBlue : TileRed);
            sources.PutTile(board, place.Column, place.Row, kind);
            PixelImage tile(10, 10);
            CopyPixels(board, {place.Column * 10, place.Row * 10}, tile, {0, 0}, 10, 10);
            EXPECT_EQ(tile, picture) << kind << " at " << place.Column << "," << place.Row;
            // Nothing beside the place is touched.
            PixelImage rest = board;
            // Painting the place white again should give back the all-white board; a pixel changed
            // anywhere else stays visible in the comparison.
            CopyPixels(PixelImage(10, 10, Rgb{255, 255, 255}), {0, 0}, rest,
                       {place.Column * 10, place.Row * 10}, 10, 10);
            EXPECT_EQ(rest, PixelImage(500, 500, Rgb{255, 255, 255}));
        }
    }
}

TEST(TilesTest, EachCellCodeHasItsTile) {
    EXPECT_EQ(TileFor(CellEmpty), TileBlank);
    EXPECT_EQ(TileFor(CellBlue), TileBlue);
    EXPECT_EQ(TileFor(CellRed), TileRed);
    EXPECT_EQ(TileFor(CellPending), TilePending);
}

} // namespace
} // namespace kelvoran
