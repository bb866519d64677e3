// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/SavedGame.h"
#include "core/savegame/TestFolder.h"
#include "screens/GameInvariants.h"
#include "screens/ScreenFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

// A long match on the real game screen: every gain at every step, the largest sprinkles, the
// player pressing the board between steps, and the game saved and loaded again every 10,000
// steps. After every press and every step the board holds only cell codes, the labels show
// the board's counts and the match's numbers, the hand-cell stock is never negative and the
// clocks keep their rules; over the run the resident memory grows by no more than 1 MB.

namespace kelvoran {

// Set by main from --steps= and --seed=.
std::int64_t SoakSteps = 20000;
std::uint64_t SoakSeed = 20260417;

namespace {

constexpr std::int64_t SaveEvery = 10000;
constexpr std::int64_t AllowedGrowthKb = 1024;
// Under AddressSanitizer freed memory is held back for a while, so it is not measured there.
#ifdef KELVORAN_SANITIZED
constexpr bool MemoryMeasured = false;
#else
constexpr bool MemoryMeasured = true;
#endif

// Every gain at period 1, every sprinkle at the largest level.
constexpr MatchSettings SoakSettings{1000, 30, 1, 5, 6, 1, 6};

std::int64_t ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE) / 1024;
}

// The game screen with its services, driven as a player would drive it. The first broken
// rule is kept in words.
class Soak {
public:
    Soak() {
        state_.Match.Settings = SoakSettings;
        screen_ = std::make_unique<GameScreen>(state_, random_, messages_, files_);
        screen_->show();
        labels_ = std::make_unique<GameLabels>(*screen_);
        board_ = screen_->findChild<PictureBox*>(QStringLiteral("picOmote"));
        step_ = screen_->findChild<QPushButton*>(QStringLiteral("cmdOkuri"));
        save_ = screen_->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        load_ = screen_->findChild<QPushButton*>(QStringLiteral("cmdLoad"));
    }

    GameScreen& Screen() { return *screen_; }
    const std::string& Failure() const { return failure_; }

    // A press on the board: at a random place, or at one where the player can place a cell
    // or take one back.
    void Press() {
        Place place{static_cast<std::int32_t>(chance_() % 50),
                    static_cast<std::int32_t>(chance_() % 50)};
        if (chance_() % 2 == 0) {
            const std::vector<Place> open = PlacesThatTakeAPress();
            if (!open.empty()) {
                place = open[chance_() % open.size()];
            }
        }
        const Board& cells = state_.Match.Board;
        const CellCode before = cells.Cell(cells.CurLayer(), place.Column, place.Row);
        const std::int64_t hand = CurrentMatch().Counters().HandCells;

        // Anywhere within the place's tile; the drawing area starts inside the frame.
        const QPointF local(place.Column * 10 + static_cast<int>(chance_() % 10) + 1,
                            place.Row * 10 + static_cast<int>(chance_() % 10) + 1);
        const Qt::MouseButton button = chance_() % 2 == 0 ? Qt::LeftButton : Qt::RightButton;
        QMouseEvent press(QEvent::MouseButtonPress, local, board_->mapToGlobal(local), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(board_, &press);

        const CellCode after = cells.Cell(cells.CurLayer(), place.Column, place.Row);
        std::int64_t expectedHand = hand;
        if (before == CellEmpty && after == CellPending) {
            expectedHand -= 1;
            ++Placed;
        } else if (before == CellPending && after == CellEmpty) {
            expectedHand += 1;
            ++TakenBack;
        } else {
            Require(after == before, "a press changed a cell it may not change");
        }
        Require(CurrentMatch().Counters().HandCells == expectedHand,
                "a press changed the stock by other than the cell it placed or took back");
        Require(!labels_->Running(), "a press left the match running");
        Check();
    }

    void Step() {
        const MatchCounters before = CurrentMatch().Counters();
        const bool cellGain = CurrentMatch().Features().CellGainOn;
        const bool redGain = CurrentMatch().Features().RedGainOn;
        // What the services write down is the soak's, not the game's: it is let go at
        // every step, so that the memory measured is the game's alone.
        messages_.Shown.clear();
        files_.Requests.clear();
        QTest::mouseClick(step_, Qt::LeftButton);
        if (!messages_.Shown.empty()) {
            ++Matches;
            Require(FreshMatch(CurrentMatch().Counters(), state_.Match.Settings),
                    "the match after an end does not start from 0");
        } else {
            Require(SameClocks(CurrentMatch().Counters(),
                               AfterSteps(before, state_.Match.Settings, cellGain, redGain, 1)),
                    "a step moved the clocks or the stock against their rules");
        }
        Check();
    }

    // Saves, plays a step on, and loads the saved game back: the match is as it was saved.
    void SaveAndLoad(const std::filesystem::path& path) {
        const Board saved = state_.Match.Board;
        const MatchCounters counters = CurrentMatch().Counters();
        const std::string text =
            WriteSavedGame(saved, state_.Match.Settings, CurrentMatch().CountersToSave());
        std::size_t boxes = messages_.Shown.size();
        files_.Answers.push_back(QString::fromStdString(path.string()));
        QTest::mouseClick(save_, Qt::LeftButton);
        Require(messages_.Shown.size() == boxes, "the save failed");
        Require(TestFolder::Content(path) == text, "the saved file is not the match");
        Check();

        Step();
        boxes = messages_.Shown.size();
        files_.Answers.push_back(QString::fromStdString(path.string()));
        QTest::mouseClick(load_, Qt::LeftButton);
        Require(messages_.Shown.size() == boxes, "the load failed");
        Require(state_.Match.Board.Bits(state_.Match.Board.CurLayer()) ==
                    saved.Bits(saved.CurLayer()),
                "the loaded board is not the saved one");
        Require(state_.Match.Settings == SoakSettings,
                "the loaded settings are not the saved ones");
        Require(CurrentMatch().Counters() == counters,
                "the loaded counters are not the saved ones");
        Check();
        ++SavesAndLoads;
    }

    std::int64_t Placed = 0;
    std::int64_t TakenBack = 0;
    std::int64_t Matches = 0;
    std::int64_t SavesAndLoads = 0;

private:
    Match& CurrentMatch() { return screen_->CurrentMatch(); }

    void Require(bool holds, const char* what) {
        if (!holds && failure_.empty()) {
            failure_ = what;
        }
    }
    void Check() {
        if (failure_.empty()) {
            failure_ = labels_->Broken(state_);
        }
    }

    // The empty places with no red cell around them, and the pending ones.
    std::vector<Place> PlacesThatTakeAPress() const {
        const Board& cells = state_.Match.Board;
        const std::int32_t layer = cells.CurLayer();
        std::vector<Place> places;
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                const CellCode code = cells.Cell(layer, column, row);
                bool open = code == CellEmpty || code == CellPending;
                for (const Place& next : Board::Neighbours(column, row)) {
                    open = open && cells.Cell(layer, next.Column, next.Row) != CellRed;
                }
                if (open) {
                    places.push_back({column, row});
                }
            }
        }
        return places;
    }

    ProgramState state_;
    SeededRandom random_{SoakSeed};
    std::mt19937_64 chance_{SoakSeed + 1};
    ScriptedMessages messages_;
    ScriptedFiles files_;
    std::unique_ptr<GameScreen> screen_;
    std::unique_ptr<GameLabels> labels_;
    PictureBox* board_ = nullptr;
    QPushButton* step_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* load_ = nullptr;
    std::string failure_;
};

