// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "screens/ScreenFixture.h"
#include "screens/widgets/QtPixels.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// Drives the game screen the way a player would, by clicks, access keys and mouse presses, and
// checks the captions, the timer and the board that result. The helpers reach widgets by object
// name, while the inherited fixture supplies the screen, the match state, a scripted random source
// and scripted message boxes. A test opens the screen with some settings, may replace the
// position, acts, then reads captions or cells. Scripted layouts and message hooks have to be in
// place before the click that uses them. The last test runs the real message box instead of the
// scripted one.
class GameScreenCommandsTest : public GameScreenFixture {
protected:
    QString Caption(const char* label) { return Find<QLabel>(label)->text(); }
    bool Running() { return Find<QTimer>("tmrSokudo")->isActive(); }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

    // Alt with the letter: the button shows itself pressed for a moment, then clicks.
    void AccessKey(const char* button, Qt::Key key) {
        // The shortcut only reaches the button while the window is active, so a test calls
        // Activate() first.
        QTest::keyClick(screen.get(), key, Qt::AltModifier);
        auto* pressed = Find<QPushButton>(button);
        // The click comes when the button is released, some time after the key. Waiting for
        // isDown() to turn false lets the caller check the outcome at once. A key that did nothing
        // also passes here, so the checks after the call are what prove the click.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed->isDown(); })) << button;
    }

    void Activate() {
        screen->activateWindow();
        // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // A press on the board picture at a position in its drawing area, which starts inside
    // the one-pixel frame.
    void Press(QPointF position, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PictureBox* board = Find<PictureBox>("picOmote");
        // Shifts from drawing-area to widget coordinates: position (0, 0) is widget point (1, 1),
        // and x = -1 lands on the left frame at widget x = 0.
        const QPointF local = position + QPointF(1, 1);
        QMouseEvent press(QEvent::MouseButtonPress, local, board->mapToGlobal(local), button,
                          button, modifiers);
        // The event is built by hand to keep fractional positions, which QTest's integer points
        // would lose. sendEvent() delivers it before returning, so the board can be checked
        // straight away.
        QApplication::sendEvent(board, &press);
    }

    CellCode At(std::int32_t column, std::int32_t row) {
        // The current layer is looked up on every call, so the answer stays right after a step or
        // a new match.
        return state.Match.Board.Cell(state.Match.Board.CurLayer(), column, row);
    }
};

TEST_F(GameScreenCommandsTest, OpeningStartsAPausedMatchWithTheSettingsCaptions) {
    Open(DefaultSettings);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Find<QTimer>("tmrSokudo")->interval(), 200);
    EXPECT_EQ(Caption("lblJikan"), "0");
    EXPECT_EQ(Caption("lblSeigen"), "/ 1000");
    EXPECT_EQ(Caption("lblShokibrue"), "30");
    EXPECT_EQ(Caption("lblJikanbrue2"), "/ 100");
    EXPECT_EQ(Caption("lblRyoubrue"), "(5)");
    EXPECT_EQ(Caption("lblJikanred2"), "/ 200");
    EXPECT_EQ(Caption("lblRyoured"), "(LV 1)");
    EXPECT_EQ(Caption("lblSeibutubrue"), "0");
    EXPECT_EQ(Caption("lblSeibutured"), "4");
    for (const char* label :
         {"lblSeigen", "lblJikanbrue", "lblJikanbrue2", "lblJikanbrue3", "lblJikanbrue4",
          "lblRyoubrue", "lblJikanred", "lblJikanred2", "lblJikanred3", "lblRyoured"}) {
        EXPECT_TRUE(Find<QLabel>(label)->isVisible()) << label;
    }
}

TEST_F(GameScreenCommandsTest, FeaturesSetToZeroHideTheirGroupsOnly) {
    Open(MatchSettings{});
    for (const char* label :
         {"lblSeigen", "lblJikanbrue", "lblJikanbrue2", "lblJikanbrue3", "lblJikanbrue4",
          "lblRyoubrue", "lblJikanred", "lblJikanred2", "lblJikanred3", "lblRyoured"}) {
        EXPECT_FALSE(Find<QLabel>(label)->isVisible()) << label;
    }
    for (const char* label : {"Label2", "lblJikan", "Label5", "lblSeibutubrue", "Label3",
                              "lblShokibrue", "Label1", "lblSeibutured"}) {
        EXPECT_TRUE(Find<QLabel>(label)->isVisible()) << label;
    }
    // The design caption has full-width parentheses and the screen writes ASCII ones, as in "(5)",
    // so this also shows that a hidden label was not rewritten.
    EXPECT_EQ(Caption("lblRyoubrue"), "（100）");
}

