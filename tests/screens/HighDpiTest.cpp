// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Tiles.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/widgets/PictureBox.h"
#include "screens/widgets/QtPixels.h"

#include "screens/ScreenFixture.h"

#include <QBackingStore>

#include <gtest/gtest.h>

// These tests run with QT_SCALE_FACTOR=2: every logical pixel of a window is 2 x 2 pixels of
// the screen.

namespace kelvoran {
namespace {

// Checks that a window at scale 2 paints the board's picture without smoothing or shift, and that
// window sizes stay in logical pixels. The fixture opens the game screen, a test changes the board
// through its tiles or through the match, and the picture's own image is then compared with the
// pixels read back from the window. Logical positions must be multiplied by this ratio before they
// index those pixels.
constexpr int Ratio = 2;

// What a window has painted for the screen, pixel for pixel: its backing store. (The
// offscreen platform's own window grab crops the store to the window's size in window
// pixels, so it cannot show a scaled window whole.)
QImage OnScreen(QWidget& window) {
    // Waiting paint events must run first, or the store could still hold the picture from before
    // the change.
    QCoreApplication::processEvents();
    QBackingStore* store = window.backingStore();
    // The cast below is valid only for a QImage. The null image returned otherwise is 0 x 0, so
    // the size checks of the callers fail too.
    if (store == nullptr || store->paintDevice()->devType() != QInternal::Image) {
        ADD_FAILURE() << "the window has no image to paint into";
        return {};
    }
    const QImage painted = *static_cast<const QImage*>(store->paintDevice());
    // The copy shares no pixels with the store, and RGB32 makes every alpha opaque, so colours
    // compare as plain numbers.
    return painted.copy().convertToFormat(QImage::Format_RGB32);
}

class HighDpiTest : public GameScreenFixture {
protected:
    void SetUp() override {
        Open(DefaultSettings);
        // A fatal failure here keeps the test body from running at another scale.
        ASSERT_EQ(screen->devicePixelRatio(), Ratio) << "run with QT_SCALE_FACTOR=2";
    }

    // Every pixel of the board picture's image must be an exact 2 x 2 block on the screen.
    void ExpectBoardShownInBlocks() {
        PictureBox& board = screen->BoardPicture();
        const QImage image = board.Image();
        const QImage shown = OnScreen(*screen);
        // The contents start inside the frame: with the board at (208, 8) and a frame 1 wide, the
        // origin is (418, 18).
        const QPoint origin = board.mapTo(screen.get(), board.contentsRect().topLeft()) * Ratio;
        ASSERT_GE(shown.width(), origin.x() + image.width() * Ratio);
        ASSERT_GE(shown.height(), origin.y() + image.height() * Ratio);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb expected = image.pixel(x, y);
                for (int dy = 0; dy < Ratio; ++dy) {
                    for (int dx = 0; dx < Ratio; ++dx) {
                        // Image pixel (3, 2) covers offsets (6, 4) to (7, 5).
                        const QPoint at = origin + QPoint(x * Ratio + dx, y * Ratio + dy);
                        // Every mismatch is counted, but only the first five are reported.
                        if (shown.pixel(at) != expected && wrong++ < 5) {
                            ADD_FAILURE()
                                << "board pixel " << x << "," << y << " shows " << std::hex
                                << shown.pixel(at) << " at " << std::dec << at.x() << "," << at.y()
                                << ", not " << std::hex << expected;
                        }
                    }
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(HighDpiTest, EveryTilePixelIsAnExactTwoByTwoBlock) {
    struct Tile {
        Place At;
        TileKind Kind;
    };
    // The corners would reveal a shift or a cut edge, the four neighbours a colour bleeding into
    // the next tile.
    const Tile tiles[] = {{{0, 0}, TileBlue},    {{49, 49}, TileRed}, {{49, 0}, TilePending},
                          {{0, 49}, TileBlue},   {{20, 20}, TileRed}, {{21, 20}, TilePending},
                          {{22, 20}, TileBlank}, {{23, 20}, TileBlue}};
    PictureBox& board = screen->BoardPicture();
    for (const Tile& tile : tiles) {
        screen->PutTile(board, tile.At.Column, tile.At.Row, tile.Kind);
    }
    board.Refresh();
    // Tile 49 starts at 49 * 10 = 490. Without this check an unchanged picture could pass the
    // block comparison.
    ASSERT_EQ(board.Image().copy(490, 490, 10, 10), ToQImage(RedTilePicture()));
    ExpectBoardShownInBlocks();
}

TEST_F(HighDpiTest, AGenerationStepShowsItsTilesCrisp) {
    Put({{{0, 0}, CellRed},
         {{1, 0}, CellRed},
         {{0, 1}, CellRed},
         {{1, 1}, CellRed},
         {{30, 20}, CellPending},
         {{31, 20}, CellPending},
         {{32, 20}, CellPending}});
    CurrentMatch().StepGeneration();
    // The press falls in column 40, row 25, drawn from (400, 250). It follows the step, so the
    // tile is still pending when checked.
    CurrentMatch().PressOnBoard(405.0F, 255.0F);
    const QImage& image = screen->BoardPicture().Image();
    ASSERT_EQ(image.copy(310, 200, 10, 10), ToQImage(BlueTilePicture()));
    ASSERT_EQ(image.copy(400, 250, 10, 10), ToQImage(PendingTilePicture()));
    ExpectBoardShownInBlocks();
}

TEST_F(HighDpiTest, WindowsKeepTheirLayoutAndDoubleTheirPixels) {
    EXPECT_EQ(screen->size(), GameScreen::ClientSize);
    EXPECT_EQ(screen->BoardPicture().geometry(), QRect(208, 8, 502, 502));
    EXPECT_EQ(OnScreen(*screen).size(), GameScreen::ClientSize * Ratio);

    SettingsScreen settings(state);
    settings.show();
    // The window must be exposed before its painted pixels can be read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
    EXPECT_EQ(settings.size(), SettingsScreen::ClientSize);
    EXPECT_EQ(OnScreen(settings).size(), SettingsScreen::ClientSize * Ratio);
}

} // namespace
} // namespace kelvoran
