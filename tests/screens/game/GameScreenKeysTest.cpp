// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "screens/ScreenFixture.h"
#include "screens/game/GameScreenLayout.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// The keys on the game screen as the player presses them: the focus moved with Tab from
// where the window opens it, each key sent to whatever has the focus.
class GameScreenKeysTest : public GameScreenFixture {
protected:
    // Qt reports no focus widget while none of the program's windows is active, and the helpers
    // below send keys to that widget. This must therefore run, and the window become active,
    // before TabTo or Key is used.
    void OpenActive() {
        Open(DefaultSettings);
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Stops after 10 presses, so a control that Tab cannot reach gives a failure and not an
    // endless loop. Tab wraps around, so the target may also lie before the current focus.
    void TabTo(const char* name) {
        QWidget* target = Find<QWidget>(name);
        for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), target) << name;
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    int Interval() { return Find<QTimer>("tmrSokudo")->interval(); }
};

std::string KeyName(Qt::Key key) {
    return QKeySequence(key).toString().toStdString();
}

// The speed bar's value is the interval, fast at the left: each key from the bar at 200.
struct SpeedKey {
    Qt::Key Key;
    int Interval;
};

TEST_F(GameScreenKeysTest, SpeedBarKeysMoveTheThumbTheWayTheyPointAndSetTheInterval) {
    // From 200, the arrows move by a single step of 10 and the page keys by 50, while Home and End
    // go to the limits, 50 and 1000.
    const SpeedKey keys[] = {
        {Qt::Key_Left, 190},   {Qt::Key_Right, 210},    {Qt::Key_Up, 190},  {Qt::Key_Down, 210},
        {Qt::Key_PageUp, 150}, {Qt::Key_PageDown, 250}, {Qt::Key_Home, 50}, {Qt::Key_End, 1000},
    };
    OpenActive();
    TabTo("hsbHayasa");
    auto* bar = Find<QScrollBar>("hsbHayasa");
    ASSERT_FALSE(bar->invertedAppearance()); // the minimum is at the left
    for (const SpeedKey& key : keys) {
        // Back to 200 before each key, so that one key's result does not build on the last.
        bar->setValue(200);
        Key(key.Key);
        EXPECT_EQ(bar->value(), key.Interval) << KeyName(key.Key);
        EXPECT_EQ(Interval(), key.Interval) << KeyName(key.Key);
    }
}

TEST_F(GameScreenKeysTest, SpeedBarKeysStopAtTheEndsAndKeepTheMatchRunning) {
    OpenActive();
    TabTo("hsbHayasa");
    auto* bar = Find<QScrollBar>("hsbHayasa");
    // Started by a direct call, so that the focus stays on the bar.
    CurrentMatch().StartPause();
    Key(Qt::Key_Home);
    Key(Qt::Key_Left);
    EXPECT_EQ(Interval(), 50);
    // One step from 50 gives 60: the earlier press beyond the end was not stored up. The same
    // holds at the other end, where one press leads from 1000 to 990.
    Key(Qt::Key_Right);
    EXPECT_EQ(Interval(), 60);
    Key(Qt::Key_End);
    Key(Qt::Key_Right);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Interval(), 1000);
    Key(Qt::Key_Left);
    EXPECT_EQ(bar->value(), 990);
    EXPECT_TRUE(Find<QTimer>("tmrSokudo")->isActive());
}

// Where the bar is laid out right to left its minimum is at the right, and the arrow keys
// still move the thumb the way they point.
TEST_F(GameScreenKeysTest, SpeedBarKeysFollowTheThumbRightToLeft) {
    OpenActive();
    TabTo("hsbHayasa");
    auto* bar = Find<QScrollBar>("hsbHayasa");
    bar->setLayoutDirection(Qt::RightToLeft);
    // The bar opens at 200. Left now leads away from the minimum, to 210, and two presses of Right
    // lead back past the start to 190.
    Key(Qt::Key_Left);
    EXPECT_EQ(Interval(), 210);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Interval(), 190);
}

