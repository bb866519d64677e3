/*
 * These tests pin the tile pictures pixel by pixel, then check how they land on the board. The
 * plain tests compare generated images with colour tables or a parity rule and need no window. The
 * fixture-based ones open a fresh game screen for each test, draw through PutTile and read the
 * result back from the board picture's image. The last test drives the match instead and grabs the
 * widget, so it also covers the frame around the board.
 */
#include "screen/Tiles.h"

#include "PaintCounter.h"
#include "ScreenFixture.h"

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

// Gives the distance to the nearest edge, so 0 is the outermost ring. With side 10, pixel (3, 7)
// gives min(3, 7, 6, 2) = 2, and the largest result is 4, the last index of a five-colour table.
int Ring(int x, int y, int side) {
    return std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
}

TEST(TilesTest, BlueAndRedTilesAreNestedRings) {
    // Colours run from the edge inwards, because Ring is the index.
    const QColor blue[] = {
        {0, 0, 160}, {0, 0, 254}, {84, 84, 255}, {84, 255, 255}, {168, 255, 255}};
    const QColor red[] = {{160, 0, 0}, {254, 0, 0}, {255, 84, 84}, {255, 164, 0}, {255, 255, 111}};
    const QImage blueTile = BlueTilePicture();
    const QImage redTile = RedTilePicture();
    ASSERT_EQ(blueTile.size(), QSize(10, 10));
    ASSERT_EQ(redTile.size(), QSize(10, 10));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(blueTile.pixelColor(x, y), blue[Ring(x, y, 10)]) << x << "," << y;
            EXPECT_EQ(redTile.pixelColor(x, y), red[Ring(x, y, 10)]) << x << "," << y;
        }
    }
}

TEST(TilesTest, PendingTileIsAGreenCheckerboardBlackAtTheTopLeft) {
    const QImage tile = PendingTilePicture();
    ASSERT_EQ(tile.size(), QSize(10, 10));
    EXPECT_EQ(tile.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(tile.pixelColor(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(tile.pixelColor(0, 1), QColor(0, 255, 0));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(tile.pixelColor(x, y), (x + y) % 2 ? QColor(0, 255, 0) : QColor(0, 0, 0));
        }
    }
}

TEST(TilesTest, IconHasSixteenRingsFromDarkRedToPaleYellow) {
    // A side of 32 gives rings 0 to 15, so the table needs exactly sixteen entries.
    const QColor rings[] = {{96, 0, 0},     {127, 0, 0},    {160, 0, 0},     {192, 0, 0},
                            {224, 0, 0},    {254, 0, 0},    {255, 28, 28},   {255, 56, 56},
                            {255, 84, 84},  {255, 80, 0},   {255, 122, 0},   {255, 164, 0},
                            {255, 206, 16}, {255, 248, 64}, {255, 255, 111}, {255, 255, 160}};
    const QImage icon = WindowIconImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(icon.hasAlphaChannel() == false);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            EXPECT_EQ(icon.pixelColor(x, y), rings[Ring(x, y, 32)]) << x << "," << y;
        }
    }
}

TEST(TilesTest, CopyPixelsLeavesOutWhatFallsOutsideEitherImage) {
    QImage from(4, 4, QImage::Format_RGB32);
    from.fill(Qt::red);
    QImage to(6, 6, QImage::Format_RGB32);
    to.fill(Qt::black);
    // The 4 x 4 request overruns both images: from (2, 2) the source has 2 x 2 pixels left, and
    // from (4, 4) so has the target. Only x and y of 4 and 5 turn red.
    CopyPixels(from, QPoint(2, 2), to, QPoint(4, 4), QSize(4, 4));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool copied = x >= 4 && y >= 4;
            EXPECT_EQ(to.pixelColor(x, y), copied ? QColor(Qt::red) : QColor(Qt::black))
                << x << "," << y;
        }
    }
}

// The tiles on a real game screen, put into the board picture.
class PutTileTest : public GameScreenFixture {
protected:
    // A fatal failure inside Open makes the framework skip the test body, so bodies run only with
    // an exposed window.
    void SetUp() override { Open(); }

    // The 10 x 10 pixels of a place in the board picture's image.
    QImage PlaceImage(std::int32_t column, std::int32_t row) {
        // QImage::copy detaches the pixels, so later drawing does not change a picture already
        // taken. Place (17, 3) starts at pixel (170, 30).
        return screen->BoardPicture().Image().copy(column * 10, row * 10, 10, 10);
    }
};

