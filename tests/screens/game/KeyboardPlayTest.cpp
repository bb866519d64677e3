// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/BoardCursor.h"

#include "screens/ScreenFixture.h"
#include "screens/chart/ChartWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Playing from the keyboard: the board's cursor, moved and pressed with real key events.

namespace kelvoran {
namespace {

const QColor CursorColour(255, 255, 0);

class KeyboardPlayTest : public GameScreenFixture {
protected:
    void SetUp() override { OpenOn(MatchSettings{0, 5, 0, 0, 0, 0, 0}); }

    void OpenOn(const MatchSettings& settings) {
        Open(settings);
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        ASSERT_EQ(QApplication::focusWidget(), &Board());
    }

    // Replaces the current generation of the board with these cells.
    void PutAll(const std::vector<std::pair<Place, CellCode>>& cells) {
        Put({});
        for (const auto& [place, code] : cells) {
            state.Match.Board.SetCell(state.Match.Board.CurLayer(), place.Column, place.Row, code);
        }
    }

    PictureBox& Board() { return screen->BoardPicture(); }
    const BoardCursor& Cursor() { return screen->Cursor(); }
    bool Running() { return Find<QTimer>("tmrSokudo")->isActive(); }
    QString Stock() { return Find<QLabel>("lblShokibrue")->text(); }
    CellCode At(Place place) {
        return state.Match.Board.Cell(state.Match.Board.CurLayer(), place.Column, place.Row);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
    }

    // Brings the cursor out and walks it to a place with the arrow keys.
    void MoveCursorTo(Place place) {
        if (!Cursor().Shown()) {
            Key(Qt::Key_Right);
        }
        while (Cursor().At().Column != place.Column) {
            Key(Qt::Key_Right);
        }
        while (Cursor().At().Row != place.Row) {
            Key(Qt::Key_Down);
        }
    }

    // What the window shows inside the board picture's frame, and what the image holds.
    QImage Shown() {
        return Board().grab().toImage().copy(1, 1, 500, 500).convertToFormat(QImage::Format_RGB32);
    }
    QImage Image() { return Board().Image().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(KeyboardPlayTest, ArrowKeysBringTheCursorOutThenMoveItWrappingAtTheEdges) {
    struct Move {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Times;
        Place Expected;
    };
    const Move moves[] = {
        {Qt::Key_Right, Qt::NoModifier, 1, {25, 25}}, // out where it is, not moved yet
        {Qt::Key_Right, Qt::NoModifier, 1, {26, 25}},
        {Qt::Key_Left, Qt::NoModifier, 26, {0, 25}},
        {Qt::Key_Left, Qt::NoModifier, 1, {49, 25}}, // off the left edge, on at the right
        {Qt::Key_Right, Qt::NoModifier, 1, {0, 25}},
        {Qt::Key_Up, Qt::NoModifier, 25, {0, 0}},
        {Qt::Key_Up, Qt::NoModifier, 1, {0, 49}},
        {Qt::Key_Down, Qt::NoModifier, 1, {0, 0}},
        {Qt::Key_Left, Qt::KeypadModifier, 1, {49, 0}}, // the keypad's arrows as well
        {Qt::Key_Down, Qt::KeypadModifier, 2, {49, 2}},
        // With Ctrl, Shift or Alt an arrow is not the cursor's.
        {Qt::Key_Right, Qt::ControlModifier, 1, {49, 2}},
        {Qt::Key_Down, Qt::ShiftModifier, 1, {49, 2}},
        {Qt::Key_Up, Qt::AltModifier, 1, {49, 2}},
    };
    EXPECT_FALSE(Cursor().Shown());
    EXPECT_EQ(Cursor().At(), BoardCursor::Start);
    for (const Move& move : moves) {
        Key(move.Key, move.Modifiers, move.Times);
        EXPECT_TRUE(Cursor().Shown());
        EXPECT_EQ(Cursor().At(), move.Expected)
            << "after " << move.Times << " x key " << move.Key << ": " << Cursor().At().Column
            << "," << Cursor().At().Row;
    }
    EXPECT_EQ(QApplication::focusWidget(), &Board());
}

// A place pressed with Space or Enter, and the same place pressed with the mouse, on the same
// board: both give the same cell, the same stock and a paused match.
TEST_F(KeyboardPlayTest, SpaceAndEnterPressThePlaceExactlyAsTheMouseDoes) {
    struct Case {
        const char* What;
        std::vector<std::pair<Place, CellCode>> Cells;
        std::int64_t Stock;
        Place Pressed;
        CellCode Expected;
        const char* StockAfter;
    };
    const Case cases[] = {
        {"an empty place is placed", {}, 5, {12, 30}, CellPending, "4"},
        {"a pending cell is taken back", {{{12, 30}, CellPending}}, 4, {12, 30}, CellEmpty, "5"},
        {"nothing is placed without a hand cell", {}, 0, {12, 30}, CellEmpty, "0"},
        {"a blue cell stays", {{{12, 30}, CellBlue}}, 5, {12, 30}, CellBlue, "5"},
        {"nothing goes next to red", {{{13, 31}, CellRed}}, 5, {12, 30}, CellEmpty, "5"},
        {"the refusal wraps round the board", {{{49, 29}, CellRed}}, 5, {0, 30}, CellEmpty, "5"},
        {"a pending cell next to red stays",
         {{{12, 30}, CellPending}, {{11, 29}, CellRed}},
         5,
         {12, 30},
         CellPending,
         "5"},
    };
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + ", key " + std::to_string(key));
            for (const bool byMouse : {false, true}) {
                PutAll(c.Cells);
                LoadPosition(CurrentMatch(), SavedCounters{3, c.Stock, 0, 0});
                CurrentMatch().SetRunning(true);
                if (byMouse) {
                    QTest::mouseClick(
                        &Board(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(1 + c.Pressed.Column * 10 + 5, 1 + c.Pressed.Row * 10 + 5));
                } else {
                    MoveCursorTo(c.Pressed);
                    Key(key);
                }
                EXPECT_EQ(At(c.Pressed), c.Expected) << (byMouse ? "mouse" : "key");
                EXPECT_EQ(Stock(), QString::fromUtf8(c.StockAfter)) << (byMouse ? "mouse" : "key");
                EXPECT_FALSE(Running()) << (byMouse ? "mouse" : "key");
            }
        }
    }
}

TEST_F(KeyboardPlayTest, TheFirstSpaceBringsTheCursorOutAndPressesNothing) {
    CurrentMatch().SetRunning(true);
    Key(Qt::Key_Space);
    EXPECT_TRUE(Cursor().Shown());
    EXPECT_EQ(At(BoardCursor::Start), CellEmpty);
    EXPECT_EQ(Stock(), QStringLiteral("5"));
    EXPECT_TRUE(Running());
    Key(Qt::Key_Space);
    EXPECT_EQ(At(BoardCursor::Start), CellPending);
    EXPECT_FALSE(Running());
}

TEST_F(KeyboardPlayTest, AKeyHeldDownPressesOnce) {
    Key(Qt::Key_Right);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&Board(), &press);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QApplication::sendEvent(&Board(), &repeat);
    }
    EXPECT_EQ(At(BoardCursor::Start), CellPending);
    EXPECT_EQ(Stock(), QStringLiteral("4"));
}

