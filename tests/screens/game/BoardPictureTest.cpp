// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BoardComposition.h"
#include "pictures/Tiles.h"

#include "core/board/RandomBoards.h"
#include "screens/PaintCounter.h"
#include "screens/QtPictures.h"
#include "screens/ScreenFixture.h"
#include "screens/widgets/QtPixels.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

// The board picture of a real game screen: its tiles, and a generation composed and shown.

namespace kelvoran {
namespace {

// The tiles on a real game screen, put into the board picture.
// Whether two board pictures hold the same pixels at one place.
bool SameTile(const PixelImage& a, const PixelImage& b, int column, int row) {
    for (int y = row * 10; y < row * 10 + 10; ++y) {
        for (int x = column * 10; x < column * 10 + 10; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return false;
            }
        }
    }
    return true;
}

class PutTileTest : public GameScreenFixture {
protected:
    void SetUp() override { Open(); }

    // The 10 x 10 pixels of a place in the board picture's image.
    PixelImage PlaceImage(std::int32_t column, std::int32_t row) {
        return PixelsOf(screen->BoardPicture().Image().copy(column * 10, row * 10, 10, 10));
    }
};

TEST_F(PutTileTest, EachKindCopiesItsExactPixels) {
    const std::pair<TileKind, PixelImage> kinds[] = {{TileBlue, BlueTilePicture()},
                                                     {TileRed, RedTilePicture()},
                                                     {TilePending, PendingTilePicture()},
                                                     {TileBlank, PixelImage(10, 10)}};
    for (const auto& [kind, picture] : kinds) {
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
    PixelImage image(500, 500, Rgb{255, 255, 255});
    for (const TileKind kind : {TileBlue, TileRed, TilePending, TileBlank}) {
        screen->PutTile(screen->BoardPicture(), 7, 9, kind);
        sources.PutTile(image, 7, 9, kind);
        EXPECT_EQ(PixelsOf(ToQImage(image).copy(70, 90, 10, 10)), PlaceImage(7, 9)) << kind;
    }
}

TEST_F(PutTileTest, TouchesOnlyThePlacesPixels) {
    PictureBox& board = screen->BoardPicture();
    board.Pixels().Fill(Rgb{255, 255, 255});
    screen->PutTile(board, 49, 49, TileBlue);
    for (int y = 480; y < 500; ++y) {
        for (int x = 480; x < 500; ++x) {
            const bool inside = x >= 490 && y >= 490;
            EXPECT_EQ(board.Pixels().At(x, y) == PixelOf(Rgb{255, 255, 255}), !inside)
                << x << "," << y;
        }
    }
}

TEST_F(PutTileTest, ShowsNothingUntilTheBoardIsRefreshed) {
    PictureBox& board = screen->BoardPicture();
    QCoreApplication::processEvents();
    PaintCounter counter(board);

    screen->PutTile(board, 5, 5, TilePending);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 0);

    board.Refresh();
    EXPECT_EQ(counter.Paints, 1);
}

TEST_F(PutTileTest, StepDrawsTheWholeBoardFromTilesOnBlack) {
    Put({{{0, 0}, CellRed},
         {{1, 0}, CellRed},
         {{0, 1}, CellRed},
         {{1, 1}, CellRed},
         {{30, 20}, CellPending},
         {{31, 20}, CellPending},
         {{32, 20}, CellPending}});
    CurrentMatch().StepGeneration();

    const QImage shown = screen->BoardPicture().grab().toImage();

    ASSERT_EQ(shown.size(), QSize(502, 502));
    const QImage blue = ToQImage(BlueTilePicture());
    const QImage red = ToQImage(RedTilePicture());
    for (std::int32_t row = 0; row < 50; ++row) {
        for (std::int32_t column = 0; column < 50; ++column) {
            const bool isRed = column < 2 && row < 2;
            const bool isBlue = column == 31 && row >= 19 && row <= 21;
            for (int y = 0; y < 10; ++y) {
                for (int x = 0; x < 10; ++x) {
                    const QColor expected = isRed    ? red.pixelColor(x, y)
                                            : isBlue ? blue.pixelColor(x, y)
                                                     : QColor(Qt::black);
                    ASSERT_EQ(shown.pixelColor(1 + column * 10 + x, 1 + row * 10 + y), expected)
                        << "place " << column << "," << row << " pixel " << x << "," << y;
                }
            }
        }
    }
}

// What a board picture has painted while it is watched, in its drawing area's pixels.
struct PaintedArea : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region().translated(-1, -1);
        }
        return false;
    }
};

class BoardDrawingTest : public GameScreenFixture {
protected:
    void SetUp() override { Open(); }

    TileSources ScreensTiles() {
        return TileSources(Find<PictureBox>("picBrue")->Pixels(),
                           Find<PictureBox>("picRed")->Pixels(),
                           Find<PictureBox>("picGreen")->Pixels());
    }

