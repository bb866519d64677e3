// SPDX-License-Identifier: GPL-3.0-or-later
// kelvoran-cli's challenges and replays: the codes it makes and explains, the par it gives,
// and the replays it tells again, refuses or draws.
#include "cli/CliFixture.h"

#include "core/match/Challenge.h"
#include "core/match/MatchReplay.h"
#include "core/match/Par.h"
#include "core/match/PlayedMatch.h"
#include "core/match/ReplayFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

using CliChallengeTest = CliFixture;

// Runs kelvoran-cli through the fixture and checks its exit status, output and error text against
// values worked out by calling the core directly. Usage builds the message of a wrong command
// line, which goes with status 2; a replay that is refused, or a result that cannot be written,
// gives status 1 and names the file. The challenge tests make their codes with ChallengeCode,
// while the replay tests share one match, played as the fixture is built, and edit its text or cut
// its record short. An argument that begins with @ names a file in the test's folder, where Put
// writes and Content reads.
std::string Usage(const std::string& command, const std::string& problem) {
    return "kelvoran-cli: " + command + ": " + problem + " (kelvoran-cli " + command +
           " --help tells more)\n";
}

// The values stand in the order --settings takes them: time limit 1000, 30 initial cells, 5 cells
// gained per period of 100, red level 6 at first, and a red gain of 0 per period of 200. The tests
// below also spell them out as 1000,30,100,5,6,200,0, so both must change together.
const MatchSettings Hard{1000, 30, 100, 5, 6, 200, 0};

// --- challenge ------------------------------------------------------------------------------

TEST_F(CliChallengeTest, AChallengesCodeIsMadeFromTheSettingsAndTheSeedAndExplainedBack) {
    const Result made = Run({"challenge", "--settings", "1000,30,100,5,6,200,0", "--seed", "2026"});
    ASSERT_EQ(made.Status, 0) << made.Err;
    // The expected code comes from the core, so a change of the code's format needs no new text
    // here.
    const std::string code = ChallengeCode({Hard, 2026});
    EXPECT_EQ(made.Out, code + "\n");
    // Without --settings, those of new.
    EXPECT_EQ(Run({"challenge", "--seed", "2026"}).Out,
              ChallengeCode({DefaultSettings, 2026}) + "\n");

    const Result explained = Run({"challenge", code});
    ASSERT_EQ(explained.Status, 0) << explained.Err;
    EXPECT_EQ(explained.Out, "challenge " + code +
                                 ": --settings 1000,30,100,5,6,200,0 --seed 2026\n"
                                 "  TimeLimit        1000\n"
                                 "  InitialCells     30\n"
                                 "  CellGainPeriod   100\n"
                                 "  CellGainAmount   5\n"
                                 "  RedInitialLevel  6\n"
                                 "  RedGainPeriod    200\n"
                                 "  RedGainLevel     0\n"
                                 "  seed             2026\n");
    // As a person may type it.
    std::string typed = code;
    // Each 0 becomes the letter o and other letters go to lower case, so a piece such as K30Q
    // would be typed k3oq. The command has to read both forms as the same challenge.
    for (char& character : typed) {
        character = character == '0' ? 'o' : static_cast<char>(std::tolower(character));
    }
    std::string explainedTyped = explained.Out;
    // The explanation repeats the code as it was typed, not in its tidy form. The code begins at
    // position 10, right after the ten characters of "challenge " with its space; the rest of the
    // text must stay the same.
    explainedTyped.replace(10, code.size(), typed);
    EXPECT_EQ(Run({"challenge", typed}).Out, explainedTyped);
}

TEST_F(CliChallengeTest, ANewChallengeHasANewShortSeedEveryTime) {
    std::set<std::string> codes;
    // The settings are the same in each run and no --seed is given, so the codes can differ only
    // through the seed the command picks.
    for (int run = 0; run < 3; ++run) {
        const Result made = Run({"challenge", "--settings", "1000,30,100,5,6,200,0"});
        ASSERT_EQ(made.Status, 0) << made.Err;
        ASSERT_TRUE(made.Out.ends_with("\n"));
        // The output is the code and a line end, which has to go before the code is read back.
        const std::string code = made.Out.substr(0, made.Out.size() - 1);
        const auto read = ReadChallengeCode(code);
        ASSERT_TRUE(std::holds_alternative<Challenge>(read)) << code;
        EXPECT_EQ(std::get<Challenge>(read).Settings, Hard);
        // Shifting out the low FreshSeedBits bits must leave nothing: a fresh seed fits within
        // them, which keeps its code short.
        EXPECT_EQ(std::get<Challenge>(read).Seed >> FreshSeedBits, 0U);
        EXPECT_TRUE(HasAMatch(std::get<Challenge>(read)));
        codes.insert(code);
    }
    // The set drops duplicates, so a seed picked twice would leave fewer than three codes.
    EXPECT_EQ(codes.size(), 3U);
}

