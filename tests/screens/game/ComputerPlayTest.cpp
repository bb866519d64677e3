// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/ComputerPlay.h"

#include "core/savegame/SavedGame.h"
#include "core/savegame/TestFolder.h"
#include "screens/ScreenFixture.h"
#include "screens/game/BoardCursor.h"
#include "screens/game/HintMarks.h"
#include "screens/language/Translations.h"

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

    // Asks for a hint and waits until it is shown.
    void AskForHint() {
        PressKey(Qt::Key_H);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Marks().isVisible(); }, 5000));
    }

    // The least time a hint stays has gone by.
    void LetTheHintLinger() {
        auto* least = Marks().findChild<QTimer*>(QStringLiteral("hintLeastShown"));
        ASSERT_NE(least, nullptr);
        ASSERT_TRUE(QMetaObject::invokeMethod(least, "timeout"));
        ASSERT_FALSE(Marks().Lingering());
    }

    void Step() { Find<QPushButton>("cmdOkuri")->click(); }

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
// the window shows a white dot in the middle of each place's tile, with the tile all around
// it, and a step takes them away once they have been shown for a moment.
TEST_F(ComputerPlayTest, CtrlHMarksThePlacesOverTheBoardWithoutTouchingItsPixels) {
    Open(WithHandCells);
    Activate();
    const std::vector<Place> hint{{30, 30}, {31, 30}, {0, 49}};
    Use(std::make_unique<FixedPlayer>(hint));
    const QImage image = screen->BoardPicture().Image();
    const Board board = state.Match.Board;
    const QImage shown = ShownBoard();

    AskForHint();

    EXPECT_EQ(screen->BoardPicture().Image(), image);
    EXPECT_EQ(state.Match.Board, board);
    EXPECT_EQ(CurrentMatch().Counters().HandCells, 30);
    EXPECT_EQ(Marks().Places(), hint);
    const QImage marked = ShownBoard();
    const int inset = HintMarkStyle.Inset;
    for (const Place& place : hint) {
        const int left = place.Column * TilePixels;
        const int top = place.Row * TilePixels;
        for (const QPoint dot :
             {QPoint(left + inset, top + inset), QPoint(left + 5, top + 5),
              QPoint(left + TilePixels - 1 - inset, top + TilePixels - 1 - inset)}) {
            EXPECT_EQ(marked.pixelColor(dot), HintMarkStyle.Colour)
                << place.Column << "," << place.Row;
        }
        // Around the dot the tile shows through.
        for (const QPoint around : {QPoint(left, top), QPoint(left + inset - 1, top + 5),
                                    QPoint(left + TilePixels - 1, top + TilePixels - 1)}) {
            EXPECT_EQ(marked.pixelColor(around), shown.pixelColor(around));
        }
    }
    // Elsewhere the window shows the board as before.
    EXPECT_EQ(marked.pixelColor(200, 200), shown.pixelColor(200, 200));

    LetTheHintLinger();
    Step();
    EXPECT_FALSE(Marks().isVisible());
    EXPECT_TRUE(Marks().Places().empty());
    EXPECT_EQ(ShownBoard().pixelColor(300, 300),
              screen->BoardPicture().Image().pixelColor(300, 300));
}

// The keyboard's cursor on a marked place: its yellow frame around the tile, the mark's white
// dot inside, each plainly itself.
TEST_F(ComputerPlayTest, AMarkAndTheKeyboardsCursorLookNothingAlike) {
    Open(WithHandCells);
    Activate();
    const Place start = BoardCursor::Start;
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{start}));
    AskForHint();
    QTest::keyClick(&screen->BoardPicture(), Qt::Key_Right); // shows the cursor where it starts
    ASSERT_EQ(screen->Cursor().At(), start);
    const QImage shown = ShownBoard();
    const int left = start.Column * TilePixels;
    const int top = start.Row * TilePixels;
    ASSERT_TRUE(screen->BoardPicture().Marker().has_value());
    EXPECT_EQ(shown.pixelColor(left, top), QColor(255, 255, 0));
    EXPECT_EQ(shown.pixelColor(left + 5, top + 5), HintMarkStyle.Colour);
    EXPECT_NE(HintMarkStyle.Colour, QColor(255, 255, 0));
}