// Which labels belong to which feature: each group is hidden alone when its setting alone is
// 0, and every other label stays shown.
TEST_F(GameScreenCommandsTest, EachFeatureHidesExactlyItsOwnGroup) {
    const std::vector<const char*> timeLimit{"lblSeigen"};
    const std::vector<const char*> cellGain{"lblJikanbrue", "lblJikanbrue2", "lblJikanbrue3",
                                            "lblJikanbrue4", "lblRyoubrue"};
    const std::vector<const char*> redGain{"lblJikanred", "lblJikanred2", "lblJikanred3",
                                           "lblRyoured"};
    // By position, the settings are the time limit, the starting stock in lblShokibrue, the
    // interval and amount of the cell gain, a fifth value without a caption here, then the
    // interval and level of the red gain. Each case takes one group's first value to 0 and leaves
    // the others in force.
    const struct {
        MatchSettings Settings;
        std::vector<const char*> Hidden;
    } cases[] = {
        {{0, 30, 100, 5, 5, 200, 0}, timeLimit},
        {{1000, 30, 0, 5, 5, 200, 0}, cellGain},
        {{1000, 30, 100, 5, 5, 0, 0}, redGain},
    };
    for (const auto& c : cases) {
        Open(c.Settings);
        // Walks every label on the screen rather than a list, so a label that belongs to no group
        // must be visible in all three cases.
        for (const QLabel* label : screen->findChildren<QLabel*>()) {
            const std::string name = label->objectName().toStdString();
            const bool hidden = std::find(c.Hidden.begin(), c.Hidden.end(), name) != c.Hidden.end();
            EXPECT_EQ(label->isVisible(), !hidden)
                << name << " with " << c.Hidden.front() << " off";
        }
    }
}

// A hidden label keeps its caption: the design's until its feature is first in force, then
// the last one it was given.
TEST_F(GameScreenCommandsTest, HiddenGroupsKeepTheirCaptions) {
    Open(MatchSettings{});
    EXPECT_EQ(Caption("lblSeigen"), "/ 50000");
    EXPECT_EQ(Caption("lblJikanbrue2"), "/ 50000");
    EXPECT_EQ(Caption("lblRyoubrue"), "（100）");
    EXPECT_EQ(Caption("lblJikanred2"), "/ 50000");
    EXPECT_EQ(Caption("lblRyoured"), "（LV 1）");

    // Retry reads the settings from the state again. The first one puts every feature in force and
    // writes the captions; the second hides the groups and must leave those texts alone.
    state.Match.Settings = DefaultSettings;
    Click("cmdRetry");
    state.Match.Settings = MatchSettings{};
    Click("cmdRetry");
    EXPECT_FALSE(Find<QLabel>("lblRyoubrue")->isVisible());
    EXPECT_EQ(Caption("lblSeigen"), "/ 1000");
    EXPECT_EQ(Caption("lblJikanbrue2"), "/ 100");
    EXPECT_EQ(Caption("lblRyoubrue"), "(5)");
    EXPECT_EQ(Caption("lblJikanred2"), "/ 200");
    EXPECT_EQ(Caption("lblRyoured"), "(LV 1)");
}

TEST_F(GameScreenCommandsTest, ReinforcementLevelIsShownOneUpAndClampedToTheTable) {
    Open();
    // The level is clamped to 0 through 6 and shown plus one: 6 gives 7, 9 is cut to 6 and also
    // gives 7, and -3 becomes 0 and gives 1. INT32_MAX shows that the clamp comes before the
    // addition, which would otherwise overflow.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "(LV 1)"}, {6, "(LV 7)"}, {-3, "(LV 1)"}, {9, "(LV 7)"}, {INT32_MAX, "(LV 7)"}};
    for (const auto& [level, caption] : cases) {
        // The sixth value is 1 to keep the red gain in force; at 0 its label would be hidden and
        // keep the previous case's caption.
        state.Match.Settings = MatchSettings{0, 0, 0, 0, 0, 1, level};
        random.Sprinkles.push_back(Block(10, 10));
        Click("cmdRetry");
        EXPECT_EQ(Caption("lblRyoured"), caption) << level;
    }
}

