// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/ComputerPlay.h"

#include "screens/ScreenFixture.h"
#include "screens/game/BoardCursor.h"
#include "screens/game/HintMarks.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace kelvoran {
namespace {

// Says the same presses whatever it is shown.
class FixedPlayer : public Player {
public:
    explicit FixedPlayer(std::vector<Place> presses) : presses_(std::move(presses)) {}
    std::vector<Place> Decide(const MatchState&) override {
        ++Decisions;
        return presses_;
    }
    std::atomic<int> Decisions{0};

private:
    std::vector<Place> presses_;
};

// Takes the first free place of the board, in reading order, whenever it has a hand cell.
class FirstFreePlayer : public Player {
public:
    std::vector<Place> Decide(const MatchState& position) override {
        if (position.Counters.HandCells > 0) {
            for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
                for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                    if (EffectOfPress(position, {column, row}) == PressEffect::Placed) {
                        return {{column, row}};
                    }
                }
            }
        }
        return {};
    }
};

// Thinks until it is let go, then says one press.
class SlowPlayer : public Player {
public:
    std::vector<Place> Decide(const MatchState&) override {
        std::unique_lock lock(mutex_);
        ++Started;
        released_.wait(lock, [this] { return free_; });
        return {{40, 40}};
    }
    void LetGo() {
        {
            std::lock_guard lock(mutex_);
            free_ = true;
        }
        released_.notify_all();
    }
    std::atomic<int> Started{0};

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool free_ = false;
};

class ComputerPlayTest : public GameScreenFixture {
protected:
    void TearDown() override {
        if (slow_ != nullptr) {
            slow_->LetGo();
        }
    }

    void Activate() {
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    template <typename P>
    P& Use(std::unique_ptr<P> player) {
        P& used = *player;
        if constexpr (std::is_same_v<P, SlowPlayer>) {
            slow_ = &used;
        }
        screen->Computer().UsePlayer(std::move(player));
        return used;
    }

    void PressKey(Qt::Key key) { QTest::keyClick(screen.get(), key, Qt::ControlModifier); }

    // The window as it is shown, the board's drawing area cut out of it.
    QImage ShownBoard() {
        const PictureBox& board = screen->BoardPicture();
        const QPoint corner = board.mapTo(screen.get(), board.contentsRect().topLeft());
        return screen->grab(QRect(corner, board.contentsRect().size())).toImage();
    }

    // What a press at a place does, as the player's mouse makes it.
    void Click(Place place) {
        QTest::mouseClick(&screen->BoardPicture(), Qt::LeftButton, {},
                          QPoint(1 + place.Column * 10 + 4, 1 + place.Row * 10 + 4));
    }

    HintMarks& Marks() { return screen->Computer().Marks(); }

    SlowPlayer* slow_ = nullptr;
};

constexpr MatchSettings WithHandCells{1000, 30, 100, 5, 5, 200, 0};

TEST_F(ComputerPlayTest, OffUntilPressedTheGameIsAsItWas) {
    Open(WithHandCells);
    EXPECT_FALSE(screen->Computer().AutoPlaying());
    EXPECT_FALSE(screen->Computer().Deciding());
    EXPECT_FALSE(Marks().isVisible());
    CurrentMatch().StepGeneration();
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen->Computer().Deciding());
    EXPECT_EQ(CurrentMatch().Counters().HandCells, 30);
}

