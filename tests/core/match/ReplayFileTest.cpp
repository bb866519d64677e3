// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/ReplayFile.h"

#include "core/match/PlayedMatch.h"
#include "core/savegame/FailingFiles.h"
#include "core/savegame/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

namespace kelvoran {
namespace {

// Checks the text form of a match record in both directions: written out, read back, refused with
// a reason and a line number, and carried through files and streams. A replay is a version line, a
// challenge line, one line for each press and a closing line with the result and its generation.
// The tests build such texts around this one challenge, and expect a record that was written to
// come back equal. Records that could not be read again are refused when saving, before the file
// is touched.
const Challenge Example{DefaultSettings, 123456789};

std::string ExampleText(const std::string& presses, const std::string& end) {
    return "kelvoran replay 1\nchallenge " + ChallengeCode(Example) + "\n" + presses + end;
}

TEST(ReplayFileTest, ARecordIsWrittenAsItsLines) {
    // A press is its generation followed by column and row, so {152, {40, 2}} becomes "152 40,2".
    // Two presses may share a generation, and their order in the record is the order of the lines.
    const MatchRecord record{
        Example, {{0, {12, 30}}, {0, {13, 30}}, {152, {40, 2}}}, MatchOutcome::Won, 734};
    EXPECT_EQ(ReplayText(record), ExampleText("0 12,30\n0 13,30\n152 40,2\n", "won 734\n"));
    MatchRecord lost = record;
    lost.Outcome = MatchOutcome::Lost;
    EXPECT_EQ(ReplayText(lost), ExampleText("0 12,30\n0 13,30\n152 40,2\n", "lost 734\n"));
    const MatchRecord running{Example, {}, std::nullopt, 0};
    EXPECT_EQ(ReplayText(running), ExampleText("", "running 0\n"));
    // A loaded game's record has no challenge to be told from.
    EXPECT_EQ(ReplayText(MatchRecord{}), std::nullopt);
}

TEST(ReplayFileTest, ARecordReadsBackAsItWas) {
    for (const std::uint64_t seed : {1, 5}) {
        // Seed 1 with its settings is lost and seed 5 is won, so both kinds of ending go through
        // the text, with the presses of a whole match in between.
        const PlayedMatch played(seed == 1 ? QuicklyLost : ManyHandCells, seed, 3000);
        const std::string text = *ReplayText(played.Record());
        const auto read = ReadReplay(text);
        ASSERT_TRUE(std::holds_alternative<MatchRecord>(read)) << text.substr(0, 200);
        EXPECT_EQ(std::get<MatchRecord>(read), played.Record());
    }
    // Lines may end with CR LF, as an editor may have saved them.
    const auto crlf = ReadReplay("kelvoran replay 1\r\nchallenge " + ChallengeCode(Example) +
                                 "\r\n3 4,5\r\nrunning 9\r\n");
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(crlf));
    EXPECT_EQ(std::get<MatchRecord>(crlf), (MatchRecord{Example, {{3, {4, 5}}}, std::nullopt, 9}));
}

TEST(ReplayFileTest, WhatIsNoReplayIsNamedWithItsLine) {
    const std::string good = ExampleText("0 12,30\n152 40,2\n", "won 734\n");
    const std::string code = ChallengeCode(Example);
    std::string mistyped = code;
    // Picks a letter that differs from the one there, so the code is really changed whatever it
    // holds. The form stays plausible and it is the check of the code that fails, as the last line
    // of this test confirms.
    mistyped[3] = mistyped[3] == 'X' ? 'Y' : 'X';
    const struct {
        std::string Text;
        ReplayProblem Problem;
        std::int64_t Line;
        std::string LineText;
    } cases[] = {
        {"", ReplayProblem::NotAReplay, 1, ""},
        {"\"kelvoran\"\r\n\"000\"\r\n", ReplayProblem::NotAReplay, 1, "\"kelvoran\""},
        {"kelvoran replay one\n", ReplayProblem::NotAReplay, 1, "kelvoran replay one"},
        {"kelvoran replay 2\nanything at all", ReplayProblem::LaterVersion, 1, "kelvoran replay 2"},
        // Cut short anywhere.
        {good.substr(0, good.size() - 1), ReplayProblem::NoLineEnd, 5, "won 734"},
        {good.substr(0, good.size() - 8), ReplayProblem::EndsEarly, 5, ""},
        {good.substr(0, 18), ReplayProblem::EndsEarly, 2, ""},
        {good.substr(0, 24), ReplayProblem::NoLineEnd, 2, "challe"},
        {"kelvoran replay 1\nchallenge\n", ReplayProblem::NoChallenge, 2, "challenge"},
        {"kelvoran replay 1\nchallenge " + mistyped + "\nwon 1\n", ReplayProblem::BadCode, 2,
         "challenge " + mistyped},
        {ExampleText("0 12 30\n", "won 734\n"), ReplayProblem::NotAPress, 3, "0 12 30"},
        {ExampleText("0 12,30\n-1 1,1\n", "won 734\n"), ReplayProblem::NotAPress, 4, "-1 1,1"},
        {ExampleText("\n", "won 734\n"), ReplayProblem::NotAPress, 3, ""},
        {ExampleText("", "won\n"), ReplayProblem::NotAPress, 3, "won"},
        {ExampleText("", "won 7 34\n"), ReplayProblem::NotAPress, 3, "won 7 34"},
        {ExampleText("2147483648 1,1\n", "won 734\n"), ReplayProblem::TooLate, 3, "2147483648 1,1"},
        {ExampleText("", "running 99999999999999999999\n"), ReplayProblem::TooLate, 3,
         "running 99999999999999999999"},
        // A match told again runs through every generation: one too long to tell is refused
        // as it is read, at the press or at the end.
        {ExampleText("1000001 1,1\n", "won 1000002\n"), ReplayProblem::TooLong, 3, "1000001 1,1"},
        {ExampleText("0 1,1\n", "running 2000000000\n"), ReplayProblem::TooLong, 4,
         "running 2000000000"},
        {ExampleText("5 50,1\n", "won 734\n"), ReplayProblem::OffTheBoard, 3, "5 50,1"},
        {ExampleText("5 1,50\n", "won 734\n"), ReplayProblem::OffTheBoard, 3, "5 1,50"},
        {ExampleText("", "won 734\n9 1,1\n"), ReplayProblem::AfterTheEnd, 4, "9 1,1"},
    };
    for (const auto& c : cases) {
        const auto read = ReadReplay(c.Text);
        ASSERT_TRUE(std::holds_alternative<ReplayFailure>(read)) << c.Text;
        const ReplayFailure& failure = std::get<ReplayFailure>(read);
        EXPECT_EQ(failure.Problem, c.Problem) << c.Text;
        EXPECT_EQ(failure.Line, c.Line) << c.Text;
        EXPECT_EQ(failure.Text, c.LineText) << c.Text;
    }
    // The version is read as a whole number, so 12 is reported as 12 and not mistaken for version
    // 1 with something after it.
    const auto later = ReadReplay("kelvoran replay 12\n");
    EXPECT_EQ(std::get<ReplayFailure>(later).Version, 12);
    const auto bad = ReadReplay("kelvoran replay 1\nchallenge " + mistyped + "\nwon 1\n");
    EXPECT_EQ(std::get<ReplayFailure>(bad).Code.Problem, ChallengeCodeProblem::CheckFails);
}

TEST(ReplayFileTest, AFaultOfTheRecordIsOnTheLineOfItsPart) {
    RecordFault fault{};
    fault.Part = RecordPart::Challenge;
    EXPECT_EQ(LineOf(fault), 2);
    fault.Part = RecordPart::Press;
    fault.Press = 0;
    EXPECT_EQ(LineOf(fault), 3);
    fault.Press = 9;
    EXPECT_EQ(LineOf(fault), 12);
    fault.Part = RecordPart::End;
    EXPECT_EQ(LineOf(fault), 12);
}

TEST(ReplayFileTest, AReplayIsSavedAndReadAsSavedGamesAre) {
    TestFolder folder;
    const MatchRecord record{Example, {{0, {1, 2}}}, MatchOutcome::Lost, 40};
    const std::filesystem::path path = folder / "match.kvr";
    ASSERT_EQ(SaveReplayFile(path, record), std::nullopt);
    EXPECT_EQ(TestFolder::Content(path), *ReplayText(record));
    const auto read = ReadReplayFile(path);
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(read));
    EXPECT_EQ(std::get<MatchRecord>(read), record);