// A press anywhere but on a marked place takes the hint away, a refused one too, and the
// press goes through to the board.
TEST_F(ComputerPlayTest, APressElsewhereTakesTheHintAwayARefusedOneToo) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}, {31, 30}}));
    AskForHint();
    Click({20, 20});
    EXPECT_FALSE(Marks().isVisible());
    EXPECT_EQ(state.Match.Board.Cell(state.Match.Board.CurLayer(), 20, 20), CellPending);

    // The red block at (10, 10) refuses a press beside it.
    AskForHint();
    const Board board = state.Match.Board;
    Click({9, 9});
    EXPECT_EQ(state.Match.Board, board);
    EXPECT_FALSE(Marks().isVisible());
}

// A press on a marked place places its cell, and the rest of the shape stays marked until
// it is all placed.
TEST_F(ComputerPlayTest, APressOnAMarkKeepsTheRestOfTheShapeMarkedUntilItIsPlaced) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}, {31, 30}, {32, 30}}));
    AskForHint();
    Click({31, 30});
    EXPECT_EQ(state.Match.Board.Cell(state.Match.Board.CurLayer(), 31, 30), CellPending);
    EXPECT_TRUE(Marks().isVisible());
    EXPECT_EQ(Marks().Places(), (std::vector<Place>{{30, 30}, {32, 30}}));
    Click({30, 30});
    EXPECT_EQ(Marks().Places(), (std::vector<Place>{{32, 30}}));
    Click({32, 30});
    EXPECT_FALSE(Marks().isVisible());
    EXPECT_EQ(CurrentMatch().Counters().HandCells, 27);
}

// Once the player has followed the hint, the next step takes the rest of it away, and so
// does a press elsewhere: the hint was for a position that is gone.
TEST_F(ComputerPlayTest, TheRestOfAFollowedHintGoesAtTheNextStepOrAPressElsewhere) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}, {31, 30}, {32, 30}}));
    AskForHint();
    Click({30, 30});
    ASSERT_TRUE(Marks().isVisible());
    Step();
    EXPECT_FALSE(Marks().isVisible());

    AskForHint();
    Click({30, 30});
    ASSERT_TRUE(Marks().isVisible());
    Click({20, 20});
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
    AskForHint();
    const Board board = state.Match.Board;
    QTest::keyClick(&screen->BoardPicture(), Qt::Key_Right); // shows the cursor where it starts
    ASSERT_TRUE(Marks().isVisible());
    QTest::keyClick(&screen->BoardPicture(), Qt::Key_Space); // presses the blue cell there
    EXPECT_EQ(state.Match.Board, board);
    EXPECT_FALSE(Marks().isVisible());
}

// However fast the match runs, a hint stays a moment while every place it marks can still be
// pressed; a step that makes one of them refuse a cell takes it away at once.
TEST_F(ComputerPlayTest, AHintStaysAMomentAtAnySpeedWhileItsPlacesCanBePressed) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}, {31, 30}}));
    AskForHint();
    EXPECT_TRUE(Marks().Lingering());
    Step();
    Step();
    EXPECT_TRUE(Marks().isVisible());
    EXPECT_EQ(Marks().Places(), (std::vector<Place>{{30, 30}, {31, 30}}));
    // It still follows the hint: a press on a mark keeps the rest marked.
    Click({31, 30});
    EXPECT_EQ(Marks().Places(), (std::vector<Place>{{30, 30}}));

    Step();
    ASSERT_FALSE(Marks().isVisible());

    // A blue line across: at the next step its middle column turns blue, on a marked place.
    Put({{{20, 20}, CellBlue},
         {{21, 20}, CellBlue},
         {{22, 20}, CellBlue},
         {{10, 10}, CellRed},
         {{11, 10}, CellRed},
         {{10, 11}, CellRed},
         {{11, 11}, CellRed}});
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{{30, 30}, {21, 19}}));
    AskForHint();
    ASSERT_TRUE(Marks().Lingering());
    Step();
    EXPECT_EQ(state.Match.Board.Cell(state.Match.Board.CurLayer(), 21, 19), CellBlue);
    EXPECT_FALSE(Marks().isVisible());
}