// The marks lie over the picture: the board's image and the board itself stay as they were,
// the window shows a frame of the mark's colour around each place's tile, and a step takes
// them away.
TEST_F(ComputerPlayTest, CtrlHMarksThePlacesOverTheBoardWithoutTouchingItsPixels) {
    Open(WithHandCells);
    Activate();
    const std::vector<Place> hint{{30, 30}, {31, 30}, {0, 49}};
    Use(std::make_unique<FixedPlayer>(hint));
    const QImage image = screen->BoardPicture().Image();
    const Board board = state.Match.Board;
    const QImage shown = ShownBoard();

    PressKey(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 5000));

    EXPECT_EQ(screen->BoardPicture().Image(), image);
    EXPECT_EQ(state.Match.Board, board);
    EXPECT_EQ(CurrentMatch().Counters().HandCells, 30);
    EXPECT_EQ(Marks().Places(), hint);
    const QImage marked = ShownBoard();
    const int t = HintMarkStyle.Thickness;
    for (const Place& place : hint) {
        const int left = place.Column * TilePixels;
        const int top = place.Row * TilePixels;
        for (const QPoint frame :
             {QPoint(left, top), QPoint(left + TilePixels - 1, top + 4),
              QPoint(left + 4, top + TilePixels - t), QPoint(left + t - 1, top + TilePixels - 1)}) {
            EXPECT_EQ(marked.pixelColor(frame), HintMarkStyle.Colour)
                << place.Column << "," << place.Row;
        }
        // Inside the frame the tile shows through.
        for (const QPoint inside : {QPoint(left + t, top + t), QPoint(left + 5, top + 5)}) {
            EXPECT_EQ(marked.pixelColor(inside), shown.pixelColor(inside));
        }
    }
    // Elsewhere the window shows the board as before.
    EXPECT_EQ(marked.pixelColor(200, 200), shown.pixelColor(200, 200));

    Find<QPushButton>("cmdOkuri")->click();
    EXPECT_FALSE(Marks().isVisible());
    EXPECT_TRUE(Marks().Places().empty());
    EXPECT_EQ(ShownBoard().pixelColor(300, 300),
              screen->BoardPicture().Image().pixelColor(300, 300));
}

TEST_F(ComputerPlayTest, MarksGoAtAPressEvenARefusedOneAndLetThePressThrough) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}, {31, 30}}));
    PressKey(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 5000));
    Click({30, 30});
    EXPECT_FALSE(Marks().isVisible());
    EXPECT_EQ(state.Match.Board.Cell(state.Match.Board.CurLayer(), 30, 30), CellPending);

    // The red block at (10, 10) refuses a press beside it.
    PressKey(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 5000));
    const Board board = state.Match.Board;
    Click({9, 9});
    EXPECT_EQ(state.Match.Board, board);
    EXPECT_FALSE(Marks().isVisible());
}

// A press from the keyboard's cursor is a press like the mouse's: the marks go, even when
// the place refuses it.
TEST_F(ComputerPlayTest, MarksGoAtAPressFromTheKeyboardARefusedOneToo) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}}));
    const Place start = BoardCursor::Start;
    state.Match.Board.SetCell(state.Match.Board.CurLayer(), start.Column, start.Row, CellBlue);
    PressKey(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 5000));
    const Board board = state.Match.Board;
    QTest::keyClick(&screen->BoardPicture(), Qt::Key_Right); // shows the cursor where it starts
    ASSERT_TRUE(Marks().isVisible());
    QTest::keyClick(&screen->BoardPicture(), Qt::Key_Space); // presses the blue cell there
    EXPECT_EQ(state.Match.Board, board);
    EXPECT_FALSE(Marks().isVisible());
}

TEST_F(ComputerPlayTest, MarksGoAfterAMoment) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}}));
    PressKey(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 5000));
    QTest::qWait(HintMarkStyle.ShownFor / 2);
    EXPECT_TRUE(Marks().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Marks().isVisible(); }, HintMarkStyle.ShownFor));
}

// The game's own player: the hint is what it would press, and it places cells.
TEST_F(ComputerPlayTest, TheHintIsWhatTheGamesPlayerWouldPress) {
    Open(WithHandCells);
    Activate();
    const MatchState position = CurrentMatch().Snapshot();
    PressKey(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 10000));
    EXPECT_EQ(Marks().Places(), MakePlayer(PlayerNamed("rollout").value(), 1)->Decide(position));
    MatchState pressed = position;
    for (const Place& place : Marks().Places()) {
        EXPECT_EQ(PressPlace(pressed, place), PressEffect::Placed);
    }
}

