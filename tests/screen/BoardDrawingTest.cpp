/*
 * Checks the board picture on the real game screen, from composing a layer to the paint events
 * that reach the widget. Random boards are drawn both tile by tile and in one composition, and the
 * two pictures compared. The record of changed tiles is tested by itself, without a window. The
 * last two tests use the running screen: one plays steps and presses and follows what gets
 * repainted, the other checks that a paused game stays idle. Both let pending events run first, so
 * that paints left from opening the window are not counted.
 */
#include "screen/BoardDrawing.h"

#include "PaintCounter.h"
#include "ScreenFixture.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

namespace kelvoran {
namespace {

// Each test starts with a newly opened game screen; one that needs other settings calls Open
// again.
class BoardDrawingTest : public GameScreenFixture {
protected:
    void SetUp() override { Open(); }

    // Fills layer 0 only. The draws lie in [0, 1), so density 0 leaves the board empty and density
    // 1 fills it. A filled cell gets a code from 1 to 3. The generator is the caller's, so
    // successive boards differ while the seed keeps the run repeatable.
    Board RandomBoard(std::mt19937& random, double density) {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        Board board;
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                if (unit(random) < density) {
                    board.SetCell(0, column, row, static_cast<CellCode>(1 + random() % 3));
                }
            }
        }
        return board;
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

// The board composed a tile row at a time gives the same pixels as black with a tile put
// on every living place.
TEST_F(BoardDrawingTest, ComposedBoardEqualsTilesPutOnBlack) {
    std::mt19937 random(5);
    PictureBox& board = screen->BoardPicture();
    for (const double density : {0.0, 0.1, 0.5, 1.0}) {
        const Board cells = RandomBoard(random, density);

        board.Image().fill(Qt::black);
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                const CellCode code = cells.Cell(0, column, row);
                if (code != CellEmpty) {
                    screen->PutTile(board, column, row, TileFor(code));
                }
            }
        }
        const QImage expected = board.Image().copy();

        // White shows up any empty place that the composition fails to paint black.
        board.Image().fill(Qt::white);
        QImage composed = board.Image();
        // QImage shares its pixels between copies; detaching gives this one its own before it is
        // composed into.
        composed.detach();
        TileSources tiles(*Find<PictureBox>("picBrue"), *Find<PictureBox>("picRed"),
                          *Find<PictureBox>("picGreen"));
        ComposeBoard(composed, cells.Bits(0), tiles);
        EXPECT_EQ(composed, expected) << "density " << density;
    }
}

TEST(ChangedTilesTest, BandsRunFromTheFirstToTheLastChangedTileOfEachRow) {
    ChangedTiles changed;
    EXPECT_EQ(changed.Take(), QRect(0, 0, 500, 500)); // nothing shown yet
    EXPECT_TRUE(changed.Take().isEmpty());

    Board::Layer layer{};
    layer.Blue[3] = (Board::RowBits{1} << 4) | (Board::RowBits{1} << 9);
    changed.Drawn(layer);
    changed.Drawn(20, 7, CellPending);
    const std::vector<QRect> bands = changed.Bands();
    ASSERT_EQ(bands.size(), 2u);
    // Columns 4 to 9 of row 3 make one band, the gap between them included: left 4 * 10, top 3 *
    // 10, width (9 - 4 + 1) * 10.
    EXPECT_EQ(bands[0], QRect(40, 30, 60, 10));
    EXPECT_EQ(bands[1], QRect(200, 70, 10, 10));
    // The rectangle around both bands: from 40 to 210 across and 30 to 80 down. Bands has not
    // cleared the changes; Take does.
    EXPECT_EQ(changed.Take(), QRect(40, 30, 170, 50));

    Board::Layer same = layer; // the tiles the picture already holds: nothing to repaint
    same.Pending[7] = Board::RowBits{1} << 20;
    changed.Drawn(same);
    EXPECT_TRUE(changed.Take().isEmpty());
}

// Only the changed part of the board is copied and repainted at each step. The picture must
// still hold exactly the current generation, and what was repainted must cover every tile
// that changed, step after step and press after press.
TEST_F(BoardDrawingTest, RepaintCoversEveryChangedTile) {
    // Collects the regions of the paint events sent to the board picture.
    struct PaintedArea : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                // The event counts from the widget's corner, the picture from inside the one-pixel
                // frame: widget pixel (1, 1) is picture pixel (0, 0).
                painted += static_cast<QPaintEvent*>(event)->region().translated(-1, -1);
            }
            // The event goes on to the widget, which still paints itself.
            return false;
        }
    } area;
    Open(MatchSettings{0, 50, 0, 0, 6, 3, 2});
    const TileSources tiles(*Find<PictureBox>("picBrue"), *Find<PictureBox>("picRed"),
                            *Find<PictureBox>("picGreen"));
    QCoreApplication::processEvents();
    screen->BoardPicture().installEventFilter(&area);
    QImage before(500, 500, QImage::Format_RGB32);
    ComposeBoard(before, state.Board.Bits(state.Board.CurLayer()), tiles);
    std::mt19937 random(9);
    for (int i = 0; i < 40; ++i) {
        area.painted = QRegion();
        // Every third round is a press and the others are steps, so both ways of changing the
        // board alternate on the same match.
        if (i % 3 == 0) {
            screen->CurrentMatch().PressOnBoard(static_cast<float>(random() % 500),
                                                static_cast<float>(random() % 500));
        } else {
            screen->CurrentMatch().StepGeneration();
        }
        // Repaints requested during the move are delivered here, before the painted region is
        // read.
        QCoreApplication::processEvents();

        QImage after(500, 500, QImage::Format_RGB32);
        // Composed afresh from the game state, this is independent of the picture being updated
        // piece by piece. The current layer is asked for again after each move.
        ComposeBoard(after, state.Board.Bits(state.Board.CurLayer()), tiles);
        ASSERT_EQ(screen->BoardPicture().Image().copy(0, 0, 500, 500), after) << "after " << i;
        for (int row = 0; row < 50; ++row) {
            for (int column = 0; column < 50; ++column) {
                const QRect tile(column * 10, row * 10, 10, 10);
                // Tiles are compared by their pixels. Repainting an unchanged tile is no failure.
                if (before.copy(tile) != after.copy(tile)) {
                    ASSERT_TRUE(area.painted.contains(tile))
                        << "tile " << column << "," << row << " after " << i;
                }
            }
        }
        before = after;
    }
    screen->BoardPicture().removeEventFilter(&area);
}

TEST_F(BoardDrawingTest, PausedGameDoesNoWork) {
    QCoreApplication::processEvents();
    PaintCounter counter(screen->BoardPicture());
    const std::int64_t generation = screen->CurrentMatch().Counters().Generation;
    // Runs the event loop while waiting, so a timer or repaint left active would get its chance to
    // show.
    QTest::qWait(300);
    EXPECT_EQ(counter.Paints, 0);
    EXPECT_EQ(screen->CurrentMatch().Counters().Generation, generation);
    EXPECT_FALSE(screen->findChild<QTimer*>("tmrSokudo")->isActive());
}

} // namespace
} // namespace kelvoran
