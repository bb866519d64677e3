// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartWindow.h"
#include "help/HelpWindow.h"

#include "screens/PaintCounter.h"
#include "screens/ScreenFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

class CompanionWindowsTest : public GameScreenFixture {
protected:
    void Activate() {
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    bool HasColour(const QImage& image, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(CompanionWindowsTest, CtrlGOpensAndClosesTheChart) {
    Open(DefaultSettings);
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(screen->Chart(), nullptr);
    EXPECT_TRUE(screen->Chart()->isVisible());
    EXPECT_TRUE(screen->Chart()->isWindow());
    EXPECT_EQ(screen->Chart()->windowTitle(), QStringLiteral("推移グラフ"));
    EXPECT_FALSE(screen->Chart()->isModal());
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(screen->Chart()->isVisible());

    // Pressed in the chart itself, Ctrl+G closes it as well.
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    screen->Chart()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen->Chart()));
    QTest::keyClick(screen->Chart(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(screen->Chart()->isVisible());
}

TEST_F(CompanionWindowsTest, ChartDrawsBothColoursAndTheTimeLimit) {
    Open(MatchSettings{5, 0, 0, 0, 0, 0, 0});
    Put({{{30, 30}, CellBlue},
         {{31, 30}, CellBlue},
         {{32, 30}, CellBlue},
         {{10, 10}, CellRed},
         {{11, 10}, CellRed},
         {{10, 11}, CellRed},
         {{11, 11}, CellRed}});
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) {
        CurrentMatch().StepGeneration();
    }
    const QImage chart = screen->Chart()->grab().toImage();
    EXPECT_TRUE(HasColour(chart, QColor(0, 0, 254)));     // blue, as the tiles' ring
    EXPECT_TRUE(HasColour(chart, QColor(254, 0, 0)));     // red
    EXPECT_TRUE(HasColour(chart, QColor(255, 255, 111))); // the time limit
}

TEST_F(CompanionWindowsTest, ChartRepaintsAfterAStepOnlyWhileShown) {
    Open(DefaultSettings);
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen->Chart()));
    QCoreApplication::processEvents();
    PaintCounter counter(*screen->Chart());

    CurrentMatch().StepGeneration();
    QCoreApplication::processEvents();
    EXPECT_GE(counter.Paints, 1);

    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    counter.Paints = 0;
    CurrentMatch().StepGeneration();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 0);
}

TEST_F(CompanionWindowsTest, F1ShowsTheHelpWithEveryKey) {
    Open();
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_F1);
    ASSERT_NE(screen->Help(), nullptr);
    EXPECT_TRUE(screen->Help()->isVisible());
    const QString text = HelpWindow::Text();
    for (const char* key : {"Alt+R", "Alt+B", "Alt+E", "Alt+L", "Alt+S", "Alt+I", "Alt+K", "Ctrl+G",
                            "Ctrl+H", "Ctrl+D", "F1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
    }
}

TEST_F(CompanionWindowsTest, CompanionsGoWithTheGameScreen) {
    Open();
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(screen.get(), Qt::Key_F1);
    screen->hide();
    EXPECT_FALSE(screen->Chart()->isVisible());
    EXPECT_FALSE(screen->Help()->isVisible());
}

} // namespace
} // namespace kelvoran