TEST_F(CliChallengeTest, SettingsOutsideTheScreensRangesAreExplainedWithTheRanges) {
    // A code can hold settings the settings screen would not take, so these are explained with a
    // remark and status 0 instead of being refused. Here the time limit is 60000 and the red gain
    // level -1, with 0 for the five between.
    const MatchSettings odd{60000, 0, 0, 0, 0, 0, -1};
    const std::string code = ChallengeCode({odd, 5});
    const Result explained = Run({"challenge", code});
    ASSERT_EQ(explained.Status, 0) << explained.Err;
    // The search text runs over two lines on purpose: the line end straight after InitialCells 0
    // shows that a value within its range gets no remark, while 60000 is above the 50000 allowed.
    EXPECT_NE(explained.Out.find("  TimeLimit        60000 (the settings screen takes 0 to "
                                 "50000)\n  InitialCells     0\n"),
              std::string::npos)
        << explained.Out;
    // A 0 is not fine everywhere: the amount starts at 1, so the same value that passed for
    // InitialCells is remarked on here.
    EXPECT_NE(explained.Out.find("  CellGainAmount   0 (the settings screen takes 1 to 100)\n"),
              std::string::npos);
    EXPECT_NE(explained.Out.find("  RedGainLevel     -1 (the settings screen takes 0 to 6)\n"),
              std::string::npos);
}

TEST_F(CliChallengeTest, AMistypedCodeIsAWrongCommandLineThatSaysWhatIsWrong) {
    const std::string code = ChallengeCode({Hard, 2026});
    std::string swapped = code;
    std::swap(swapped[4], swapped[5]);
    // Had the two neighbours been equal, the swap would have changed nothing and the code would
    // still be right, so the test stops here instead of failing in a confusing way later.
    ASSERT_NE(swapped, code);
    // Each case reaches a different complaint. Dropping the first character of an even-length code
    // leaves an odd count; K3ZQ is even but has 4 characters, short of 10; K3ZQ-A9MT1 has 10, so
    // its length passes and the "-" is what gets named, as character 5 counted from 1. The later
    // cases give options that contradict the code or each other.
    const struct {
        std::vector<std::string> Args;
        std::string Err;
    } cases[] = {
        {{"challenge", code.substr(1)},
         Usage("challenge", "'" + code.substr(1) + "' is no challenge code: it has " +
                                std::to_string(code.size() - 1) +
                                " characters, and every code has an even number: one is "
                                "missing, or one too many")},
        {{"challenge", swapped},
         Usage("challenge", "'" + swapped +
                                "' is no challenge code: its check characters do not match: a "
                                "character is mistyped, or two are swapped")},
        {{"challenge", "K3ZQ-A9MT1"},
         Usage("challenge", "'K3ZQ-A9MT1' is no challenge code: its character 5, \"-\", is none "
                            "of a code's, which are digits and letters but U")},
        {{"challenge", ""}, Usage("challenge", "'' is no challenge code: it is empty")},
        {{"challenge", "K3ZQ"},
         Usage("challenge", "'K3ZQ' is no challenge code: it has 4 characters, fewer than the "
                            "10 of the shortest code")},
        {{"challenge", code, "--seed", "5"},
         Usage("challenge", "--seed makes a code, and is not taken with a code to explain")},
        {{"new", "-o", "@a.dat", "--challenge", swapped},
         Usage("new", "--challenge '" + swapped +
                          "' is no challenge code: its check characters do not match: a "
                          "character is mistyped, or two are swapped")},
        {{"new", "-o", "@a.dat", "--challenge", code, "--seed", "5"},
         Usage("new", "--challenge CODE holds the settings and the seed: --seed is not taken "
                      "with it")},
        {{"play", "--challenge", code, "--settings", "1,1,1,1,1,1,1"},
         Usage("play", "--challenge CODE holds the settings and the seed: --settings is not "
                       "taken with it")},
        {{"play", "--challenge", code, "--matches", "3"},
         Usage("play", "--matches and --challenge are not taken together")},
        {{"play", "--matches", "3", "-o", "@a.kvr"},
         Usage("play", "-o " + Path("a.kvr") +
                           ": only the one match of --challenge is written as a replay, not "
                           "--matches")},
    };
    for (const auto& c : cases) {
        const Result result = Run(c.Args);
        // The last argument is printed on a failure to tell which case it was.
        EXPECT_EQ(result.Status, 2) << c.Args.back();
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.Err);
    }
    // Some cases name an output file with -o; the folder must still be empty, since a wrong
    // command line is refused before anything is written.
    EXPECT_EQ(folder.Names(), std::set<std::string>{});
}