TEST_F(GameScreenCommandsTest, ExtremeSettingsAreShownAsTheyStand) {
    // Unlike the level, these values are not clamped. A negative interval still gets its caption
    // written, since only 0 switches a feature off.
    Open(MatchSettings{INT32_MIN, INT32_MAX, -5, INT32_MIN, 0, INT32_MAX, 0});
    EXPECT_EQ(Caption("lblSeigen"), "/ -2147483648");
    EXPECT_EQ(Caption("lblShokibrue"), "2147483647");
    EXPECT_EQ(Caption("lblJikanbrue2"), "/ -5");
    EXPECT_EQ(Caption("lblRyoubrue"), "(-2147483648)");
    EXPECT_EQ(Caption("lblJikanred2"), "/ 2147483647");
}

TEST_F(GameScreenCommandsTest, StartPauseFlipsTheTimer) {
    Open();
    Click("cmdStart");
    EXPECT_TRUE(Running());
    Click("cmdStart");
    EXPECT_FALSE(Running());
}

TEST_F(GameScreenCommandsTest, SingleStepAdvancesOneGenerationAndLeavesTheTimerAlone) {
    Open(DefaultSettings);
    Click("cmdOkuri");
    EXPECT_EQ(Caption("lblJikan"), "1");
    EXPECT_EQ(Caption("lblJikanbrue"), "1");
    EXPECT_FALSE(Running());
    Click("cmdStart");
    // The exact count of 2 relies on no timer tick falling between these two clicks; the interval
    // is 200 ms.
    Click("cmdOkuri");
    EXPECT_EQ(Caption("lblJikan"), "2");
    EXPECT_TRUE(Running());
}

TEST_F(GameScreenCommandsTest, TimerStepsTheMatchWhileRunning) {
    Open();
    Find<QScrollBar>("hsbHayasa")->setValue(50);
    Click("cmdStart");
    QTest::qWait(400);
    // Only a lower bound, because the number of ticks in 400 ms depends on the machine's load. Two
    // generations show that the timer repeats.
    EXPECT_GE(CurrentMatch().Counters().Generation, 2);
    Click("cmdStart");
    const std::int64_t paused = CurrentMatch().Counters().Generation;
    QTest::qWait(200);
    EXPECT_EQ(CurrentMatch().Counters().Generation, paused);
}

TEST_F(GameScreenCommandsTest, RetryWhileRunningSetsUpANewPausedMatch) {
    Open(DefaultSettings);
    // Sets the stock to 3, away from the 30 in the settings, so that the later 30 can only come
    // from a fresh start.
    LoadPosition(CurrentMatch(), SavedCounters{0, 3, 0, 0});
    Click("cmdStart");
    Click("cmdOkuri");
    // The step has refreshed the caption, which confirms the loaded stock before Retry is tested.
    ASSERT_EQ(Caption("lblShokibrue"), "3");
    // Queued before the click because Retry takes its starting layout from here; the red cell at
    // (30, 30) is the proof.
    random.Sprinkles.push_back(Block(30, 30));
    Click("cmdRetry");
    EXPECT_FALSE(Running());
    EXPECT_EQ(Caption("lblJikan"), "0");
    EXPECT_EQ(Caption("lblShokibrue"), "30");
    EXPECT_EQ(At(30, 30), CellRed);
    EXPECT_EQ(At(10, 10), CellEmpty);
}

TEST_F(GameScreenCommandsTest, SpeedBarSetsTheTimerInterval) {
    Open();
    auto* bar = Find<QScrollBar>("hsbHayasa");
    auto* timer = Find<QTimer>("tmrSokudo");
    Click("cmdStart");
    // The timer runs throughout, so the changes must apply without stopping it. From 50 ms a
    // single step adds 10 and a page adds 50: 50, 60, 110.
    bar->setValue(bar->minimum());
    EXPECT_EQ(timer->interval(), 50);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(timer->interval(), 60);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(timer->interval(), 110);
    bar->setValue(bar->maximum());
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(Running());
}