TEST(SoakTest, ALongMatchKeepsEveryRuleAndItsMemory) {
    TestFolder folder;
    Soak soak;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&soak.Screen()));
    // The memory is measured from once everything the run uses has been used once: a save
    // and a load, or half the run when it is shorter.
    const std::int64_t warmUp = SoakSteps >= 2 * SaveEvery ? SaveEvery : SoakSteps / 2;
    std::int64_t baselineKb = 0;
    std::mt19937_64 presses(SoakSeed + 2);
    std::int64_t steps = 0;
    for (std::int64_t step = 1; step <= SoakSteps && soak.Failure().empty(); ++step) {
        for (std::uint64_t i = presses() % 4; i > 0; --i) {
            soak.Press();
        }
        soak.Step();
        if (step % SaveEvery == 0) {
            soak.SaveAndLoad(folder / "soak.dat");
        }
        if (step == warmUp) {
            baselineKb = ResidentKb();
        }
        if (step % 100000 == 0) {
            std::printf("soak: %lld steps, resident memory %lld KB\n", static_cast<long long>(step),
                        static_cast<long long>(ResidentKb()));
            std::fflush(stdout);
        }
        steps = step;
    }
    const std::int64_t endKb = ResidentKb();
    ASSERT_EQ(soak.Failure(), "") << "in step " << steps << ", seed " << SoakSeed;

    std::printf("soak: %lld steps, %lld matches, %lld saves and loads, %lld cells placed and "
                "%lld taken back; resident memory %lld KB after %lld steps, %lld KB at the "
                "end: %+lld KB\n",
                static_cast<long long>(steps), static_cast<long long>(soak.Matches),
                static_cast<long long>(soak.SavesAndLoads), static_cast<long long>(soak.Placed),
                static_cast<long long>(soak.TakenBack), static_cast<long long>(baselineKb),
                static_cast<long long>(warmUp), static_cast<long long>(endKb),
                static_cast<long long>(endKb - baselineKb));
    if (MemoryMeasured) {
        EXPECT_LE(endKb - baselineKb, AllowedGrowthKb) << "seed " << SoakSeed;
    }
}

} // namespace
} // namespace kelvoran

// The soak's own main: the screens run offscreen unless told otherwise, and --steps=N and
// --seed=N choose the length of the run and its chance.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--steps=", 0) == 0) {
            kelvoran::SoakSteps = std::stoll(arg.substr(8));
        } else if (arg.rfind("--seed=", 0) == 0) {
            kelvoran::SoakSeed = std::stoull(arg.substr(7));
        } else {
            std::fprintf(stderr, "kelvoran_soak: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
