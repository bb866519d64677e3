// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/player/RolloutPlayer.h"
#include "screens/ScreenFixture.h"
#include "screens/chart/ChartWindow.h"
#include "screens/game/ComputerPlay.h"
#include "screens/language/Translations.h"
#include "screens/widgets/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

// What the game screen says aloud through assistive technology, word for word in both
// languages: the place under the board's cursor, what a press did, the state on demand, the
// start / pause button, the end of a match, the hint, the computer playing blue and the chart.
// Each is checked as it is said, once for each key, not only as the text the screen keeps.

namespace kelvoran {
namespace {

// What assistive technology is told: a text announced, or a place of the board given the
// focus.
struct Told {
    QAccessible::Event Kind;
    QString Name;
    bool operator==(const Told&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Told& told) {
    return out << (told.Kind == QAccessible::Focus ? "focus " : "shown ")
               << told.Name.toStdString();
}

// Says the same presses whatever it is shown.
class FixedPlayer : public Player {
public:
    explicit FixedPlayer(std::vector<Place> presses) : presses_(std::move(presses)) {}
    std::vector<Place> Decide(const MatchState&) override { return presses_; }

private:
    std::vector<Place> presses_;
};

struct Language {
    InterfaceLanguage Language;
    const char* Name;
};
const Language Languages[] = {{InterfaceLanguage::Japanese, "Japanese"},
                              {InterfaceLanguage::English, "English"}};

// A text in each language.
struct Words {
    const char* Japanese;
    const char* English;
    QString In(InterfaceLanguage language) const {
        return QString::fromUtf8(language == InterfaceLanguage::Japanese ? Japanese : English);
    }
};

// Hand cells to start with, no gains, red sprinkled every 200 generations.
constexpr MatchSettings WithHandCells(std::int32_t cells) {
    return MatchSettings{1000, cells, 100, 5, 5, 200, 0};
}

// The cursor comes out on column 26, row 26, counted from 1.
constexpr Place CursorStart{25, 25};

class SpeechAccessibilityTest : public GameScreenFixture {
protected:
    void TearDown() override { screen.reset(); }

    // The screen of `settings`, in `language`, with the board holding these cells alone; the
    // board has the keys.
    void OpenWith(const MatchSettings& settings,
                  std::initializer_list<std::pair<Place, CellCode>> cells) {
        Open(settings);
        Put(cells);
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        ASSERT_EQ(QApplication::focusWidget(), &screen->BoardPicture());
        Listen();
    }