TEST_F(GameScreenCommandsTest, AccessKeysPressTheButtons) {
    Open(DefaultSettings);
    Activate();
    AccessKey("cmdStart", Qt::Key_I);
    EXPECT_TRUE(Running());
    AccessKey("cmdStart", Qt::Key_I);
    EXPECT_FALSE(Running());
    AccessKey("cmdOkuri", Qt::Key_K);
    EXPECT_EQ(Caption("lblJikan"), "1");
    random.Sprinkles.push_back(Block(30, 30));
    AccessKey("cmdRetry", Qt::Key_R);
    EXPECT_EQ(Caption("lblJikan"), "0");
    EXPECT_EQ(At(30, 30), CellRed);

    // Compares the shortcuts without pressing them, which covers the buttons that leave the
    // screen, load or save. The first entry is spelled as a std::pair because the list's element
    // type is deduced from it.
    for (const auto& [name, key] : {std::pair{"cmdRetry", Qt::Key_R},
                                    {"cmdBack", Qt::Key_B},
                                    {"cmdEnd", Qt::Key_E},
                                    {"cmdLoad", Qt::Key_L},
                                    {"cmdSave", Qt::Key_S},
                                    {"cmdStart", Qt::Key_I},
                                    {"cmdOkuri", Qt::Key_K}}) {
        EXPECT_EQ(Find<QPushButton>(name)->shortcut(), QKeySequence(Qt::ALT | key)) << name;
    }
}

TEST_F(GameScreenCommandsTest, PressPlacesAPendingTileAndPauses) {
    Open(MatchSettings{0, 5, 0, 0, 0, 0, 0});
    Put({});
    Click("cmdStart");
    // Cells are 10 pixels wide, so (305, 255) is column 30, row 25. Any button with any modifiers
    // has to act like a plain left press.
    Press(QPointF(305.0, 255.0), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(Running());
    EXPECT_EQ(At(30, 25), CellPending);
    EXPECT_EQ(Caption("lblShokibrue"), "4");
    EXPECT_EQ(screen->BoardPicture().Image().copy(300, 250, 10, 10),
              ToQImage(PendingTilePicture()));

    // The same cell again, this time at its top left corner: a second press takes the pending tile
    // back and returns it to the stock, 4 to 5.
    Press(QPointF(300.0, 250.0), Qt::MiddleButton);
    EXPECT_EQ(At(30, 25), CellEmpty);
    EXPECT_EQ(Caption("lblShokibrue"), "5");
    // QImage equality compares the format as well as the pixels, so the expected image must be
    // RGB32 too. A new QImage is uninitialised until filled.
    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(screen->BoardPicture().Image().copy(300, 250, 10, 10), black);
}

TEST_F(GameScreenCommandsTest, PressAtFractionalPositionsRoundsHalfToEven) {
    // The position is rounded to a whole pixel and then divided by 10, dropping the remainder: 9.4
    // becomes 9, column 0; 9.5 becomes 10, column 1; 10.5 becomes 10, column 1; 499.25 becomes
    // 499, column 49.
    const std::pair<double, std::int32_t> cases[] = {{9.0, 0},  {9.4, 0},  {9.5, 1},    {10.0, 1},
                                                     {10.5, 1}, {19.5, 2}, {499.25, 49}};
    for (const auto& [x, column] : cases) {
        // A fresh match for each case, because 9.0 and 9.4 hit the same cell and the second press
        // would remove the first tile.
        Open(MatchSettings{0, 5, 0, 0, 0, 0, 0});
        Put({});
        Press(QPointF(x, 105.0));
        EXPECT_EQ(At(column, 10), CellPending) << x;
    }
}

TEST_F(GameScreenCommandsTest, PressOnTheFrameIsNotOnTheBoard) {
    Open(MatchSettings{0, 5, 0, 0, 0, 0, 0});
    Put({});
    Click("cmdStart");
    // The drawing area covers x from 0 to 499, so -1 and 500 are the frame pixels on either side.
    // A press there must neither pause the match nor use up a tile.
    Press(QPointF(-1.0, 100.0));
    Press(QPointF(500.0, 100.0));
    EXPECT_TRUE(Running());
    EXPECT_EQ(Caption("lblShokibrue"), "5");
}

TEST_F(GameScreenCommandsTest, WonMatchShowsTheClearBoxThenANewPausedMatch) {
    Open(DefaultSettings);
    Click("cmdStart");
    // A lone red cell is gone after one step, which wins the match.
    Put({{{30, 30}, CellRed}});
    random.Sprinkles.push_back(Block(40, 40));
    QString redAtBox;
    // The caption has to be read while the box is up, since the new match rewrites it once the box
    // closes.
    messages.WhileShown = [&] { redAtBox = Caption("lblSeibutured"); };
    Click("cmdOkuri");

    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0],
              (ScriptedMessages::Message{"敵がいなくなりました！", "ゲームクリア"}));
    EXPECT_EQ(redAtBox, "0");
    EXPECT_FALSE(Running());
    EXPECT_EQ(Caption("lblJikan"), "0");
    EXPECT_EQ(Caption("lblJikanbrue"), "0");
    EXPECT_EQ(Caption("lblJikanred"), "0");
    EXPECT_EQ(At(40, 40), CellRed);
}