TEST_F(KeyboardPlayTest, TheCursorIsDrawnOverTheBoardOnlyWithTheFocusAndAKey) {
    const QImage image = Image();
    ASSERT_EQ(Shown(), image);

    // A mouse player never sees it, though a press gives the board the focus.
    QTest::mouseClick(Find<QWidget>("cmdOkuri"), Qt::LeftButton);
    QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(QApplication::focusWidget(), &Board());
    EXPECT_FALSE(Board().Marker());
    EXPECT_EQ(Shown(), Image());

    // A key brings it out over the place, around the tile: never into the board's image.
    const QImage beforeKey = Image();
    Key(Qt::Key_Left);
    const Place at = Cursor().At();
    EXPECT_EQ(at, (Place{29, 29})) << "where the mouse pressed last";
    ASSERT_TRUE(Board().Marker());
    EXPECT_EQ(*Board().Marker(), QRect(at.Column * 10, at.Row * 10, 10, 10));
    EXPECT_EQ(Image(), beforeKey);
    const QImage shown = Shown();
    const int left = at.Column * 10;
    const int top = at.Row * 10;
    for (const QPoint frame :
         {QPoint(left - 1, top - 1), QPoint(left, top), QPoint(left + 10, top + 10),
          QPoint(left + 9, top + 5), QPoint(left + 5, top - 1)}) {
        EXPECT_EQ(shown.pixelColor(frame), CursorColour) << frame.x() << "," << frame.y();
    }
    for (const QPoint inside : {QPoint(left + 2, top + 2), QPoint(left + 7, top + 5),
                                QPoint(left - 2, top - 2), QPoint(left + 11, top + 11)}) {
        EXPECT_EQ(shown.pixelColor(inside), image.pixelColor(inside))
            << inside.x() << "," << inside.y();
    }

    // It goes with the focus, and comes back only with a key, where it was.
    Key(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &Board());
    EXPECT_FALSE(Board().Marker());
    EXPECT_EQ(Shown(), Image());
    Key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &Board());
    EXPECT_FALSE(Board().Marker());
    EXPECT_EQ(Shown(), Image());
    Key(Qt::Key_Down);
    EXPECT_EQ(Cursor().At(), at);
    EXPECT_TRUE(Board().Marker());

    // A step redraws the board under the cursor and leaves the cursor over it.
    CurrentMatch().StepGeneration();
    EXPECT_EQ(Shown().pixelColor(left - 1, top - 1), CursorColour);
    EXPECT_EQ(Image().pixelColor(left - 1, top - 1), image.pixelColor(left - 1, top - 1));
}

TEST_F(KeyboardPlayTest, TheScreensOwnKeysStillWorkWithTheBoardFocused) {
    Key(Qt::Key_Right);
    // An access key shows its button pressed for a moment before it clicks.
    Key(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Find<QLabel>("lblJikan")->text() == "1"; }));
    Key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(screen->Chart(), nullptr);
    EXPECT_TRUE(screen->Chart()->isVisible());
}

TEST_F(KeyboardPlayTest, TheBoardTellsAssistiveTechnologyWhatLiesUnderTheCursor) {
    const auto name = [&] {
        return QAccessible::queryAccessibleInterface(&Board())->text(QAccessible::Name);
    };
    const QString counts =
        QStringLiteral("盤: 青 0、赤 %1").arg(CurrentMatch().Counters().RedCount);
    EXPECT_EQ(name(), counts);
    Key(Qt::Key_Right);
    EXPECT_EQ(name(), counts + QStringLiteral("、カーソルは 26 列 26 行（空き）"));
    Key(Qt::Key_Space);
    EXPECT_EQ(name(), counts + QStringLiteral("、カーソルは 26 列 26 行（緑）"));
    Key(Qt::Key_Up);
    EXPECT_EQ(name(), counts + QStringLiteral("、カーソルは 26 列 25 行（空き）"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(name(), counts);
}

} // namespace
} // namespace kelvoran
