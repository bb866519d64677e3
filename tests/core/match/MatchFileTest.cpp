// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchFile.h"

#include "core/match/MatchFakes.h"
#include "core/savegame/FailingFiles.h"
#include "core/savegame/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <variant>

namespace kelvoran {
namespace {

// Checks that a match written to a file or a stream reads back as the same game, and that each way
// of failing is reported as its own kind: a counter that does not fit, a failed file step, or
// content that is no whole saved game. The fixture sets up a small position in the program state
// and loads it into the match, and the tests then save, read or damage it. The match is built from
// the state, the random source and the view, so it has to be declared after them.
class MatchFileTest : public testing::Test {
protected:
    void SetUp() override {
        state.Match.Settings = MatchSettings{800, 20, 60, 3, 2, 90, 4};
        state.Match.RedSeeded = true;
        // Three cell codes in unlike places, so that swapped columns and rows would show; the red
        // one sits in the board's last place. The file holds them as 1, 3 and 2.
        state.Match.Board.SetCell(state.Match.Board.CurLayer(), 6, 1, CellBlue);
        state.Match.Board.SetCell(state.Match.Board.CurLayer(), 23, 1, CellPending);
        state.Match.Board.SetCell(state.Match.Board.CurLayer(), 49, 49, CellRed);
        // Has to come last: it copies the settings and the current layer out of the match into the
        // game it loads, so anything set later would miss that load.
        LoadPosition(match, SavedCounters{61, 17, 1, 61});
    }