TEST_F(GameScreenCommandsTest, BoardFilledWithRedShowsTheGameOverBox) {
    Open(MatchSettings{1, 0, 0, 0, 0, 0, 0});
    // Filled directly on the current layer. The 2500 checked below is all 50 by 50 cells, so the
    // full board is still being counted when the box opens.
    state.Match.Board.FillLayer(state.Match.Board.CurLayer(), CellRed);
    LoadPosition(CurrentMatch(), SavedCounters{5, 0, 0, 0});
    QString redAtBox;
    messages.WhileShown = [&] { redAtBox = Caption("lblSeibutured"); };
    Click("cmdOkuri");
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0],
              (ScriptedMessages::Message{"敵に埋め尽くされました", "ゲームオーバー"}));
    EXPECT_EQ(redAtBox, "2500");
}

TEST_F(GameScreenCommandsTest, TimerTicksUnderTheEndBoxRunNoStep) {
    Open();
    Find<QScrollBar>("hsbHayasa")->setValue(50);
    Click("cmdStart");
    Put({{{30, 30}, CellRed}});
    random.Sprinkles.push_back(Block(40, 40));
    // Both start at the same value, so the comparison means something only if the hook ran; the
    // check for one shown message covers that, and also rules out a second box opened by a tick.
    std::int64_t generationBefore = -1;
    std::int64_t generationAfter = -1;
    messages.WhileShown = [&] {
        generationBefore = CurrentMatch().Counters().Generation;
        QTest::qWait(300); // the box's own event loop: the timer keeps ticking
        generationAfter = CurrentMatch().Counters().Generation;
    };
    Click("cmdOkuri");
    EXPECT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(generationBefore, generationAfter);
    EXPECT_FALSE(Running());
}

TEST_F(GameScreenCommandsTest, QuitBackAndTheCloseBoxAreAskedOfTheProgram) {
    Open();
    // The spies must exist before the clicks, as they record only what is emitted after their
    // creation. The final counts also show that neither button emits Closing along with its own
    // signal.
    QSignalSpy quit(screen.get(), &GameScreen::QuitRequested);
    QSignalSpy back(screen.get(), &GameScreen::BackToMenuRequested);
    QSignalSpy closing(screen.get(), &GameScreen::Closing);
    Click("cmdEnd");
    Click("cmdBack");
    screen->close();
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(closing.count(), 1);
}

TEST(MessageServiceTest, BoxHasTheTextTitleAndOneOkButtonWithoutIcon) {
    QtMessageService service;
    QString text;
    QString title;
    // Starts as something other than the expected NoIcon, so the check fails if the lambda never
    // fills it in.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    bool modal = false;
    // Queued before ShowMessage(), which blocks until the box is closed. The callback runs inside
    // the box's own event loop, copies what it shows, then clicks OK so that the call can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // On failure this leaves only the lambda, before the null box is used.
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        modal = box->isModal();
        box->button(QMessageBox::Ok)->click();
    });
    service.ShowMessage(nullptr, "敵がいなくなりました！", "ゲームクリア");
    EXPECT_EQ(text, "敵がいなくなりました！");
    EXPECT_EQ(title, "ゲームクリア");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(modal);
}

} // namespace
} // namespace kelvoran