// Ctrl+D: the computer places cells as the match runs, without pausing it, and stops placing
// when pressed again.
TEST_F(ComputerPlayTest, CtrlDPlaysBlueAsTheMatchRunsUntilPressedAgain) {
    Open(MatchSettings{0, 30, 0, 0, 5, 0, 0});
    Activate();
    Use(std::make_unique<FirstFreePlayer>());
    Find<QScrollBar>("hsbHayasa")->setValue(50);
    Find<QPushButton>("cmdStart")->click();
    ASSERT_TRUE(CurrentMatch().Running());

    PressKey(Qt::Key_D);
    EXPECT_TRUE(screen->Computer().AutoPlaying());
    ASSERT_TRUE(QTest::qWaitFor([&] { return CurrentMatch().Counters().HandCells <= 26; }, 5000));
    EXPECT_TRUE(CurrentMatch().Running());
    EXPECT_GE(CurrentMatch().Counters().Generation, 3); // one cell a generation, or near it

    PressKey(Qt::Key_D);
    EXPECT_FALSE(screen->Computer().AutoPlaying());
    QTest::qWait(20);
    const std::int64_t left = CurrentMatch().Counters().HandCells;
    const std::int64_t generation = CurrentMatch().Counters().Generation;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return CurrentMatch().Counters().Generation >= generation + 5; }, 5000));
    EXPECT_EQ(CurrentMatch().Counters().HandCells, left);
}

// The computer plays until the match ends; the next match is the player's again.
TEST_F(ComputerPlayTest, CtrlDStopsWhenTheMatchEnds) {
    Open(WithHandCells); // a lone red block: the game's player gets rid of it soon
    Activate();
    Find<QScrollBar>("hsbHayasa")->setValue(50);
    Find<QPushButton>("cmdStart")->click();
    PressKey(Qt::Key_D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.Shown.empty(); }, 20000));
    EXPECT_EQ(messages.Shown.front().Title, QStringLiteral("ゲームクリア"));
    EXPECT_FALSE(screen->Computer().AutoPlaying());
    EXPECT_FALSE(CurrentMatch().Running());
    EXPECT_EQ(CurrentMatch().Counters().HandCells, 30);
}

// While the computer thinks, the window goes on: a step is made at once, the decision for the
// board before it is dropped and made again for the board as it is.
TEST_F(ComputerPlayTest, TheWindowKeepsAnsweringWhileADecisionRuns) {
    Open(WithHandCells);
    Activate();
    SlowPlayer& slow = Use(std::make_unique<SlowPlayer>());
    PressKey(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.Started == 1; }, 5000));
    EXPECT_TRUE(screen->Computer().Deciding());

    Find<QPushButton>("cmdOkuri")->click();
    EXPECT_EQ(CurrentMatch().Counters().Generation, 1);
    QTest::qWait(50);
    EXPECT_TRUE(screen->Computer().Deciding());
    EXPECT_FALSE(Marks().isVisible());

    slow.LetGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 5000));
    EXPECT_EQ(slow.Started, 2);
    EXPECT_EQ(Marks().Places(), (std::vector<Place>{{40, 40}}));
}

TEST_F(ComputerPlayTest, AStepWaitsForTheComputerOneTickAtMost) {
    Open(WithHandCells);
    Activate();
    SlowPlayer& slow = Use(std::make_unique<SlowPlayer>());
    // The slowest speed, so that the ticks here are the test's own.
    Find<QScrollBar>("hsbHayasa")->setValue(1000);
    PressKey(Qt::Key_D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.Started == 1; }, 5000));
    Find<QPushButton>("cmdStart")->click();
    auto* timer = screen->findChild<QTimer*>(QStringLiteral("tmrSokudo"));
    ASSERT_NE(timer, nullptr);
    const auto tick = [&] { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); };

    // The first tick waits for the decision; the next steps all the same.
    tick();
    EXPECT_EQ(CurrentMatch().Counters().Generation, 0);
    tick();
    EXPECT_EQ(CurrentMatch().Counters().Generation, 1);
    tick();
    EXPECT_EQ(CurrentMatch().Counters().Generation, 2);
    EXPECT_TRUE(screen->Computer().Deciding());
    EXPECT_EQ(slow.Started, 1);
    EXPECT_EQ(CurrentMatch().Counters().HandCells, 30);

    // Let go, the decision is out of date and made again: its first tick waits again.
    slow.LetGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return slow.Started == 2; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->Computer().Deciding(); }, 5000));
    EXPECT_EQ(CurrentMatch().Counters().HandCells, 29); // its press at (40, 40)
    tick();
    EXPECT_EQ(CurrentMatch().Counters().Generation, 3);
}

} // namespace
} // namespace kelvoran
