// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "cli/Cli.h"
#include "core/match/Par.h"
#include "core/match/ReplayFile.h"
#include "core/savegame/FailingFiles.h"
#include "core/savegame/TestFolder.h"
#include "screens/ScreenFixture.h"
#include "screens/Screens.h"
#include "screens/game/ChallengeWords.h"
#include "screens/game/ComputerPar.h"
#include "screens/game/ComputerPlay.h"
#include "screens/language/Translations.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// The default settings and the seed 123456789: a match the computer player wins at
// generation 305, pressing cells from the first generation on.
const Challenge Played{DefaultSettings, 123456789};
// Must stand for the same challenge as Played: the first test types this code and expects the
// screen to play Played. Changing the seed or the settings above changes the code, and the titles
// spelled out below with it.
const QString PlayedCode = QStringLiteral("007BF6HA55");

// The computer player's match of the challenge, as kelvoran-cli plays it.
const MatchRecord& ParRecord() {
    // Played once, at the first call, then shared by the tests of the process, since a whole match
    // by this player is costly. The static also keeps the returned reference valid.
    static const MatchRecord par = ChallengePar(Played, PlayerNamed("rollout").value(), 10000);
    return par;
}

// GoogleTest prints a std::string readably, and the command line takes its arguments as one.
std::string Text(const QString& text) {
    return text.toStdString();
}

class ChallengeReplayTest : public testing::Test {
protected:
    // The window has to be active and not just shown, because Qt matches shortcuts against the
    // active window and Key sends its keys to it. A failed ASSERT in SetUp keeps the test body
    // from running.
    void SetUp() override {
        state.Match.Settings = DefaultSettings;
        state.SettingsReady = true;
        screen = std::make_unique<GameScreen>(state, random, messages, files);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Ctrl is added here, so Key(Qt::Key_J) is Ctrl+J.
    void Key(Qt::Key key) { QTest::keyClick(screen.get(), key, Qt::ControlModifier); }
    void Click(const char* button) {
        // Buttons are found by object name, so renaming one in the window breaks these tests. A
        // null result ends this helper but not the test that called it.
        auto* pushed = screen->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(pushed, nullptr) << button;
        pushed->click();
    }
    // A press on a place of the board, as the player's mouse makes it.
    void Press(Place place) {
        // Cells lie ten pixels apart after an offset of one, and the 4 lands well inside the cell:
        // {25, 25} is clicked at (255, 255).
        QTest::mouseClick(&screen->BoardPicture(), Qt::LeftButton, {},
                          QPoint(1 + place.Column * 10 + 4, 1 + place.Row * 10 + 4));
    }

    // Plays a challenge from its code, typed into the box of Ctrl+J.
    void Type(const QString& code) {
        // The answer is queued before the key goes out, because the box asks for it while the key
        // is being handled.
        messages.Answers.push_back(code);
        Key(Qt::Key_J);
    }

    // The record's presses through the board, each at its generation, and a step of the
    // step button after each generation, up to `generation` (before its presses).
    void PlayRecord(const MatchRecord& record, std::int64_t generation) {
        // Runs through the presses once and never goes back, which relies on the record being
        // sorted by generation.
        std::size_t next = 0;
        for (std::int64_t now = 0; now < generation; ++now) {
            // Stops at the first step that did not advance the match by one, for instance because
            // it ended early and started again. Without this, the remaining presses would go into
            // the wrong position.
            ASSERT_EQ(screen->CurrentMatch().Counters().Generation, now);
            while (next < record.Presses.size() && record.Presses[next].Generation == now) {
                Press(record.Presses[next++].At);
            }
            // The last step is made from `generation` - 1. For a match won at generation 305 that
            // is the step from 304, the one that wins it.
            Click("cmdOkuri");
        }
    }

    // Saves a replay with Ctrl+R and gives the file's bytes.
    std::string SaveReplay(const char* name) {
        // Queued before Ctrl+R, like the code in Type. The bytes are read back from the disk
        // afterwards, so a save that fails gives whatever the file held before.
        files.Answers.push_back(QString::fromStdString((folder / name).string()));
        Key(Qt::Key_R);
        return TestFolder::Content(folder / name);
    }

    void Load(const std::filesystem::path& path) {
        // The same button opens saved games and replays, so the tests pass either kind of file
        // here.
        files.Answers.push_back(QString::fromStdString(path.string()));
        Click("cmdLoad");
    }

    // The playback moved on with the step button until it stands at a generation, the presses
    // due there not made yet, or at its end.
    void StepReplayTo(std::int64_t generation) {
        // Finished is asked first because the step button does nothing at the end: a generation
        // beyond the record would otherwise keep this loop going for ever. A playback already at
        // or past the generation is left where it is.
        while (!screen->Playback()->Finished() &&
               screen->Playback()->Position().Generation < generation) {
            Click("cmdOkuri");
        }
    }

    void WaitForPar() {
        // The computer's result is null until it has been worked out. Waiting this way keeps Qt's
        // events running, and 20 seconds is the most it may take.
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->Par().Of(Played) != nullptr; }, 20000));
    }

    // What the player sees: the board's pixels and every label's text.
    struct Seen {
        // Board, labels and title are kept apart so that a test can compare some of them where
        // another is expected to differ.
        QImage Board;
        std::vector<QString> Labels;
        QString Title;
        bool operator==(const Seen&) const = default;
    };
    Seen Look() {
        Seen seen{screen->BoardPicture().grab().toImage(), {}, screen->windowTitle()};
        for (const QLabel* label : screen->findChildren<QLabel*>()) {
            // A hidden label counts as empty text: what it still holds is not seen by the player,
            // but its place in the list stays, so two looks compare label by label.
            seen.Labels.push_back(label->isVisible() ? label->text() : QString());
        }
        return seen;
    }

    ProgramState state;
    // A fixed seed makes the ordinary matches the same at every run.
    SeededRandom random{1};
    ScriptedMessages messages;
    ScriptedFiles files;
    TestFolder folder;
    // Declared last so that it is destroyed first, while the state, messages and files it was
    // built with still exist.
    std::unique_ptr<GameScreen> screen;
};