// --- new and play with a challenge -----------------------------------------------------------

TEST_F(CliChallengeTest, NewSetsUpTheChallengesMatchAsItsSettingsAndSeedDo) {
    const std::string code = ChallengeCode({Hard, 2026});
    ASSERT_EQ(Run({"new", "-o", "@code.dat", "--challenge", code}).Status, 0);
    ASSERT_EQ(
        Run({"new", "-o", "@seed.dat", "--settings", "1000,30,100,5,6,200,0", "--seed", "2026"})
            .Status,
        0);
    // The files are compared byte for byte: the code alone has to carry all that sets up the
    // match, so it must give the same board and counters as the settings and seed written out.
    EXPECT_EQ(Content("code.dat"), Content("seed.dat"));
}

TEST_F(CliChallengeTest, PlayGivesTheComputersParAndItsReplay) {
    const Challenge challenge{Hard, 2026};
    const std::string code = ChallengeCode(challenge);
    // The limit of 10000 matches what the command uses when --generations is not given, as the
    // JSON line below shows. With another limit here the two matches could end differently.
    const MatchRecord par = ChallengePar(challenge, *PlayerNamed("rollout"), 10000);
    const RecordVerdict verdict = std::get<CheckedRecord>(CheckRecord(par)).Verdict();
    // The expected texts below say "won" outright, so the test can go on only if the computer wins
    // this challenge.
    ASSERT_EQ(verdict.Outcome, MatchOutcome::Won);
    const std::string line = "challenge " + code + ", player rollout: won at generation " +
                             std::to_string(verdict.Generation) + ", " +
                             std::to_string(verdict.HandCellsSpent) + " hand cells spent\n";

    const Result played =
        Run({"play", "--challenge", code, "--player", "rollout", "-o", "@par.kvr"});
    ASSERT_EQ(played.Status, 0) << played.Err;
    EXPECT_EQ(played.Out, line);
    // The file must hold exactly what the core writes for the same record, so the command and
    // ChallengePar have to play press for press alike.
    EXPECT_EQ(Content("par.kvr"), *ReplayText(par));

    // The replay to standard output, and the line to standard error.
    const Result piped = Run({"play", "--challenge", code, "--player", "rollout", "-o", "-"});
    EXPECT_EQ(piped.Out, *ReplayText(par));
    EXPECT_EQ(piped.Err, line);

    const Result json = Run({"play", "--challenge", code, "--player", "rollout", "--json"});
    EXPECT_EQ(json.Out, "{\"challenge\": \"" + code +
                            "\", \"player\": \"rollout\", \"generations\": 10000, \"outcome\": "
                            "\"won\", \"generation\": " +
                            std::to_string(verdict.Generation) + ", \"handCellsSpent\": " +
                            std::to_string(verdict.HandCellsSpent) + "}\n");
    // Left to itself, the same challenge is lost, or runs on past the generations given.
    EXPECT_EQ(Run({"play", "--challenge", code, "--generations", "50"}).Out,
              "challenge " + code +
                  ", player none: still running at generation 50, 0 hand "
                  "cells spent\n");
}

TEST_F(CliChallengeTest, AParLongerThanAReplayIsToldButNotSaved) {
    // No time limit, no hand cells and no gains: the red of the start lives on for ever.
    const std::string code = ChallengeCode({{0, 0, 0, 0, 0, 0, 0}, 7});
    const std::string line = "challenge " + code + ", player none: still running at generation ";
    // The two runs stand on either side of the limit: 1000000 generations is the longest match a
    // replay is saved for, and 1000001 is one too many.
    for (const auto& [generations, saved] : {std::pair{"1000000", true}, {"1000001", false}}) {
        const Result played =
            Run({"play", "--challenge", code, "--generations", generations, "-o", "@long.kvr"});
        if (saved) {
            ASSERT_EQ(played.Status, 0) << played.Err;
            EXPECT_EQ(played.Out, line + generations + ", 0 hand cells spent\n");
            EXPECT_TRUE(std::filesystem::exists(folder / "long.kvr"));
            // The second run checks that no file of this name exists, which would fail if the one
            // saved by the first run were still there.
            std::filesystem::remove(folder / "long.kvr");
        } else {
            // Not a file the game would refuse as it opened it.
            EXPECT_EQ(played.Status, 1);
            // The summary line is held back too: when the replay cannot be saved, the command
            // prints just the error.
            EXPECT_EQ(played.Out, "");
            EXPECT_EQ(played.Err, "kelvoran-cli: " + Path("long.kvr") +
                                      ": cannot save: the match ran past generation 1000000, "
                                      "more than a replay is told to\n");
            EXPECT_FALSE(std::filesystem::exists(folder / "long.kvr"));
        }
    }
}

