// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Screens.h"

#include "screens/ScreenFixture.h"
#include "screens/settings/SettingsScreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace kelvoran {
namespace {

// The whole program, run in the application's event loop: each action is a step of a
// script run from the loop, as a player's clicks would be.
class ScreensTest : public testing::Test {
protected:
    // The red block is queued before Start because opening the first game screen sprinkles at once
    // and takes its block from this script. A test that opens another game screen queues a further
    // block of its own when it depends on where that block lands.
    void SetUp() override {
        random.Sprinkles.push_back(Block(10, 10));
        screens.Start();
    }

    // Runs the event loop through the actions, one after another, and gives what the loop
    // returned: 0 when the program ended by itself, 99 when the script ran out first.
    int Run(std::vector<std::function<void()>> actions) {
        // The closing step ends the loop with 99, so 99 also shows that every action before it had
        // its turn.
        actions.push_back([] { QCoreApplication::exit(99); });
        // The timer's handler holds this index and the actions by reference, which works because
        // both live until exec returns.
        std::size_t next = 0;
        QTimer script;
        // Each action gets its own tick, so what one click leaves to the event loop, such as
        // discarding a screen, can be done before the next action looks at the result.
        script.setInterval(20);
        QObject::connect(&script, &QTimer::timeout, [&] {
            // The timer repeats, so it could tick again after the last action; the check keeps
            // such a tick from reading past the end.
            if (next < actions.size()) {
                // The index moves on before the action runs, so a tick that came while an action
                // was still running would go to the next one and not repeat it.
                actions[next++]();
            }
        });
        script.start();
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // A script that stalls ends with 98 after ten seconds, which differs from both results the
        // tests expect.
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(98); });
        watchdog.start(10000);
        return QApplication::exec();
    }

    template <typename T>
    T* InGame(const char* name) {
        // The control is looked up anew at each call, since going to the menu and back replaces
        // the game screen and a kept pointer would dangle. Game() must not be null here.
        return screens.Game()->findChild<T*>(QString::fromUtf8(name));
    }
    template <typename T>
    T* InSettings(const char* name) {
        // Usable only once the program has gone to the menu, as there is no settings screen before
        // that.
        return screens.Settings()->findChild<T*>(QString::fromUtf8(name));
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    ProgramState state;
    ScriptedRandom random;
    ScriptedMessages messages;
    ScriptedFiles files;
    // Declared last because it is built from references to the four members above; it is therefore
    // also destroyed before them.
    Screens screens{state, random, messages, files};
};

TEST_F(ScreensTest, ProgramOpensOnTheGameScreenWithZeroSettings) {
    ASSERT_NE(screens.Game(), nullptr);
    EXPECT_TRUE(screens.Game()->isVisible());
    EXPECT_EQ(screens.Settings(), nullptr);
    EXPECT_EQ(state.Match.Settings, MatchSettings{});
}

TEST_F(ScreensTest, BackToMenuThenStartGamePlaysTheCommittedSettings) {
    // A QPointer turns null when its object is deleted, so the next step can ask whether the old
    // screen is gone without touching freed memory.
    QPointer<GameScreen> first = screens.Game();
    const int ended = Run({
        [&] {
            // Moved away from the designed 200 so that the later check for 200 proves the speed
            // was not carried over to the new screen.
            InGame<QScrollBar>("hsbHayasa")->setValue(50);
            Click(InGame<QPushButton>("cmdBack"));
        },
        [&] {
            EXPECT_TRUE(first.isNull()); // discarded with all its state
            EXPECT_EQ(screens.Game(), nullptr);
            ASSERT_NE(screens.Settings(), nullptr);
            EXPECT_TRUE(screens.Settings()->isVisible());
            // The settings screen offers its own defaults, not the zero settings the program
            // opened with.
            EXPECT_EQ(InSettings<QLineEdit>("txtSeigen")->text(), "1000");
            // Selecting the old text makes the typed digits replace it; otherwise 500 would be
            // added to the 1000 already there.
            InSettings<QLineEdit>("txtSeigen")->selectAll();
            QTest::keyClicks(InSettings<QLineEdit>("txtSeigen"), "500");
            random.Sprinkles.push_back(Block(20, 20));
            Click(InSettings<QPushButton>("cmdStart"));
        },
        [&] {
            ASSERT_NE(screens.Settings(), nullptr); // hidden, still loaded
            EXPECT_FALSE(screens.Settings()->isVisible());
            ASSERT_NE(screens.Game(), nullptr);
            EXPECT_TRUE(screens.Game()->isVisible());
            EXPECT_EQ(state.Match.Settings.TimeLimit, 500);
            EXPECT_EQ(InGame<QLabel>("lblSeigen")->text(), "/ 500");
            EXPECT_EQ(InGame<QLabel>("lblShokibrue")->text(), "30");
            EXPECT_EQ(InGame<QScrollBar>("hsbHayasa")->value(), 200);
            // Red at (20, 20) shows that the new match sprinkled the block queued just before the
            // click on start.
            EXPECT_EQ(state.Match.Board.Cell(state.Match.Board.CurLayer(), 20, 20), CellRed);
            Click(InGame<QPushButton>("cmdBack"));
        },
        [&] {
            ASSERT_NE(screens.Settings(), nullptr);
            // The screen was only hidden, so it still holds the text typed before the game.
            EXPECT_EQ(InSettings<QLineEdit>("txtSeigen")->text(), "500");
        },
    });
    EXPECT_EQ(ended, 99); // nothing on the way ended the program
}