// The computer's record goes in as mouse clicks and steps. What the screen then saves is compared
// byte for byte with ReplayText and with the file the command line writes, so the three have to
// agree on rules and format alike.
TEST_F(ChallengeReplayTest, AMatchPlayedThroughTheScreenGivesTheRecordOfTheCoreAndTheCli) {
    const MatchRecord& par = ParRecord();
    // The box text below and the generation it names hold only for a won match.
    ASSERT_EQ(par.Outcome, MatchOutcome::Won);
    Type(PlayedCode);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン（挑戦 007BF6HA55）"));
    EXPECT_EQ(screen->CurrentMatch().ChallengePlayed(), Played);
    // The settings of the challenge are the program's, as a loaded game's are.
    EXPECT_EQ(state.Match.Settings, Played.Settings);
    // Must come before the winning step: the end box quotes the computer's result, which has to be
    // known by then.
    WaitForPar();

    PlayRecord(par, par.Generation);
    // The step that won the match showed its box, with the computer's result on the same
    // challenge, and the challenge started again.
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text,
              QStringLiteral("敵がいなくなりました！\nコンピューター: 第%1世代で勝ち")
                  .arg(par.Generation));
    EXPECT_EQ(screen->CurrentMatch().Counters().Generation, 0);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン（挑戦 007BF6HA55）"));

    // Ctrl+R saves the match just ended: the bytes kelvoran-cli writes of the same match.
    const std::string saved = SaveReplay("played.kvr");
    // The request just made by Ctrl+R, showing that the file dialog was set up for replays.
    ASSERT_EQ(files.Requests.back().Setup.FilterPattern, QStringLiteral("*.kvr"));
    EXPECT_EQ(files.Requests.back().Setup.DefaultSuffix, QStringLiteral("kvr"));
    EXPECT_EQ(saved, *ReplayText(par));
    const std::vector<std::string> args{"play",
                                        "--challenge",
                                        Text(PlayedCode),
                                        "--player",
                                        "rollout",
                                        "-o",
                                        (folder / "cli.kvr").string()};
    // The command line runs inside this process on string streams, so a failure can show what it
    // wrote to its error stream.
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(RunCli(args, in, out, err), 0) << err.str();
    EXPECT_EQ(saved, TestFolder::Content(folder / "cli.kvr"));
}