// --- replay ---------------------------------------------------------------------------------

class CliReplayTest : public CliFixture {
protected:
    // The text is made from the record of played, so played has to stay declared before text:
    // members are initialised in the order of their declaration, whatever the order written here.
    CliReplayTest() : played(QuicklyLost, 1, 3000), text(*ReplayText(played.Record())) {}

    // The replay with one line in the place of another, counted from 1.
    std::string WithLine(std::size_t number, const std::string& line) const {
        // Splits the text at its line ends, swaps one line and joins the lines again. The loop
        // relies on the text ending with a line end: after the last line, at equals text.size()
        // and the loop stops, whereas a missing one would make find give npos and send at back to
        // 0.
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        // The checked access throws for a number past the last line, and for 0 too, as 0 - 1 wraps
        // round to a huge index. The new line may hold a line end itself and so stand for two
        // lines.
        lines.at(number - 1) = line;
        std::string changed;
        for (const std::string& each : lines) {
            changed += each + "\n";
        }
        return changed;
    }

    std::size_t LineCount() const {
        // Counting line ends gives the number of the last line as well, since the text ends with
        // one.
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    PlayedMatch played;
    std::string text;
};

TEST_F(CliReplayTest, AReplayIsToldAgainAndWhatHappenedIsPrinted) {
    Put("match.kvr", text);
    // The generation and the hand cells spent are taken from the core's own check of the record,
    // so the command has to reach the same result by telling the match again.
    const RecordVerdict verdict = std::get<CheckedRecord>(CheckRecord(played.Record())).Verdict();
    const std::string line = "challenge " + ChallengeCode({QuicklyLost, 1}) +
                             ": lost at generation " + std::to_string(verdict.Generation) + ", " +
                             std::to_string(verdict.HandCellsSpent) + " hand cells spent\n";
    const Result result = Run({"replay", "@match.kvr"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, line);
    EXPECT_EQ(result.Err, "");
    // With - in place of a file name, the replay is read from standard input and must give the
    // same line.
    Stdin = text;
    EXPECT_EQ(Run({"replay", "-"}).Out, line);
}

TEST_F(CliReplayTest, AReplayThatIsNoLegalMatchIsRefusedNamingItsFirstBadLine) {
    // The last line is the one that tells the match's end, "lost" and its generation, so most of
    // the cases below change that line.
    const std::size_t end = LineCount();
    // The place of a press that the match really made is used again for the late one, so that the
    // complaint is about its generation, 5000, and not about a malformed line.
    const RecordedPress& first = played.Record().Presses.front();
    const std::string firstPress =
        std::to_string(first.At.Column) + "," + std::to_string(first.At.Row);
    // Each text breaks one rule and the message must name the line at fault. In the late-press
    // case one line is replaced by two, so the press takes the number of the old last line and
    // "lost" moves down by one. Cutting off the final character leaves the words whole and removes
    // just the line end.
    const struct {
        std::string Text;
        std::string Problem;
    } cases[] = {
        {WithLine(3, "0 0,0"),
         "line 3: the press on 0,0 at generation 0 is refused by the rules: it is next to red, "
         "where nothing may be placed or taken back"},
        {WithLine(end, "lost 999"), "line " + std::to_string(end) +
                                        ": the replay says lost at generation 999, but the "
                                        "match is lost at generation " +
                                        std::to_string(played.Record().Generation)},
        {WithLine(end,
                  "5000 " + firstPress + "\nlost " + std::to_string(played.Record().Generation)),
         "line " + std::to_string(end) + ": the press on " + firstPress +
             " at generation 5000 comes after the match was lost at generation " +
             std::to_string(played.Record().Generation)},
        {text.substr(0, text.size() - 1),
         "ends early: line " + std::to_string(end) + ": \"lost " +
             std::to_string(played.Record().Generation) +
             "\" has no line end, and the file is cut short there"},
        // Told again, a match this long would keep the command busy for half an hour.
        {WithLine(end, "running 2000000000"),
         "line " + std::to_string(end) +
             ": \"running 2000000000\" names a generation beyond 1000000, more than a replay "
             "runs"},
        {WithLine(1, "kelvoran replay 2"),
         "a replay of version 2, which a later version of the game writes; this one reads "
         "version 1"},
        {played.savedAtEnd,
         "not a replay: its first line is \"\"kelvoran\"\", not \"kelvoran replay 1\""},
    };
    // The folder is made before the runs because -o needs one that exists, and so that its being
    // empty at the end says something about the replays.
    std::filesystem::create_directory(folder / "frames");
    for (const auto& c : cases) {
        Put("bad.kvr", c.Text);
        const Result result = Run({"replay", "@bad.kvr", "-o", "@frames"});
        // The command line is right and the file is at fault, hence status 1 and not the 2 of a
        // usage error.
        EXPECT_EQ(result.Status, 1);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("bad.kvr") + ": " + c.Problem + "\n");
    }
    // Nothing was drawn of a replay refused.
    EXPECT_TRUE(TestFolder::NamesIn(folder / "frames").empty());
}

TEST_F(CliReplayTest, EveryGenerationIsDrawnAndTheLastIsTheBoardOfAGameSavedThere) {
    // The match as it was saved at generation 20, still running, and its game saved then.
    const std::int64_t last = 20;
    // Cuts the record off at generation 20, before the loss, so that its replay ends with the
    // match still running.
    const MatchRecord record = RecordUpTo(played.Record(), AtGeneration(played.Record(), last));
    Put("match.kvr", *ReplayText(record));
    // The states are looked up by generation, so this is the position the cut replay has to arrive
    // at. It is written as a saved game to give the last picture something independent to be
    // compared with.
    const MatchState& then = played.before.at(last);
    Put("then.dat", WriteSavedGame(then.Board, then.Settings,
                                   {then.Counters.Generation, then.Counters.HandCells,
                                    then.Counters.CellGainClock, then.Counters.RedGainClock}));
    std::filesystem::create_directory(folder / "frames");
    const Result result = Run({"replay", "@match.kvr", "-o", "@frames"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    // The cut record is checked afresh, because cells spent after generation 20 must not count.
    const std::int64_t spent =
        std::get<CheckedRecord>(CheckRecord(record)).Verdict().HandCellsSpent;
    // Only the end of the line is compared; the challenge's code comes before it.
    EXPECT_TRUE(result.Out.ends_with(": still running at generation 20, " + std::to_string(spent) +
                                     " hand cells spent\n"))
        << result.Out;
    std::set<std::string> names;
    // Both ends count, so there are 21 pictures: generation 0, before any step, up to 20.
    for (std::int64_t generation = 0; generation <= last; ++generation) {
        std::string number = std::to_string(generation);
        // Numbers are filled up with zeros to four digits: 20 has two, gets two zeros and becomes
        // 0020.png. This holds for numbers of up to four digits; a longer one would make the count
        // of zeros wrap round.
        names.insert(std::string(4 - number.size(), '0') + number + ".png");
    }
    EXPECT_EQ(TestFolder::NamesIn(folder / "frames"), names);
    ASSERT_EQ(Run({"render", "@then.dat", "-o", "@then.png"}).Status, 0);
    // The replay's last frame and the render command's picture of the saved game must be the same
    // file, byte for byte, so both have to draw a position in the same way.
    EXPECT_EQ(Content("frames/0020.png"), Content("then.png"));
    // The first shows the pending cells of the presses made before the first step.
    EXPECT_NE(Content("frames/0000.png"), Content("frames/0001.png"));

    // The pictures go into a folder that is there.
    Put("end.dat", played.savedAtEnd);
    // The command does not create the folder it is given; a missing one is an error of status 1.
    const Result missing = Run({"replay", "@match.kvr", "-o", "@none"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err, "kelvoran-cli: " + Path("none") +
                               ": cannot write its pictures into it: No such file or directory\n");
    // This path exists but is a plain file, which gets a message of its own.
    const Result file = Run({"replay", "@match.kvr", "-o", "@end.dat"});
    EXPECT_EQ(file.Err, "kelvoran-cli: " + Path("end.dat") +
                            ": not a folder, which the pictures are written into\n");
    const Result standard = Run({"replay", "@match.kvr", "-o", "-"});
    // That - cannot be a folder is plain from the command line alone, so this is a usage error
    // with status 2, unlike the two before it, which depend on what is on the disk.
    EXPECT_EQ(standard.Status, 2);
    EXPECT_EQ(standard.Err, Usage("replay", "-o - is standard output, and the pictures of the "
                                            "generations go into a folder"));
}

} // namespace
} // namespace kelvoran
