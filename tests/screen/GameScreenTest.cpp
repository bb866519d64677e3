/*
 * Checks the game window as it is first built: its title and name, fixed size, title bar buttons,
 * background colour and place on the screen.
 */
#include "screen/GameScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

TEST(GameScreenTest, IsTheGamesWindowWithItsTitle) {
    GameScreen screen;
    EXPECT_EQ(screen.objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(screen.isWindow());
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("ケルヴォラン"));
}

TEST(GameScreenTest, ClientAreaIsFixedAt719By518) {
    GameScreen screen;
    screen.show();
    EXPECT_EQ(screen.size(), QSize(719, 518));
    // Equal minimum and maximum sizes are what keep the window from being resized; size() leaves
    // out the title bar and frame.
    EXPECT_EQ(screen.minimumSize(), QSize(719, 518));
    EXPECT_EQ(screen.maximumSize(), QSize(719, 518));
}

TEST(GameScreenTest, TitleBarHasTheCloseBoxOnly) {
    GameScreen screen;
    const Qt::WindowFlags flags = screen.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(GameScreenTest, BackgroundIsGrey) {
    GameScreen screen;
    EXPECT_TRUE(screen.autoFillBackground());
    EXPECT_EQ(screen.palette().color(QPalette::Window), QColor(128, 128, 128));
}

TEST(GameScreenTest, OpensCentredOnTheScreen) {
    GameScreen screen;
    screen.show();
    const QRect available = screen.screen()->availableGeometry();
    const QPoint offset = screen.frameGeometry().center() - available.center();
    // Centres are whole pixels, so halving may round. The limit is on the sum of both distances:
    // one pixel off in one direction passes, one in each does not.
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << ", " << offset.y();
}

} // namespace
} // namespace kelvoran