// Both sides of a comparison are brought to the same pixel format, so that only what is drawn can
// make them differ.
QImage Shown(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(GameScreenKeysTest, SpeedBarShowsTheFocusTabBringsAndLooksAsBeforeWithout) {
    OpenActive();
    auto* bar = Find<QScrollBar>("hsbHayasa");
    // Taken before the first Tab, while the focus is still elsewhere.
    const QImage unfocused = Shown(*bar);

    // Without the focus it is Qt's scroll bar, pixel for pixel.
    QWidget window;
    window.setPalette(screen->palette());
    // The position and length of the thumb depend on size, range, page step and value, so these
    // are copied from the real bar. It is declared after its parent window and so destroyed first;
    // the other way round the parent would try to delete an object on the stack.
    QScrollBar plain(Qt::Horizontal, &window);
    plain.setGeometry(bar->geometry());
    plain.setRange(bar->minimum(), bar->maximum());
    plain.setPageStep(bar->pageStep());
    plain.setValue(bar->value());
    EXPECT_EQ(Shown(plain), unfocused);

    TabTo("hsbHayasa");
    EXPECT_NE(Shown(*bar), unfocused);
    // Moves the focus on, which must bring back the first look exactly.
    Key(Qt::Key_Tab);
    EXPECT_EQ(Shown(*bar), unfocused);
}

TEST_F(GameScreenKeysTest, EnterPressesEachFocusedButtonAndEscPressesNone) {
    OpenActive();
    // Takes the buttons from the layout table, so a button added there is tested without a change
    // here.
    for (const ControlSpec& control : GameScreenLayout) {
        if (control.Kind != ControlKind::Button) {
            continue;
        }
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(control.Name) + " " + KeyName(enter));
            TabTo(control.Name);
            QSignalSpy clicked(Find<QPushButton>(control.Name), &QPushButton::clicked);
            // Esc is sent before Enter, while the count is still 0, so a click it caused could not
            // be mistaken for Enter's.
            Key(Qt::Key_Escape);
            EXPECT_EQ(clicked.count(), 0);
            // The Enter key of the number pad arrives with the keypad modifier, which a handler
            // that accepts plain keys only would miss.
            Key(enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_EQ(clicked.count(), 1);
            // A press that ran the match pauses it again for the next.
            if (Find<QTimer>("tmrSokudo")->isActive()) {
                CurrentMatch().StartPause();
            }
        }
    }
}

TEST_F(GameScreenKeysTest, EnterDoesWhatTheFocusedButtonDoes) {
    OpenActive();
    QSignalSpy back(screen.get(), &GameScreen::BackToMenuRequested);
    QSignalSpy quit(screen.get(), &GameScreen::QuitRequested);
    TabTo("cmdStart");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Find<QTimer>("tmrSokudo")->isActive());
    Key(Qt::Key_Return);
    EXPECT_FALSE(Find<QTimer>("tmrSokudo")->isActive());
    // The second press has paused the match again, so the 1 expected in lblJikan comes from this
    // button and not from the timer.
    TabTo("cmdOkuri");
    Key(Qt::Key_Return);
    EXPECT_EQ(Find<QLabel>("lblJikan")->text(), "1");
    TabTo("cmdSave");
    Key(Qt::Key_Return);
    // No answer is queued, so the dialog is cancelled and nothing is written; the recorded request
    // is enough to show which button acted.
    ASSERT_EQ(files.Requests.size(), 1U);
    EXPECT_TRUE(files.Requests[0].Saving);
    TabTo("cmdBack");
    Key(Qt::Key_Return);
    EXPECT_EQ(back.count(), 1);
    TabTo("cmdEnd");
    Key(Qt::Key_Return);
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(GameScreenKeysTest, EnterOrEscOnTheSpeedBarPressesNothing) {
    OpenActive();
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved into
    // the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
    }
    TabTo("hsbHayasa");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        Key(key);
    }
    for (const auto& spy : spies) {
        EXPECT_EQ(spy->count(), 0);
    }
    // The keys must not act on the bar either: it keeps its opening value, and the focus stays
    // where it was.
    EXPECT_EQ(Interval(), 200);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("hsbHayasa"));
}

} // namespace
} // namespace kelvoran