    TestFolder folder;
    ProgramState state;
    ScriptedRandom random;
    UnseenView view;
    Match match{state, random, view};
};

TEST_F(MatchFileTest, ASavedMatchReadsBackAsTheGameItWas) {
    const std::filesystem::path path = folder / "match.dat";
    ASSERT_EQ(SaveMatchFile(path, match), std::nullopt);
    EXPECT_EQ(TestFolder::Content(path), WriteSavedGame(state.Match.Board, state.Match.Settings,
                                                        SavedCounters{61, 17, 1, 61}));

    const std::variant<SavedGame, LoadFailure> read = ReadSavedGameFile(path);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
    const SavedGame& game = std::get<SavedGame>(read);
    EXPECT_EQ(game.Settings, state.Match.Settings);
    EXPECT_EQ(game.Counters, (SavedCounters{61, 17, 1, 61}));
    EXPECT_EQ(game.Digit(6, 1), 1);
    EXPECT_EQ(game.Digit(23, 1), 3);
    EXPECT_EQ(game.Digit(49, 49), 2);
}

TEST_F(MatchFileTest, ACounterTooLargeIsNamedWithItsValueAndNothingIsWritten) {
    // 2147483648 is one more than a signed 32-bit number holds. The match itself can carry it, and
    // only saving refuses it.
    LoadPosition(match, SavedCounters{61, std::int64_t{1} << 31, 1, 61});
    const std::filesystem::path path = folder / "old.dat";
    // The earlier content shows whether the refusal comes before the file is touched.
    TestFolder::Put(path, "an earlier save");
    const std::optional<SaveFailure> failure = SaveMatchFile(path, match);
    ASSERT_TRUE(failure && std::holds_alternative<CounterTooLarge>(*failure));
    const CounterTooLarge& counter = std::get<CounterTooLarge>(*failure);
    // The failure carries an item number, which ItemAt turns into a kind and an index from 0: the
    // second counter is item 60, so index 1.
    EXPECT_EQ(ItemAt(counter.Item), (SavedItem{SavedItemKind::Counter, 1}));
    EXPECT_EQ(counter.Value, std::int64_t{1} << 31);
    EXPECT_EQ(TestFolder::Content(path), "an earlier save");
}

TEST_F(MatchFileTest, AFileThatFailsIsTheFilesFailure) {
    FailingFiles files;
    // The error is injected at the write step, so a full disk is met without filling one.
    files.failAt = FileStep::Write;
    files.error = ENOSPC;
    const std::optional<SaveFailure> saving = SaveMatchFile(folder / "full.dat", match, files);
    ASSERT_TRUE(saving && std::holds_alternative<FileFailure>(*saving));
    EXPECT_EQ(std::get<FileFailure>(*saving).Step, FileStep::Write);

    const std::variant<SavedGame, LoadFailure> reading = ReadSavedGameFile(folder / "none.dat");
    ASSERT_TRUE(std::holds_alternative<LoadFailure>(reading));
    const LoadFailure& failure = std::get<LoadFailure>(reading);
    ASSERT_TRUE(std::holds_alternative<FileFailure>(failure));
    EXPECT_EQ(std::get<FileFailure>(failure).Step, FileStep::Open);
}

// Standard input and output, as kelvoran-cli's - names them: the same bytes as a file.
TEST_F(MatchFileTest, AMatchSavedToAStreamReadsBackFromOne) {
    std::ostringstream out;
    ASSERT_EQ(SaveMatchTo(out, match), std::nullopt);
    EXPECT_EQ(out.str(), WriteSavedGame(state.Match.Board, state.Match.Settings,
                                        SavedCounters{61, 17, 1, 61}));
    std::istringstream in(out.str());
    const std::variant<SavedGame, LoadFailure> read = ReadSavedGameFrom(in);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
    EXPECT_EQ(std::get<SavedGame>(read).Counters, (SavedCounters{61, 17, 1, 61}));

    // The stream itself reads well and only its title is wrong, so the failure belongs to the
    // saved game and not to a file step.
    std::istringstream other("\"other\"\r\n");
    const std::variant<SavedGame, LoadFailure> none = ReadSavedGameFrom(other);
    ASSERT_TRUE(std::holds_alternative<LoadFailure>(none));
    EXPECT_TRUE(std::holds_alternative<SavedGameFailure>(std::get<LoadFailure>(none)));
}

TEST_F(MatchFileTest, AStreamThatFailsIsAFailedStepWithNoPath) {
    std::ostringstream closed;
    // A stream already marked bad stands in for an output that cannot be written.
    closed.setstate(std::ios::badbit);
    const std::optional<SaveFailure> saving = SaveMatchTo(closed, match);
    ASSERT_TRUE(saving && std::holds_alternative<FileFailure>(*saving));
    EXPECT_EQ(std::get<FileFailure>(*saving).Step, FileStep::Write);
    // A stream has no path to name, but the failure must still give a reason.
    EXPECT_TRUE(std::get<FileFailure>(*saving).Path.empty());
    EXPECT_FALSE(std::get<FileFailure>(*saving).Reason.empty());

    // No more than a file would be read.
    std::istringstream huge(std::string(LargestFileRead + 1, '0'));
    const std::variant<SavedGame, LoadFailure> reading = ReadSavedGameFrom(huge);
    ASSERT_TRUE(std::holds_alternative<LoadFailure>(reading));
    // One byte over the limit has to fail as a file step with EFBIG. The zeros are no saved game
    // either, so a reader that judged the content first would give the other kind of failure, and
    // std::get would throw.
    const auto& failure = std::get<FileFailure>(std::get<LoadFailure>(reading));
    EXPECT_EQ(failure.Step, FileStep::Read);
    EXPECT_EQ(failure.Error, EFBIG);

    std::istringstream broken("\"kelvoran\"");
    broken.setstate(std::ios::badbit);
    const std::variant<SavedGame, LoadFailure> unread = ReadSavedGameFrom(broken);
    ASSERT_TRUE(std::holds_alternative<LoadFailure>(unread));
    EXPECT_EQ(std::get<FileFailure>(std::get<LoadFailure>(unread)).Step, FileStep::Read);
}

// A file that is read but is no whole saved game says which item is wrong, by what it holds.
TEST_F(MatchFileTest, AFileThatIsNoWholeSavedGameNamesTheItem) {
    const std::string whole =
        WriteSavedGame(state.Match.Board, state.Match.Settings, SavedCounters{61, 17, 1, 61});
    // Each case cuts or alters the whole text just before the item it expects. The search from
    // offset 20 passes the title's line break and finds the one ending the first row, so the row
    // with index 1 is missing. Cutting at "800," drops the settings from the first on. The last
    // "61," is the first counter, because the closing 61 has no comma after it. 99999999999 does
    // not fit in 32 bits, so the second setting is named.
    const struct {
        std::string Bytes;
        SavedGameProblem Problem;
        SavedItem Item;
    } cases[] = {
        {"\"other\"\r\n", SavedGameProblem::WrongTitle, {SavedItemKind::Title, 0}},
        {whole.substr(0, whole.find("\r\n", 20) + 2),
         SavedGameProblem::EndsEarly,
         {SavedItemKind::Row, 1}},
        {whole.substr(0, whole.find("800,")),
         SavedGameProblem::EndsEarly,
         {SavedItemKind::Setting, 0}},
        {whole.substr(0, whole.rfind("61,")),
         SavedGameProblem::EndsEarly,
         {SavedItemKind::Counter, 0}},
        {whole.substr(0, whole.find("800,")) + "800,99999999999,60,3\r\n",
         SavedGameProblem::InvalidNumber,
         {SavedItemKind::Setting, 1}},
    };
    for (const auto& c : cases) {
        TestFolder::Put(folder / "game.dat", c.Bytes);
        const std::variant<SavedGame, LoadFailure> reading = ReadSavedGameFile(folder / "game.dat");
        ASSERT_TRUE(std::holds_alternative<LoadFailure>(reading)) << c.Bytes;
        const LoadFailure& failure = std::get<LoadFailure>(reading);
        ASSERT_TRUE(std::holds_alternative<SavedGameFailure>(failure)) << c.Bytes;
        EXPECT_EQ(std::get<SavedGameFailure>(failure).Problem, c.Problem) << c.Bytes;
        EXPECT_EQ(std::get<SavedGameFailure>(failure).What(), c.Item) << c.Bytes;
    }
}

// Item numbers run from 1: the title, 50 rows from 2, seven settings from 52 and four counters
// from 59. The cases sit on both sides of each border, where a wrong offset shows first; 58 is
// setting 58 - 52 = 6.
TEST(SavedItemTest, EveryItemHasItsKindAndIndex) {
    const std::pair<std::int32_t, SavedItem> cases[] = {
        {1, {SavedItemKind::Title, 0}},    {2, {SavedItemKind::Row, 0}},
        {51, {SavedItemKind::Row, 49}},    {52, {SavedItemKind::Setting, 0}},
        {58, {SavedItemKind::Setting, 6}}, {59, {SavedItemKind::Counter, 0}},
        {62, {SavedItemKind::Counter, 3}}};
    for (const auto& [number, item] : cases) {
        EXPECT_EQ(ItemAt(number), item) << number;
    }
}

} // namespace
} // namespace kelvoran