TEST_F(ChallengeReplayTest, AReplayStepsToItsEndWhereItsBoardIsTheGameSavedThere) {
    const std::int64_t last = 60;
    // AtGeneration counts the presses made before generation 60, not those due at it. PlayRecord
    // stops at the same point, so the two records can be equal.
    const MatchRecord upTo = RecordUpTo(ParRecord(), AtGeneration(ParRecord(), last));
    Type(PlayedCode);
    PlayRecord(ParRecord(), last);
    // A match under way: its record, still running, and its game saved there.
    EXPECT_EQ(SaveReplay("running.kvr"), *ReplayText(upTo));
    files.Answers.push_back(QString::fromStdString((folder / "there.dat").string()));
    Click("cmdSave");
    ASSERT_TRUE(std::filesystem::exists(folder / "there.dat"));

    // Leaves the challenge first, so that the board seen later comes from the replay and is not a
    // leftover of the match just played.
    Click("cmdRetry");
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン"));
    Load(folder / "running.kvr");
    ASSERT_NE(screen->ReplayShown(), nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン（リプレイ 007BF6HA55）"));
    // Generation first, then the number of presses already made.
    EXPECT_EQ(screen->Playback()->Position(), (RecordPosition{0, 0}));
    // value(0) gives a default filter when the list is empty, so a missing one fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(files.Requests.back().Setup.MoreFilters.value(0).Pattern, QStringLiteral("*.kvr"));

    // Watched only: a press on the board and the computer's keys do nothing.
    const RecordPosition before = screen->Playback()->Position();
    // Taken before the press and the keys. The title is part of it, so a computer player switched
    // on would show up there as well.
    const Seen seen = Look();
    Press({25, 25});
    Key(Qt::Key_D);
    Key(Qt::Key_H);
    EXPECT_FALSE(screen->Computer().AutoPlaying());
    EXPECT_FALSE(screen->Computer().Deciding());
    EXPECT_EQ(screen->Playback()->Position(), before);
    EXPECT_EQ(Look(), seen);

    // Ctrl+R saves the record shown: the replay's own.
    EXPECT_EQ(SaveReplay("again.kvr"), *ReplayText(upTo));
    // One generation more than the record has, so that the loop ends through Finished and not by
    // reaching the number.
    StepReplayTo(last + 1);
    ASSERT_TRUE(screen->Playback()->Finished());
    // At the end every press of the record has been made, so the second number is the size of the
    // list.
    EXPECT_EQ(screen->Playback()->Position(), (RecordPosition{last, upTo.Presses.size()}));
    // The step button does nothing more at the end.
    Click("cmdOkuri");
    EXPECT_EQ(screen->Playback()->Position().Generation, last);
    const Seen end = Look();
    // Saved there, the replay's match is the game saved in the match itself, byte for byte.
    files.Answers.push_back(QString::fromStdString((folder / "end.dat").string()));
    Click("cmdSave");
    EXPECT_EQ(TestFolder::Content(folder / "end.dat"), TestFolder::Content(folder / "there.dat"));

    // The saved game loaded ends the replay and shows the same board and counters.
    Load(folder / "there.dat");
    EXPECT_EQ(screen->ReplayShown(), nullptr);
    // Compared piece by piece and not as a whole, because the title has to differ: the replay's
    // names its code, the loaded game's does not.
    Seen loaded = Look();
    EXPECT_EQ(loaded.Board, end.Board);
    EXPECT_EQ(loaded.Labels, end.Labels);
    EXPECT_EQ(loaded.Title, QStringLiteral("ケルヴォラン"));
}

TEST_F(ChallengeReplayTest, PlayingOnAtAGenerationGivesTheOriginalMatchThere) {
    TestFolder::Put(folder / "par.kvr", *ReplayText(ParRecord()));
    // std::get throws if the record was refused, which fails the test here. MatchAt needs the
    // checked form to work out positions without the screen.
    const CheckedRecord checked = std::get<CheckedRecord>(CheckRecord(ParRecord()));
    // Once at the very start, where no press has been made, and once in the middle. The second
    // round loads the replay over the match played on in the first.
    for (const std::int64_t generation : {std::int64_t{0}, std::int64_t{100}}) {
        Load(folder / "par.kvr");
        ASSERT_NE(screen->ReplayShown(), nullptr);
        StepReplayTo(generation);
        // Makes sure that Ctrl+P acts at the position the expected values below are worked out
        // for.
        ASSERT_EQ(screen->Playback()->Position(), AtGeneration(ParRecord(), generation));
        Key(Qt::Key_P);
        EXPECT_EQ(screen->ReplayShown(), nullptr);
        // The expected state comes from the core alone, so counters and board are both checked
        // against something the screen had no part in.
        EXPECT_EQ(screen->CurrentMatch().Snapshot(),
                  MatchAt(checked, AtGeneration(ParRecord(), generation)));
        EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン（挑戦 007BF6HA55）"));
        // The title still names the challenge, but a match taken over from a replay does not count
        // as the challenge played.
        EXPECT_EQ(screen->CurrentMatch().ChallengePlayed(), std::nullopt);
        // Its record is the original's up to there, and goes on as the player plays it.
        EXPECT_EQ(screen->CurrentMatch().Record(),
                  RecordUpTo(ParRecord(), AtGeneration(ParRecord(), generation)));
        Click("cmdOkuri");
        EXPECT_EQ(screen->CurrentMatch().Counters().Generation, generation + 1);
    }
    // At a won end there is nothing left to play on. (A replay's suffix is read in any case.)
    std::filesystem::rename(folder / "par.kvr", folder / "PAR.KVR");
    Load(folder / "PAR.KVR");
    ASSERT_NE(screen->ReplayShown(), nullptr);
    StepReplayTo(ParRecord().Generation);
    ASSERT_TRUE(screen->Playback()->Finished());
    Key(Qt::Key_P);
    // Ctrl+P was ignored: the replay is still the thing shown.
    EXPECT_NE(screen->ReplayShown(), nullptr);
    // Retry ends the replay with a match of the program's own.
    Click("cmdRetry");
    EXPECT_EQ(screen->ReplayShown(), nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン"));
    // No end box was ever shown of the replay's end.
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(ChallengeReplayTest, TheStartButtonRunsTheReplayAtTheSpeedBarsPaceAndItStopsAtTheEnd) {
    TestFolder::Put(folder / "par.kvr", *ReplayText(ParRecord()));
    Load(folder / "par.kvr");
    auto* speed = screen->findChild<QScrollBar*>(QStringLiteral("hsbHayasa"));
    auto* timer = screen->findChild<QTimer*>(QStringLiteral("tmrSokudo"));
    ASSERT_TRUE(speed != nullptr && timer != nullptr);
    // The bar's value is the timer's interval in milliseconds, as checked below: 50 makes twenty
    // steps a second.
    speed->setValue(50);
    Click("cmdStart");
    EXPECT_TRUE(screen->ReplayRunning());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 50);
    // The replay runs on the window's timer with a running state of its own; the match's stays
    // off.
    EXPECT_FALSE(screen->CurrentMatch().Running());
    // Three ticks of 50 ms are due after about 150 ms, well within qWaitFor's default of five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->Playback()->Position().Generation >= 3; }));
    Click("cmdStart");
    EXPECT_FALSE(screen->ReplayRunning());
    const RecordPosition paused = screen->Playback()->Position();
    // Six intervals of 50 ms, in which a playback still running would have moved on.
    QTest::qWait(300);
    EXPECT_EQ(screen->Playback()->Position(), paused);
    // Run to the end, where it stops by itself.
    StepReplayTo(ParRecord().Generation - 3);
    Click("cmdStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->Playback()->Finished(); }, 120000));
    EXPECT_FALSE(screen->ReplayRunning());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(messages.Shown.empty());
}

// A record of the challenge with one line changed, or the replay's text as a whole.
std::string Changed(std::int64_t line, const std::string& text) {
    std::string replay = *ReplayText(ParRecord());
    std::vector<std::string> lines;
    std::istringstream in(replay);
    for (std::string each; std::getline(in, each);) {
        lines.push_back(each);
    }
    // Lines count from 1, as in the messages, so Changed(1, ...) replaces lines[0]; a number
    // outside the file throws. The text may hold a line break and so add a line: "400 1,1\nwon
    // 305" puts a press where the end was and moves the end down by one.
    lines.at(static_cast<std::size_t>(line - 1)) = text;
    std::string joined;
    for (const std::string& each : lines) {
        joined += each + "\n";
    }
    return joined;
}

TEST_F(ChallengeReplayTest, ARecordThatIsNoLegalMatchIsRefusedNamingItsLineAndNothingChanges) {
    const MatchRecord& par = ParRecord();
    const std::string full = *ReplayText(par);
    const auto endLine = static_cast<std::int64_t>(FirstPressLine + par.Presses.size());
    // Every hand cell placed at the first generation, and one more, far from red.
    const MatchState start = MatchAt(std::get<CheckedRecord>(CheckRecord(par)), {0, 0});
    std::string tooMany = "kelvoran replay 1\nchallenge " + Text(PlayedCode) + "\n";
    std::int64_t placed = 0;
    std::string lastPlace;
    for (std::int32_t at = 0; at < Board::BoardWidth * Board::BoardHeight; ++at) {
        const Place place{at % Board::BoardWidth, at / Board::BoardWidth};
        // The <= lets in one press more than there are hand cells. With 30 of them, presses 0 to
        // 30 are written, and the refused one, number 30, stands at FirstPressLine + 30. Effects
        // are asked of the untouched start position, so no press is refused for its place.
        if (placed <= start.Counters.HandCells &&
            EffectOfPress(start, place) == PressEffect::Placed) {
            lastPlace = std::to_string(place.Column) + "," + std::to_string(place.Row);
            tooMany += "0 " + lastPlace + "\n";
            ++placed;
        }
    }
    // A proper end line, so that the press too many is the one thing wrong with the text.
    tooMany += "running 1\n";
    // A place next to red at the first generation.
    Place nearRed{};
    for (std::int32_t at = 0; at < Board::BoardWidth * Board::BoardHeight; ++at) {
        const Place place{at % Board::BoardWidth, at / Board::BoardWidth};
        // The first such place in reading order; one is enough, as the message names it by its
        // coordinates.
        if (EffectOfPress(start, place) == PressEffect::NearRed) {
            nearRed = place;
            break;
        }
    }
    const std::string nearRedPress =
        std::to_string(nearRed.Column) + "," + std::to_string(nearRed.Row);
    // The press after the first that comes a generation later, taken back to the one before.
    std::size_t later = 1;
    // Finds the first press that is later than the one before it. For generations 0, 0, 2, 2 it
    // stops at index 2.
    while (par.Presses.at(later).Generation == par.Presses.at(later - 1).Generation) {
        ++later;
    }
    const RecordedPress& after = par.Presses.at(later + 1);
    const std::int64_t earlier = par.Presses.at(later - 1).Generation;
    const std::string backwardsPlace =
        std::to_string(after.At.Column) + "," + std::to_string(after.At.Row);
    const auto backwardsLine = static_cast<std::int64_t>(FirstPressLine + later + 1);

    // Each row is a whole file and the reason expected for refusing it. The texts differ from a
    // good replay in one respect: the press at generation 400, for example, is later than every
    // other press, so its order is right and just the match's end stands against it.
    const struct {
        std::string Text;
        QString Why;
    } cases[] = {
        {Changed(FirstPressLine, "0 " + nearRedPress),
         QStringLiteral("3行目: 第0世代の %1 の押下をルールが認めません。"
                        "赤の隣で、そこには置くことも取り消すこともできません。")
             .arg(QString::fromStdString(nearRedPress))},
        {tooMany, QStringLiteral("%1行目: 第0世代の %2 の押下をルールが認めません。"
                                 "手持ちセルが残っていません。")
                      .arg(FirstPressLine + start.Counters.HandCells)
                      .arg(QString::fromStdString(lastPlace))},
        {Changed(endLine, "400 1,1\nwon " + std::to_string(par.Generation)),
         QStringLiteral(
             "%1行目: 第400世代の 1,1 の押下は、試合が終わった後（第%2世代で勝ち）です。")
             .arg(endLine)
             .arg(par.Generation)},
        {Changed(backwardsLine, std::to_string(earlier) + " " + backwardsPlace),
         QStringLiteral("%1行目: 第%2世代の %3 の押下が、第%4世代の押下の後にあります。"
                        "世代が逆戻りしています。")
             .arg(backwardsLine)
             .arg(earlier)
             .arg(QString::fromStdString(backwardsPlace))
             .arg(par.Presses.at(later).Generation)},
        {full.substr(0, full.size() - 1),
         QStringLiteral(
             "ファイルが途中で終わっています。%1行目「won %2」に行の終わりがありません。")
             .arg(endLine)
             .arg(par.Generation)},
        {Changed(1, "kelvoran replay 2"),
         QStringLiteral("このゲームより新しい版 2 のリプレイです。この版が読めるのは版 1 です。")},
        {Changed(endLine, "running 2000000000"),
         QStringLiteral("%1行目「running 2000000000」の世代が 1000000 "
                        "を超えていて、リプレイの長さの上限を超えています。")
             .arg(endLine)},
    };
    Type(PlayedCode);
    // Five generations in, so there is a board, counters and a record that a refused file could
    // spoil.
    PlayRecord(par, 5);
    const Seen seen = Look();
    const MatchState match = screen->CurrentMatch().Snapshot();
    for (const auto& c : cases) {
        TestFolder::Put(folder / "bad.kvr", c.Text);
        // Emptied for each row, so that the count of one below belongs to this load.
        messages.Shown.clear();
        Load(folder / "bad.kvr");
        ASSERT_EQ(messages.Shown.size(), 1u) << c.Text;
        const QString path = QString::fromStdString((folder / "bad.kvr").string());
        // The path is filled in before the reason is appended, so arg never looks for place
        // markers in the reason.
        EXPECT_EQ(messages.Shown[0].Text,
                  QStringLiteral("「%1」をロードできませんでした。\n").arg(path) + c.Why);
        EXPECT_EQ(screen->ReplayShown(), nullptr);
        EXPECT_EQ(Look(), seen);
        EXPECT_EQ(screen->CurrentMatch().Snapshot(), match);
        EXPECT_EQ(screen->CurrentMatch().ChallengePlayed(), Played);
    }

    // The same in English.
    const Translations english(InterfaceLanguage::English);
    TestFolder::Put(folder / "bad.kvr", cases[0].Text);
    messages.Shown.clear();
    Load(folder / "bad.kvr");
    ASSERT_EQ(messages.Shown.size(), 1u);
    // Compares the reason alone; the sentence before it names the path.
    EXPECT_TRUE(messages.Shown[0].Text.endsWith(
        QStringLiteral("Line 3: the press on %1 at generation 0 is refused by the rules: it is "
                       "next to red, where nothing may be placed or taken back.")
            .arg(QString::fromStdString(nearRedPress))))
        << Text(messages.Shown[0].Text);
}

TEST_F(ChallengeReplayTest, ACodeThatIsNoneIsRefusedAndTheMatchStaysAsItWas) {
    const struct {
        QString Code;
        QString Why;
        QString English;
    } cases[] = {
        {QStringLiteral(""), QStringLiteral("何も入力されていません。"),
         QStringLiteral("Nothing was typed.")},
        {QStringLiteral("007BF6HA5"),
         QStringLiteral(
             "9文字あります。コードの文字数はいつも偶数なので、1文字足りないか、1文字多すぎます。"),
         QStringLiteral("It has 9 characters, and every code has an even number: one is "
                        "missing, or one too many.")},
        {QStringLiteral("007BF6HA56"),
         QStringLiteral("確かめの文字が合いません。どこかの文字が打ち間違っているか、"
                        "隣り合う2文字が入れ替わっています。"),
         QStringLiteral("Its check characters do not match: a character is mistyped, or two "
                        "neighbours are swapped.")},
        {QStringLiteral("007BあHA55"),
         QStringLiteral("5文字目の「あ」はコードに使われない文字です（コードは数字と、U "
                        "以外の英字です）。"),
         QStringLiteral("Its character 5, “あ”, is none of a code's, which are digits and "
                        "letters but U.")},
        {QStringLiteral(" 007BF6HA55"),
         QStringLiteral("1文字目の「 」はコードに使われない文字です（コードは数字と、U "
                        "以外の英字です）。"),
         QStringLiteral("Its character 1, “ ”, is none of a code's, which are digits and "
                        "letters but U.")},
    };
    // No code was typed, so this is an ordinary match: ChallengePlayed is nullopt from the start
    // and has to stay so after each refused code.
    PlayRecord(ParRecord(), 3);
    const Seen seen = Look();
    const MatchRecord record = screen->CurrentMatch().Record();
    for (const bool inEnglish : {false, true}) {
        // Lives for one round of the outer loop. Empty in the first, it leaves the Japanese texts
        // in force.
        std::optional<Translations> english;
        if (inEnglish) {
            english.emplace(InterfaceLanguage::English);
        }
        for (const auto& c : cases) {
            messages.Shown.clear();
            Type(c.Code);
            ASSERT_EQ(messages.Shown.size(), 1u) << Text(c.Code);
            const QString expected =
                inEnglish
                    ? QStringLiteral("“%1” is no challenge code.\n").arg(c.Code) + c.English
                    : QStringLiteral("「%1」は挑戦のコードではありません。\n").arg(c.Code) + c.Why;
            EXPECT_EQ(messages.Shown[0].Text, expected);
            EXPECT_EQ(screen->CurrentMatch().Record(), record);
            EXPECT_EQ(screen->CurrentMatch().ChallengePlayed(), std::nullopt);
            Seen now = Look();
            // The first look was taken in Japanese and the title may be in English by now, so it
            // is left out of the comparison.
            now.Title = seen.Title;
            EXPECT_EQ(now, seen) << Text(c.Code);
        }
    }
    // A cancel changes nothing at all.
    messages.Answers.push_back(QString());
    Key(Qt::Key_J);
    EXPECT_EQ(screen->CurrentMatch().Record(), record);
    EXPECT_EQ(messages.Asked.back().Text, QStringLiteral("挑戦のコードを入力してください:"));
}

TEST_F(ChallengeReplayTest, TheTitleSaysWhatIsPlayedOrShown) {
    TestFolder::Put(folder / "par.kvr", *ReplayText(ParRecord()));
    const QString ordinary = QStringLiteral("ケルヴォラン");
    const QString challenge = QStringLiteral("ケルヴォラン（挑戦 007BF6HA55）");
    // Every step acts on the window as the one before left it, so the rows cannot be reordered. "a
    // challenge" is typed while the computer plays, and its title shows that a new match ends
    // that.
    const struct {
        const char* Doing;
        // Captures the fixture by reference and runs in the loop below, not while the table is
        // built.
        std::function<void()> Do;
        QString Title;
    } steps[] = {
        {"opened", [] {}, ordinary},
        {"auto", [&] { Key(Qt::Key_D); }, QStringLiteral("ケルヴォラン（自動）")},
        {"a challenge", [&] { Type(PlayedCode); }, challenge},
        {"auto in it", [&] { Key(Qt::Key_D); },
         QStringLiteral("ケルヴォラン（挑戦 007BF6HA55・自動）")},
        {"auto stopped", [&] { Key(Qt::Key_D); }, challenge},
        {"a replay", [&] { Load(folder / "par.kvr"); },
         QStringLiteral("ケルヴォラン（リプレイ 007BF6HA55）")},
        {"auto in a replay", [&] { Key(Qt::Key_D); },
         QStringLiteral("ケルヴォラン（リプレイ 007BF6HA55）")},
        {"played on", [&] { Key(Qt::Key_P); }, challenge},
        {"retried", [&] { Click("cmdRetry"); }, ordinary},
        {"a challenge again", [&] { Type(PlayedCode); }, challenge},
        {"retried again", [&] { Click("cmdRetry"); }, ordinary},
        {"a replay again", [&] { Load(folder / "par.kvr"); },
         QStringLiteral("ケルヴォラン（リプレイ 007BF6HA55）")},
        {"a challenge over it", [&] { Type(PlayedCode); }, challenge},
    };
    for (const auto& step : steps) {
        step.Do();
        EXPECT_EQ(screen->windowTitle(), step.Title) << step.Doing;
    }
    EXPECT_EQ(screen->ReplayShown(), nullptr);
    // The composer in both languages.
    const struct {
        // In order: the replay's code, the challenge's code, and whether the computer plays. The
        // last row sets all three and shows that a replay outranks the others.
        TitleSubject Subject;
        QString English;
    } titles[] = {
        {{}, QStringLiteral("Kelvoran")},
        {{std::nullopt, std::nullopt, true}, QStringLiteral("Kelvoran (auto)")},
        {{std::nullopt, "007BF6HA55", false}, QStringLiteral("Kelvoran (challenge 007BF6HA55)")},
        {{std::nullopt, "007BF6HA55", true},
         QStringLiteral("Kelvoran (challenge 007BF6HA55, auto)")},
        {{"007BF6HA55", "000003YN1RSG", true}, QStringLiteral("Kelvoran (replay 007BF6HA55)")},
    };
    const Translations english(InterfaceLanguage::English);
    for (const auto& title : titles) {
        EXPECT_EQ(GameScreenTitle(title.Subject), title.English);
    }
}

TEST_F(ChallengeReplayTest, AReplayThatCannotBeWrittenIsSaidAsASavedGameIsAndTheOldFileStays) {
    FailingFiles failing;
    failing.failAt = FileStep::Write;
    failing.error = ENOSPC;
    // The loop below saves twice, once in each language, and both writes have to fail.
    failing.failures = 2;
    screen->UseFileSystem(failing);
    // Known contents, so that a file cut short or emptied by the failed save would be noticed.
    TestFolder::Put(folder / "old.kvr", "an earlier replay");
    const QString path = QString::fromStdString((folder / "old.kvr").string());
    for (const bool inEnglish : {false, true}) {
        std::optional<Translations> english;
        if (inEnglish) {
            english.emplace(InterfaceLanguage::English);
        }
        messages.Shown.clear();
        SaveReplay("old.kvr");
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Text,
                  inEnglish ? QStringLiteral("Could not save to “%1”.\nThe file could "
                                             "not be written (there is not enough space on the "
                                             "disk).")
                                  .arg(path)
                            : QStringLiteral("「%1」にセーブできませんでした。\nファイルに書き込め"
                                             "ませんでした（ディスクの空きが足りません）。")
                                  .arg(path));
        EXPECT_EQ(TestFolder::Content(folder / "old.kvr"), "an earlier replay");
    }
}

TEST_F(ChallengeReplayTest, AMatchFromNoChallengeHasNoReplayToSave) {
    // A saved game of the match, loaded: its board came from no set-up.
    files.Answers.push_back(QString::fromStdString((folder / "game.dat").string()));
    Click("cmdSave");
    Load(folder / "game.dat");
    messages.Shown.clear();
    // Emptied after the save and the load, which both asked for a file. The check at the end then
    // shows that Ctrl+R refused before it opened a file dialog.
    files.Requests.clear();
    Key(Qt::Key_R);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text,
              QStringLiteral("この試合は挑戦から始まっていない（ロードしたセーブデータなど）ため、"
                             "リプレイをセーブできません。"));
    EXPECT_TRUE(files.Requests.empty());
}

TEST(ComputerParTest, TheComputerPlaysAChallengeToTheEndOfItsTimeLimitOrAsTheCliDoes) {
    const struct {
        std::int32_t TimeLimit;
        // Wider than the limit: the largest 32-bit limit plus one would not fit its own type. A
        // limit of 1000 gives 1001, one generation more, so that the loss itself is played.
        std::int64_t Generations;
    } cases[] = {
        {1000, 1001},                // the match is lost after generation 1000
        {0, 10000},                  // no time limit: as kelvoran-cli play plays it
        {2147483647, LongestReplay}, // never longer than a replay runs
    };
    for (const auto& c : cases) {
        Challenge challenge{DefaultSettings, 5};
        challenge.Settings.TimeLimit = c.TimeLimit;
        EXPECT_EQ(ComputerPar::GenerationsFor(challenge), c.Generations) << c.TimeLimit;
    }
}

TEST(ChallengeStartTest, TheProgramStartsOnTheGameScreenPlayingTheChallengeItIsGiven) {
    ProgramState state;
    SeededRandom random{1};
    ScriptedMessages messages;
    ScriptedFiles files;
    // Differs from the default settings and from the random seed, so what the screen shows can
    // come from nowhere but the challenge given.
    const Challenge other{MatchSettings{500, 10, 50, 2, 3, 100, 1}, 99};
    Screens screens{state, random, messages, files};
    screens.Start(other);
    // The game screen has to exist as soon as Start returns; the checks below go through this
    // pointer.
    ASSERT_NE(screens.Game(), nullptr);
    EXPECT_EQ(screens.Game()->CurrentMatch().ChallengePlayed(), other);
    EXPECT_EQ(screens.Game()->CurrentMatch().Record().From, other);
    // The settings are taken over by the program as well, as when a code is typed.
    EXPECT_EQ(state.Match.Settings, other.Settings);
    EXPECT_EQ(screens.Game()->windowTitle(),
              QStringLiteral("ケルヴォラン（挑戦 %1）")
                  .arg(QString::fromStdString(ChallengeCode(other))));
}

} // namespace
} // namespace kelvoran