    // Listens to what the screen says from now on.
    void Listen() {
        heard_.clear();
        told_ = screen->SpokenPlace().Item();
        connect_ =
            QObject::connect(&screen->Announcements(), &Announcer::Announced,
                             [this](const QString& text) { heard_.push_back(Announced(text)); });
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // What the screen has announced since the last look, and the place the board has told
    // as its focus, if it has told a new one: the reader is sent the focus of each new place
    // while the board has the keys.
    std::vector<Told> TakeHeard() {
        std::vector<Told> heard = std::move(heard_);
        heard_.clear();
        const FocusedItem& place = screen->SpokenPlace();
        if (place.Item() != told_ && place.Shown()) {
            heard.insert(heard.begin(), Focused(place.Name()));
        }
        told_ = place.Item();
        return heard;
    }

    std::vector<Told> heard_;
    QAccessible::Id told_ = 0;
    QMetaObject::Connection connect_;

    static Told Announced(const QString& text) { return {QAccessible::ObjectShow, text}; }
    static Told Focused(const QString& text) { return {QAccessible::Focus, text}; }
};

// The place under the cursor, by what is on it: the first arrow brings the cursor out where
// it stands, the next moves it.
TEST_F(SpeechAccessibilityTest, EachPlaceTheCursorComesToIsFocusedWithWhatIsThere) {
    struct Case {
        CellCode Code;
        Words Here;
    };
    const Case cases[] = {
        {CellEmpty, {"26 列 26 行、空き", "column 26, row 26, empty"}},
        {CellBlue, {"26 列 26 行、青", "column 26, row 26, blue"}},
        {CellRed, {"26 列 26 行、赤", "column 26, row 26, red"}},
        {CellPending, {"26 列 26 行、緑", "column 26, row 26, green"}},
    };
    for (const auto& [language, name] : Languages) {
        const Translations translations(language);
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(name) + " " + test.Here.Japanese);
            OpenWith(WithHandCells(30), {{CursorStart, test.Code}});
            Key(Qt::Key_Right);
            EXPECT_EQ(TakeHeard(), std::vector<Told>{Focused(test.Here.In(language))});
            Key(Qt::Key_Down);
            const Words below{"26 列 27 行、空き", "column 26, row 27, empty"};
            EXPECT_EQ(TakeHeard(), std::vector<Told>{Focused(below.In(language))});
            EXPECT_EQ(screen->SpokenPlace().Name().toStdString(), below.In(language).toStdString());
            screen.reset();
        }
    }
}

// A press from the keys is told as the place's focus, what it did before where it was made;
// the same press of the mouse, with no cursor out, is announced alone.
TEST_F(SpeechAccessibilityTest, EachPressSaysWhatItDid) {
    struct Case {
        const char* What;
        std::int32_t HandCells;
        std::vector<std::pair<Place, CellCode>> Cells;
        int Presses;
        Words Said;
        Words There;
    };
    const Words empty{"26 列 26 行、空き", "column 26, row 26, empty"};
    const Case cases[] = {
        {"placed",
         30,
         {},
         1,
         {"置きました。手持ちセル残り 29", "placed, 29 hand cells left"},
         {"26 列 26 行、緑", "column 26, row 26, green"}},
        {"taken back",
         30,
         {},
         2,
         {"取り消しました。手持ちセル残り 30", "taken back, 30 hand cells left"},
         empty},
        {"next to red",
         30,
         {{{26, 26}, CellRed}},
         1,
         {"赤の隣には置けません", "not next to red"},
         empty},
        {"no hand cells", 0, {}, 1, {"手持ちセルがありません", "no hand cells left"}, empty},
        {"on blue",
         30,
         {{CursorStart, CellBlue}},
         1,
         {"青のセルには置けません", "not on blue"},
         {"26 列 26 行、青", "column 26, row 26, blue"}},
    };
    for (const auto& [language, name] : Languages) {
        const Translations translations(language);
        const QString separator = language == InterfaceLanguage::Japanese ? "、" : ", ";
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(name) + " " + test.What);
            for (const bool mouse : {false, true}) {
                SCOPED_TRACE(mouse ? "the mouse" : "the keys");
                Open(WithHandCells(test.HandCells));
                Put({});
                for (const auto& [place, code] : test.Cells) {
                    state.Match.Board.SetCell(state.Match.Board.CurLayer(), place.Column, place.Row,
                                              code);
                }
                screen->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
                Listen();
                if (!mouse) {
                    Key(Qt::Key_Right);
                }
                for (int i = 0; i < test.Presses; ++i) {
                    TakeHeard();
                    if (mouse) {
                        QTest::mouseClick(
                            &screen->BoardPicture(), Qt::LeftButton, {},
                            QPoint(1 + CursorStart.Column * 10 + 4, 1 + CursorStart.Row * 10 + 4));
                    } else {
                        Key(i % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
                    }
                }
                const QString said = test.Said.In(language);
                EXPECT_EQ(TakeHeard(), std::vector<Told>{mouse ? Announced(said)
                                                               : Focused(said + separator +
                                                                         test.There.In(language))});
                screen.reset();
            }
        }
    }
}

// Ctrl+I: the counters the screen shows, as their labels are read, and whether the match
// runs; the counters of gains not in force are left out, as the screen leaves them out.
TEST_F(SpeechAccessibilityTest, CtrlIReadsTheStateOfTheMatch) {
    struct Case {
        MatchSettings Settings;
        bool Running;
        Words Said;
    };
    const Case cases[] = {
        {WithHandCells(30),
         false,
         {"時間: 0、制限時間: 1000、青の数: 1、手持ちセル: 30、手持ちセル増加量: 5、"
          "手持ち増加時間: 0、手持ち増加の間隔: 100、赤の数: 2、赤増加量: LV 1、赤増加時間: 0、"
          "赤増加の間隔: 200、一時停止中",
          "Time: 0, Time limit: 1000, Blue cells: 1, Hand cells: 30, Cell gain amount: 5, "
          "Cell gain time: 0, Cell gain period: 100, Red cells: 2, Red gain amount: LV 1, "
          "Red gain time: 0, Red gain period: 200, paused"}},
        {MatchSettings{0, 0, 0, 0, 0, 0, 0},
         true,
         {"時間: 0、青の数: 1、手持ちセル: 0、赤の数: 2、進行中",
          "Time: 0, Blue cells: 1, Hand cells: 0, Red cells: 2, running"}},
    };
    for (const auto& [language, name] : Languages) {
        const Translations translations(language);
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(name) + (test.Running ? " running" : " paused"));
            OpenWith(test.Settings, {{{3, 4}, CellBlue}, {{20, 20}, CellRed}, {{21, 20}, CellRed}});
            LoadPosition(CurrentMatch(), SavedCounters{0, test.Settings.InitialCells, 0, 0});
            CurrentMatch().SetRunning(test.Running);
            TakeHeard();
            Key(Qt::Key_I, Qt::ControlModifier);
            EXPECT_EQ(TakeHeard(), std::vector<Told>{Announced(test.Said.In(language))});
            screen.reset();
        }
    }
}

// The start / pause button says whether the match runs as it is pressed, and keeps it as its
// description.
TEST_F(SpeechAccessibilityTest, StartPauseSaysWhetherTheMatchRuns) {
    const Words running{"進行中", "running"};
    const Words paused{"一時停止中", "paused"};
    for (const auto& [language, name] : Languages) {
        SCOPED_TRACE(name);
        const Translations translations(language);
        OpenWith(WithHandCells(30), {});
        auto* button = Find<QPushButton>("cmdStart");
        EXPECT_EQ(button->accessibleDescription(), paused.In(language));
        for (const Words* now : {&running, &paused}) {
            button->click();
            EXPECT_EQ(TakeHeard(), std::vector<Told>{Announced(now->In(language))});
            EXPECT_EQ(button->accessibleDescription(), now->In(language));
        }
        screen.reset();
    }
}

