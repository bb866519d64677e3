// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BoardComposition.h"

#include "core/board/RandomBoards.h"
#include "pictures/PictureTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Brought up to date from one layer to the next, the picture holds what a whole composition
// gives; after Forget, whatever it held, it is composed afresh.
TEST(BoardCompositionTest, KeptUpToDateItEqualsAWholeComposition) {
    std::mt19937 random(11);
    const TileSources tiles = GameTileSources();
    BoardComposition composition;
    PixelImage kept(500, 500, Rgb{255, 255, 255});
    for (int i = 0; i < 12; ++i) {
        if (i == 6) {
            kept.Fill(Rgb{255, 255, 255});
            composition.Forget();
        }
        const Board cells = RandomBoard(random, i % 2 == 0 ? 0.5 : 0.05);
        composition.Compose(kept, cells.Bits(0), tiles);
        PixelImage whole(500, 500);
        ComposeBoard(whole, cells.Bits(0), tiles);
        EXPECT_EQ(kept, whole) << "composition " << i;
    }
}

TEST(ChangedTilesTest, DrawnGivesTheTilesThatDifferFromWhatThePictureHeld) {
    ChangedTiles changed;
    Board::Layer first{};
    first.Blue[3] = 0b1100;
    first.Red[7] = 0b1;
    EXPECT_EQ(changed.Drawn(first)[3], 0b1100u);
    Board::Layer second = first;
    second.Blue[3] = 0b0100;  // one blue tile goes
    second.Red[7] = 0;        // the red one goes
    second.Pending[9] = 0b10; // a pending one comes
    const RowMask differ = changed.Drawn(second);
    EXPECT_EQ(differ[3], 0b1000u);
    EXPECT_EQ(differ[7], 0b1u);
    EXPECT_EQ(differ[9], 0b10u);
    EXPECT_EQ(changed.Drawn(second), RowMask{});
}

// Whether every changed tile lies in one of the pieces.
bool Covered(const RowMask& changed, const std::vector<PixelRect>& pieces) {
    for (std::size_t row = 0; row < changed.size(); ++row) {
        for (int column = 0; column < Board::BoardWidth; ++column) {
            if ((changed[row] >> column & 1) == 0) {
                continue;
            }
            const int x = column * TileSize;
            const int y = static_cast<int>(row) * TileSize;
            if (std::none_of(pieces.begin(), pieces.end(), [&](const PixelRect& piece) {
                    return x >= piece.Left && x < piece.Right() && y >= piece.Top &&
                           y < piece.Bottom();
                })) {
                return false;
            }
        }
    }
    return true;
}

int PixelsOf(const std::vector<PixelRect>& pieces) {
    int pixels = 0;
    for (const PixelRect& piece : pieces) {
        pixels += piece.Width * piece.Height;
    }
    return pixels;
}

// Changes far apart are refreshed each by itself, not by one rectangle over the board
// between them.
TEST(ChangedTilesTest, PiecesLieAroundChangesFarApart) {
    ChangedTiles changed;
    changed.TakePieces();
    Board::Layer corners{};
    corners.Blue[1] = 0b1110;         // a line of three near the top left
    corners.Red[47] = 0b111ull << 46; // and one near the bottom right
    changed.Drawn(corners);
    changed.Drawn(25, 0, CellPending); // a press at the top, between them
    const std::vector<PixelRect> pieces = changed.TakePieces();
    EXPECT_EQ(pieces.size(), 3u);
    EXPECT_EQ(PixelsOf(pieces), 7 * TileSize * TileSize);
    EXPECT_TRUE(changed.TakePieces().empty());
}

// A board that changes all over is refreshed as a few large rectangles; whatever changes,
// every changed tile is in one.
TEST(ChangedTilesTest, PiecesCoverEveryChangedTileAndAreFewWhereMuchChanges) {
    Board::Layer across{};
    Board::Layer down{};
    // Blinkers four places apart, as they are and a generation later.
    for (int row = 1; row < 48; row += 4) {
        for (int column = 0; column < 48; column += 4) {
            across.Red[static_cast<std::size_t>(row)] |= Board::RowBits{0b111} << column;
            for (int r = row - 1; r <= row + 1; ++r) {
                down.Red[static_cast<std::size_t>(r)] |= Board::RowBits{0b010} << column;
            }
        }
    }
    ChangedTiles changed;
    changed.Drawn(across);
    changed.TakePieces();
    const RowMask differ = changed.Drawn(down);
    const std::vector<PixelRect> pieces = changed.TakePieces();
    EXPECT_TRUE(Covered(differ, pieces));
    EXPECT_LE(pieces.size(), 12u);
    EXPECT_LT(PixelsOf(pieces), 470 * 470); // less than the rectangle around them all

    std::mt19937 random(3);
    for (const double density : {0.01, 0.1, 0.3}) {
        const Board before = RandomBoard(random, density);
        const Board after = RandomBoard(random, density);
        changed.Drawn(before.Bits(0));
        changed.TakePieces();
        const RowMask changes = changed.Drawn(after.Bits(0));
        EXPECT_TRUE(Covered(changes, changed.TakePieces())) << "density " << density;
    }
}

} // namespace
} // namespace kelvoran