TEST_F(PutTileTest, EachKindCopiesItsExactPixels) {
    // QImage equality also compares formats, so this must match the format of the board's image.
    QImage blank(10, 10, QImage::Format_RGB32);
    blank.fill(Qt::black);
    const std::pair<TileKind, QImage> kinds[] = {{TileBlue, BlueTilePicture()},
                                                 {TileRed, RedTilePicture()},
                                                 {TilePending, PendingTilePicture()},
                                                 {TileBlank, blank}};
    for (const auto& [kind, picture] : kinds) {
        // Two opposite corners of the board and one place inside it.
        for (const Place place : {Place{0, 0}, Place{49, 49}, Place{17, 3}}) {
            // Over another tile first: no trace of it may stay.
            screen->PutTile(screen->BoardPicture(), place.Column, place.Row,
                            kind == TileRed ? TileBlue : TileRed);
            screen->PutTile(screen->BoardPicture(), place.Column, place.Row, kind);
            EXPECT_EQ(PlaceImage(place.Column, place.Row), picture)
                << kind << " at " << place.Column << "," << place.Row;
        }
    }
}

TEST_F(PutTileTest, TilesMadeWithoutTheScreenAreTheScreensTiles) {
    const TileSources sources = GameTileSources();
    QImage image(500, 500, QImage::Format_RGB32);
    // White is in none of the tiles, so a pixel left unwritten shows up, even for the black blank
    // tile.
    image.fill(Qt::white);
    for (const TileKind kind : {TileBlue, TileRed, TilePending, TileBlank}) {
        screen->PutTile(screen->BoardPicture(), 7, 9, kind);
        sources.PutTile(image, 7, 9, kind);
        EXPECT_EQ(image.copy(70, 90, 10, 10), PlaceImage(7, 9)) << kind;
    }
}

TEST_F(PutTileTest, TouchesOnlyThePlacesPixels) {
    PictureBox& board = screen->BoardPicture();
    board.Image().fill(Qt::white);
    screen->PutTile(board, 49, 49, TileBlue);
    // This window holds the last place, which starts at 490, and its three neighbours.
    for (int y = 480; y < 500; ++y) {
        for (int x = 480; x < 500; ++x) {
            const bool inside = x >= 490 && y >= 490;
            EXPECT_EQ(board.Image().pixelColor(x, y) == QColor(Qt::white), !inside)
                << x << "," << y;
        }
    }
}

TEST_F(PutTileTest, ShowsNothingUntilTheBoardIsRefreshed) {
    PictureBox& board = screen->BoardPicture();
    // Paints still queued from opening the window must be delivered before counting starts, or
    // they would be counted below.
    QCoreApplication::processEvents();
    PaintCounter counter(board);

    screen->PutTile(board, 5, 5, TilePending);
    // An update queued by PutTile would be painted here, so a count of zero shows that none was
    // requested.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 0);

    board.Refresh();
    // No events are processed in between, so Refresh has to paint before it returns.
    EXPECT_EQ(counter.Paints, 1);
}

TEST_F(PutTileTest, StepDrawsTheWholeBoardFromTilesOnBlack) {
    // Put empties the layer first, so the fixture's sprinkled block is gone. The red square is
    // stable, while the row of three pending cells turns upright around (31, 20) and comes out
    // blue.
    Put({{{0, 0}, CellRed},
         {{1, 0}, CellRed},
         {{0, 1}, CellRed},
         {{1, 1}, CellRed},
         {{30, 20}, CellPending},
         {{31, 20}, CellPending},
         {{32, 20}, CellPending}});
    CurrentMatch().StepGeneration();

    const QImage shown = screen->BoardPicture().grab().toImage();

    // 50 places of 10 pixels plus a one-pixel frame on each side make 502; this holds at a device
    // pixel ratio of 1.
    ASSERT_EQ(shown.size(), QSize(502, 502));
    const QImage blue = BlueTilePicture();
    const QImage red = RedTilePicture();
    for (std::int32_t row = 0; row < 50; ++row) {
        for (std::int32_t column = 0; column < 50; ++column) {
            const bool isRed = column < 2 && row < 2;
            const bool isBlue = column == 31 && row >= 19 && row <= 21;
            for (int y = 0; y < 10; ++y) {
                for (int x = 0; x < 10; ++x) {
                    const QColor expected = isRed    ? red.pixelColor(x, y)
                                            : isBlue ? blue.pixelColor(x, y)
                                                     : QColor(Qt::black);
                    // The added 1 skips the frame: place (31, 20) starts at (311, 201). The
                    // assertion stops at the first wrong pixel instead of reporting up to 250,000.
                    ASSERT_EQ(shown.pixelColor(1 + column * 10 + x, 1 + row * 10 + y), expected)
                        << "place " << column << "," << row << " pixel " << x << "," << y;
                }
            }
        }
    }
}

} // namespace
} // namespace kelvoran