    // What the window shows inside the board picture's frame.
    QImage Shown() {
        return screen->BoardPicture()
            .grab()
            .toImage()
            .copy(1, 1, 500, 500)
            .convertToFormat(QImage::Format_RGB32);
    }
};

// The board composed a tile row at a time from the screen's own tile sources gives the
// same pixels as black with the screen's tiles put on every living place.
TEST_F(BoardDrawingTest, ComposedBoardEqualsTilesPutOnBlack) {
    std::mt19937 random(5);
    PictureBox& board = screen->BoardPicture();
    for (const double density : {0.0, 0.1, 0.5, 1.0}) {
        const Board cells = RandomBoard(random, density);

        board.Pixels().Fill(Black);
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                const CellCode code = cells.Cell(0, column, row);
                if (code != CellEmpty) {
                    screen->PutTile(board, column, row, TileFor(code));
                }
            }
        }
        const PixelImage expected = board.Pixels();

        PixelImage composed(board.Pixels().Width(), board.Pixels().Height(), Rgb{255, 255, 255});
        ComposeBoard(composed, cells.Bits(0), ScreensTiles());
        EXPECT_EQ(composed, expected) << "density " << density;
    }
}

// Only the changed part of the board is copied and repainted at each step. The picture must
// still hold exactly the current generation, and what was repainted must cover every tile
// that changed, step after step and press after press.
TEST_F(BoardDrawingTest, RepaintCoversEveryChangedTile) {
    PaintedArea area;
    Open(MatchSettings{0, 50, 0, 0, 6, 3, 2});
    const TileSources tiles = ScreensTiles();
    QCoreApplication::processEvents();
    screen->BoardPicture().installEventFilter(&area);
    PixelImage before(500, 500);
    ComposeBoard(before, state.Match.Board.Bits(state.Match.Board.CurLayer()), tiles);
    std::mt19937 random(9);
    for (int i = 0; i < 40; ++i) {
        area.painted = QRegion();
        if (i % 3 == 0) {
            screen->CurrentMatch().PressOnBoard(static_cast<float>(random() % 500),
                                                static_cast<float>(random() % 500));
        } else {
            screen->CurrentMatch().StepGeneration();
        }
        QCoreApplication::processEvents();

        PixelImage after(500, 500);
        ComposeBoard(after, state.Match.Board.Bits(state.Match.Board.CurLayer()), tiles);
        ASSERT_EQ(PixelsOf(screen->BoardPicture().Image().copy(0, 0, 500, 500)), after)
            << "after " << i;
        for (int row = 0; row < 50; ++row) {
            for (int column = 0; column < 50; ++column) {
                const QRect tile(column * 10, row * 10, 10, 10);
                if (!SameTile(before, after, column, row)) {
                    ASSERT_TRUE(area.painted.contains(tile))
                        << "tile " << column << "," << row << " after " << i;
                }
            }
        }
        before = after;
    }
    screen->BoardPicture().removeEventFilter(&area);
}

// A step that changes tiles far apart paints only around them: the window is not sent the
// board between them, which did not change.
TEST_F(BoardDrawingTest, AStepPaintsOnlyAroundTheTilesThatChanged) {
    PaintedArea area;
    Open(MatchSettings{});
    // Red lines of three near two corners: each turns on its middle.
    Put({{{1, 1}, CellRed},
         {{2, 1}, CellRed},
         {{3, 1}, CellRed},
         {{46, 47}, CellRed},
         {{47, 47}, CellRed},
         {{48, 47}, CellRed}});
    CurrentMatch().StepGeneration();
    QCoreApplication::processEvents();
    screen->BoardPicture().installEventFilter(&area);
    CurrentMatch().StepGeneration();
    screen->BoardPicture().removeEventFilter(&area);

    EXPECT_TRUE(area.painted.contains(QRect(10, 0, 30, 30)));
    EXPECT_TRUE(area.painted.contains(QRect(460, 460, 30, 30)));
    EXPECT_EQ(area.painted.intersected(QRect(0, 0, 500, 500)),
              QRegion(QRect(10, 0, 30, 30)) + QRect(460, 460, 30, 30));
}

TEST_F(BoardDrawingTest, PausedGameDoesNoWork) {
    QCoreApplication::processEvents();
    PaintCounter counter(screen->BoardPicture());
    const std::int64_t generation = screen->CurrentMatch().Counters().Generation;
    QTest::qWait(300);
    EXPECT_EQ(counter.Paints, 0);
    EXPECT_EQ(screen->CurrentMatch().Counters().Generation, generation);
    EXPECT_FALSE(screen->findChild<QTimer*>("tmrSokudo")->isActive());
}

} // namespace
} // namespace kelvoran