// The counters and the features belong to the game screen that shows them: a screen opened
// again starts from its design, so a feature switched off since keeps the designed caption
// rather than the number an earlier screen last showed.
TEST_F(ScreensTest, GameScreenOpenedAgainStartsItsCountersAsDesigned) {
    // Called from inside the script's actions, at a time when the settings screen is the one
    // showing.
    const auto startWithTimeLimit = [&](const char* limit) {
        InSettings<QLineEdit>("txtSeigen")->selectAll();
        QTest::keyClicks(InSettings<QLineEdit>("txtSeigen"), limit);
        random.Sprinkles.push_back(Block(20, 20));
        Click(InSettings<QPushButton>("cmdStart"));
    };
    const int ended = Run({
        [&] { Click(InGame<QPushButton>("cmdBack")); },
        [&] { startWithTimeLimit("700"); },
        [&] {
            EXPECT_EQ(InGame<QLabel>("lblSeigen")->text(), "/ 700");
            Click(InGame<QPushButton>("cmdBack"));
        },
        [&] { startWithTimeLimit("0"); },
        [&] {
            QLabel* limit = InGame<QLabel>("lblSeigen");
            EXPECT_FALSE(limit->isVisible());
            // The hidden label reads the designed 50000, not the 700 the earlier game screen
            // showed.
            EXPECT_EQ(limit->text(), "/ 50000");
            MatchFeatures designedButTheTimeLimit;
            designedButTheTimeLimit.TimeLimitOn = false;
            // The other inputs were left at their defaults: 5 cells every 100 generations for
            // blue, and for red a period of 200 with amount 0, which the screen shows as LV 1.
            designedButTheTimeLimit.CellGain = MatchFeatures::Gain{100, 5};
            designedButTheTimeLimit.RedGain = MatchFeatures::Gain{200, 0};
            EXPECT_EQ(screens.Game()->CurrentMatch().Features(), designedButTheTimeLimit);
        },
    });
    EXPECT_EQ(ended, 99);
}

TEST_F(ScreensTest, QuitOnTheGameScreenEndsTheProgram) {
    // The click must end the loop before the closing step gets its turn, or the result would be
    // 99.
    EXPECT_EQ(Run({[&] { Click(InGame<QPushButton>("cmdEnd")); }}), 0);
    EXPECT_EQ(screens.Game(), nullptr);
}

TEST_F(ScreensTest, QuitOnTheSettingsScreenEndsTheProgram) {
    EXPECT_EQ(Run({[&] { Click(InGame<QPushButton>("cmdBack")); },
                   [&] { Click(InSettings<QPushButton>("cmdEnd")); }}),
              0);
    EXPECT_EQ(screens.Settings(), nullptr);
}

TEST_F(ScreensTest, ClosingTheGameScreenWhileTheSettingsAreHiddenEndsTheProgram) {
    // Starting a game leaves the settings screen loaded but hidden, so closing the visible window
    // has to take the hidden one down too.
    const int ended = Run({[&] { Click(InGame<QPushButton>("cmdBack")); },
                           [&] { Click(InSettings<QPushButton>("cmdStart")); },
                           [&] { screens.Game()->close(); }});
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(screens.Game(), nullptr);
    EXPECT_EQ(screens.Settings(), nullptr);
}

TEST_F(ScreensTest, ClosingTheSettingsScreenEndsTheProgram) {
    // The window is closed directly, without the exit button, and the result must be the same 0.
    EXPECT_EQ(
        Run({[&] { Click(InGame<QPushButton>("cmdBack")); }, [&] { screens.Settings()->close(); }}),
        0);
}

} // namespace
} // namespace kelvoran
