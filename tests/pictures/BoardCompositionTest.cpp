// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BoardComposition.h"

#include "core/board/RandomBoards.h"
#include "pictures/PictureTesting.h"

#include <gtest/gtest.h>

#include <random>

namespace kelvoran {
namespace {

// The board composed a tile row at a time gives the same pixels as black with a tile put
// on every living place, whatever the picture held before.
TEST(BoardCompositionTest, ComposedBoardEqualsTilesPutOnBlack) {
    std::mt19937 random(5);
    const TileSources tiles = GameTileSources();
    for (const double density : {0.0, 0.1, 0.5, 1.0}) {
        const Board cells = RandomBoard(random, density);
        PixelImage expected(500, 500);
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                const CellCode code = cells.Cell(0, column, row);
                if (code != CellEmpty) {
                    tiles.PutTile(expected, column, row, TileFor(code));
                }
            }
        }
        PixelImage composed(500, 500, Rgb{255, 255, 255});
        ComposeBoard(composed, cells.Bits(0), tiles);
        EXPECT_EQ(composed, expected) << "density " << density;
    }
}

TEST(ChangedTilesTest, BandsRunFromTheFirstToTheLastChangedTileOfEachRow) {
    ChangedTiles changed;
    EXPECT_EQ(changed.Take(), (PixelRect{0, 0, 500, 500})); // nothing shown yet
    EXPECT_TRUE(changed.Take().Empty());

    Board::Layer layer{};
    layer.Blue[3] = (Board::RowBits{1} << 4) | (Board::RowBits{1} << 9);
    changed.Drawn(layer);
    changed.Drawn(20, 7, CellPending);
    const std::vector<PixelRect> bands = changed.Bands();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0], (PixelRect{40, 30, 60, 10}));
    EXPECT_EQ(bands[1], (PixelRect{200, 70, 10, 10}));
    EXPECT_EQ(changed.Take(), (PixelRect{40, 30, 170, 50}));

    Board::Layer same = layer; // the tiles the picture already holds: nothing to repaint
    same.Pending[7] = Board::RowBits{1} << 20;
    changed.Drawn(same);
    EXPECT_TRUE(changed.Take().Empty());
}

} // namespace
} // namespace kelvoran