// A hint of no places says so on the board, never in a box, and says why.
TEST_F(ComputerPlayTest, AnEmptyHintSaysSoOnTheBoard) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FixedPlayer>(std::vector<Place>{}));
    std::vector<std::vector<Place>> hints;
    QObject::connect(&screen->Computer(), &ComputerPlay::HintShown,
                     [&](const std::vector<Place>& places) { hints.push_back(places); });
    const QImage before = ShownBoard();
    AskForHint();
    EXPECT_EQ(Marks().Note(), QStringLiteral("いまは置かないのが最善です"));
    EXPECT_TRUE(Marks().Places().empty());
    EXPECT_EQ(hints, std::vector<std::vector<Place>>{{}});
    EXPECT_NE(ShownBoard(), before);
    EXPECT_TRUE(messages.Shown.empty());
    LetTheHintLinger();
    Step();
    EXPECT_FALSE(Marks().isVisible());
    EXPECT_TRUE(Marks().Note().isEmpty());

    // With fewer hand cells than a shape of the game's player takes.
    LoadPosition(CurrentMatch(), SavedCounters{0, 2, 0, 0});
    Use(MakePlayer(PlayerNamed("rollout").value(), 1));
    AskForHint();
    EXPECT_EQ(Marks().Note(), QStringLiteral("手持ちセルが足りません（3つ必要です）"));
    EXPECT_TRUE(messages.Shown.empty());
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

// The title says when the computer plays blue, in either language; nothing else changes.
TEST_F(ComputerPlayTest, TheTitleSaysWhenTheComputerPlays) {
    for (const InterfaceLanguage& language :
         {InterfaceLanguage::Japanese, InterfaceLanguage::English}) {
        const bool japanese = language == InterfaceLanguage::Japanese;
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        const Translations translations(language);
        Open(WithHandCells);
        Activate();
        Use(std::make_unique<FixedPlayer>(std::vector<Place>{}));
        const QString plain =
            japanese ? QStringLiteral("ケルヴォラン") : QStringLiteral("Kelvoran");
        EXPECT_EQ(screen->windowTitle(), plain);
        PressKey(Qt::Key_D);
        EXPECT_EQ(screen->windowTitle(), japanese ? QStringLiteral("ケルヴォラン（自動）")
                                                  : QStringLiteral("Kelvoran (auto)"));
        PressKey(Qt::Key_D);
        EXPECT_EQ(screen->windowTitle(), plain);
        // A new match: the computer stops, and the title says so.
        PressKey(Qt::Key_D);
        Find<QPushButton>("cmdRetry")->click();
        EXPECT_FALSE(screen->Computer().AutoPlaying());
        EXPECT_EQ(screen->windowTitle(), plain);
        screen.reset();
    }
}

// A loaded game is another match: the computer stops playing, as after a new match, and
// leaves the loaded game as it was saved.
TEST_F(ComputerPlayTest, LoadingAGameStopsTheComputer) {
    Open(WithHandCells);
    Activate();
    Use(std::make_unique<FirstFreePlayer>());
    const TestFolder folder;
    const std::filesystem::path saved = folder / "game.dat";
    TestFolder::Put(saved,
                    WriteSavedGame(state.Match.Board, WithHandCells, SavedCounters{40, 20, 0, 0}));
    PressKey(Qt::Key_D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return CurrentMatch().Counters().HandCells < 30; }, 5000));

    files.Answers.push_back(QString::fromStdString(saved.string()));
    Find<QPushButton>("cmdLoad")->click();
    QTest::qWait(200);

    EXPECT_FALSE(screen->Computer().AutoPlaying());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン"));
    EXPECT_EQ(CurrentMatch().CountersToSave(), (SavedCounters{40, 20, 0, 0}));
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