    // A record without a challenge is not saved, and the file stays as it was.
    TestFolder::Put(path, "an earlier replay");
    const auto none = SaveReplayFile(path, MatchRecord{});
    ASSERT_TRUE(none && std::holds_alternative<RecordWithoutChallenge>(*none));
    EXPECT_EQ(TestFolder::Content(path), "an earlier replay");

    // Nor a record longer than a replay is told to, which would be refused as it is read;
    // one of just that length is saved and read back.
    const MatchRecord longest{Example, {}, std::nullopt, LongestReplay};
    ASSERT_EQ(SaveReplayFile(path, longest), std::nullopt);
    EXPECT_EQ(std::get<MatchRecord>(ReadReplayFile(path)), longest);
    TestFolder::Put(path, "an earlier replay");
    const auto tooLong =
        SaveReplayFile(path, MatchRecord{Example, {}, std::nullopt, LongestReplay + 1});
    ASSERT_TRUE(tooLong && std::holds_alternative<RecordTooLong>(*tooLong));
    EXPECT_EQ(TestFolder::Content(path), "an earlier replay");

    FailingFiles files;
    // The write step is made to fail as on a full disk, and the failure has to name that step, so
    // that the caller can tell where the save stopped.
    files.failAt = FileStep::Write;
    files.error = ENOSPC;
    const auto full = SaveReplayFile(folder / "full.kvr", record, files);
    ASSERT_TRUE(full && std::holds_alternative<FileFailure>(*full));
    EXPECT_EQ(std::get<FileFailure>(*full).Step, FileStep::Write);
    const auto missing = ReadReplayFile(folder / "none.kvr");
    ASSERT_TRUE(std::holds_alternative<ReplayLoadFailure>(missing));
    // A load failure holds either a fault of the file or one of its text; a file that is not there
    // is of the first kind, and no line is named for it.
    EXPECT_TRUE(std::holds_alternative<FileFailure>(std::get<ReplayLoadFailure>(missing)));

    std::ostringstream out;
    ASSERT_EQ(SaveReplayTo(out, record), std::nullopt);
    std::istringstream in(out.str());
    const auto streamed = ReadReplayFrom(in);
    ASSERT_TRUE(std::holds_alternative<MatchRecord>(streamed));
    EXPECT_EQ(std::get<MatchRecord>(streamed), record);
}

} // namespace
} // namespace kelvoran