// A won match ends in its box, which the reader reads as an alert.
TEST_F(SpeechAccessibilityTest, TheEndOfAMatchIsToldInItsBox) {
    const Words text{"敵がいなくなりました！", "No enemy is left!"};
    const Words title{"ゲームクリア", "You win"};
    for (const auto& [language, name] : Languages) {
        SCOPED_TRACE(name);
        const Translations translations(language);
        OpenWith(WithHandCells(30), {{{20, 20}, CellRed}});
        CurrentMatch().StepGeneration();
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Text.toStdString(), text.In(language).toStdString());
        EXPECT_EQ(messages.Shown[0].Title.toStdString(), title.In(language).toStdString());
        messages.Shown.clear();
        screen.reset();
    }
}

// Ctrl+H is announced once the hint is shown: that its places are marked, or why it has none,
// as the board's note says.
TEST_F(SpeechAccessibilityTest, TheHintSaysWhatItShows) {
    struct Case {
        std::int32_t HandCells;
        std::vector<Place> Places;
        Words Said;
    };
    const Case cases[] = {
        {30,
         {{30, 30}, {31, 30}},
         {"ヒント：置く場所を盤に示しました", "Hint: the places are marked on the board"}},
        {30, {}, {"ヒント：いまは置かないのが最善です", "Hint: Best to place nothing now"}},
        {RolloutPlayer::ShapeCells - 1,
         {},
         {"ヒント：手持ちセルが足りません（3つ必要です）",
          "Hint: Too few hand cells (3 are needed)"}},
    };
    for (const auto& [language, name] : Languages) {
        const Translations translations(language);
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(name) + " " + test.Said.Japanese);
            OpenWith(WithHandCells(test.HandCells), {});
            screen->Computer().UsePlayer(std::make_unique<FixedPlayer>(test.Places));
            Key(Qt::Key_H, Qt::ControlModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !heard_.empty(); }, 5000));
            EXPECT_EQ(TakeHeard(), std::vector<Told>{Announced(test.Said.In(language))});
            screen.reset();
        }
    }
}

// Ctrl+D says the computer plays blue, and again that it stopped.
TEST_F(SpeechAccessibilityTest, CtrlDSaysTheComputerPlaysAndStops) {
    const Words on{"自動：コンピューターが青を打ちます", "Auto: the computer plays blue"};
    const Words off{"自動を止めました", "Auto stopped"};
    for (const auto& [language, name] : Languages) {
        SCOPED_TRACE(name);
        const Translations translations(language);
        OpenWith(WithHandCells(30), {});
        screen->Computer().UsePlayer(std::make_unique<FixedPlayer>(std::vector<Place>{}));
        for (const Words* now : {&on, &off}) {
            Key(Qt::Key_D, Qt::ControlModifier);
            EXPECT_EQ(TakeHeard(), std::vector<Told>{Announced(now->In(language))});
        }
        QTest::qWait(0);
        screen.reset();
    }
}

// The chart opens without the keys, and what it shows is announced: the last generation's
// counts, and how each colour went since the generation before.
TEST_F(SpeechAccessibilityTest, TheChartIsReadAsItOpens) {
    struct Case {
        int Steps;
        Words Said;
    };
    const Case cases[] = {
        {0, {"推移グラフ：世代 0、青 4、赤 4", "Population chart: generation 0, blue 4, red 4"}},
        {1,
         {"推移グラフ：世代 1、青 4、赤 3。青は変わりません、赤は減っています",
          "Population chart: generation 1, blue 4, red 3. Blue steady, red falling"}},
    };
    for (const auto& [language, name] : Languages) {
        const Translations translations(language);
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(test.Steps));
            // A blue block that stays, a red blinker and a red cell alone that dies.
            OpenWith(WithHandCells(30), {{{5, 5}, CellBlue},
                                         {{6, 5}, CellBlue},
                                         {{5, 6}, CellBlue},
                                         {{6, 6}, CellBlue},
                                         {{20, 20}, CellRed},
                                         {{21, 20}, CellRed},
                                         {{22, 20}, CellRed},
                                         {{40, 40}, CellRed}});
            // The chart follows the match from this position on.
            LoadPosition(CurrentMatch(), SavedCounters{0, 30, 0, 0});
            for (int i = 0; i < test.Steps; ++i) {
                CurrentMatch().StepGeneration();
            }
            TakeHeard();
            Key(Qt::Key_G, Qt::ControlModifier);
            ASSERT_NE(screen->Chart(), nullptr);
            EXPECT_EQ(TakeHeard(), std::vector<Told>{Announced(test.Said.In(language))});
            screen.reset();
        }
    }
}

} // namespace
} // namespace kelvoran
