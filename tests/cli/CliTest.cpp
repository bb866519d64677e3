// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include "cli/CliFixture.h"
#include "cli/CommandTable.h"
#include "cli/TableTexts.h"
#include "core/golly/GollyRule.h"
#include "core/match/MatchFakes.h"
#include "core/savegame/FailingFiles.h"
#include "core/savegame/SavedGame.h"
#include "core/savegame/TestFolder.h"
#include "core/savegame/Watchdog.h"
#include "pictures/Tiles.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <variant>
#include <vector>

#include <sys/stat.h>

namespace kelvoran {
namespace {

// Keys are the board rows 0 to 49 and each value is a string of 50 equal digits, so SaveText gets
// a row for every line of the board. With '2' that makes 50 * 50 = 2500 red cells, the number the
// lost match below must report.
std::map<int, std::string> AllRows(char digit) {
    std::map<int, std::string> rows;
    for (int r = 0; r < 50; ++r) {
        rows[r] = std::string(50, digit);
    }
    return rows;
}

// Parses a saved game for a test to look into. A gtest ASSERT cannot be used in a function that
// returns a value, so a text that does not parse is recorded with EXPECT_TRUE and an empty
// SavedGame is returned. The test then goes on to fail on its own comparisons instead of ending in
// an exception from std::get.
SavedGame Read(const std::string& text) {
    SavedGameReading reading = ReadSavedGame(text);
    EXPECT_TRUE(std::holds_alternative<SavedGame>(reading));
    return std::holds_alternative<SavedGame>(reading) ? std::get<SavedGame>(reading) : SavedGame{};
}

// Adds to the fixture a second way to the same result: a Match driven directly, without the
// command line, whose saved text a test can compare byte for byte with the file the program wrote.
class CliTest : public CliFixture {
protected:
    // What the game's match makes of a saved game after some steps, with no end acted on.
    static std::string StepsByTheMatch(const std::string& text, int steps, RandomSource& random) {
        // The match works on this state through a reference, so the board and the settings to save
        // are read from it after the steps, while the counters come from the match itself. The
        // random source is the caller's too and moves on with each draw, so pass a fresh one made
        // from the seed that the command was given.
        ProgramState state;
        state.Match.RedSeeded = true;
        FakeView view;
        Match match(state, random, view);
        match.LoadSavedGame(Read(text));
        for (int i = 0; i < steps; ++i) {
            match.StepWithoutEndTest();
        }
        return WriteSavedGame(state.Match.Board, state.Match.Settings, match.CountersToSave());
    }
};

// --- The command line -----------------------------------------------------------------

TEST_F(CliTest, HelpAndVersionAreShownOnStandardOutput) {
    const Result help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.starts_with("Usage: kelvoran-cli COMMAND")) << help.Out;
    // Every usage, however its lines are broken.
    std::string words;
    // Every run of spaces and line breaks becomes one space, so "a\n    b" turns into "a b". The
    // usages can then be searched as one line, wherever the help text happens to wrap them.
    for (const char letter : help.Out) {
        if (letter != ' ' && letter != '\n') {
            words += letter;
        } else if (!words.ends_with(' ')) {
            words += ' ';
        }
    }
    for (const CliCommand& command : CommandTable) {
        // The spaces at both ends make the search match whole words only, so that a name which is
        // the tail of a longer word, or a usage with more after it in the same word, does not
        // count as found.
        const std::string usage =
            " " + std::string(command.Name) + " " + Filled(command.Usage) + " ";
        EXPECT_NE(words.find(usage), std::string::npos) << command.Name;
    }
    EXPECT_EQ(help.Err, "");

    // As GNU programs say it: the program, its package and version, the copyright, the
    // licence.
    const Result version = Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    // The whole text is compared, down to the last line break. KELVORAN_COPYRIGHT stands between
    // two string literals and is joined to them by the compiler, so that macro has to be a plain
    // string literal; the version is added at run time.
    EXPECT_EQ(
        version.Out,
        std::string("kelvoran-cli (kelvoran) ") + KELVORAN_VERSION +
            "\n"
            "Copyright (C) " KELVORAN_COPYRIGHT "\n"
            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST_F(CliTest, AWrongCommandLineIsAUsageErrorThatTouchesNoFile) {
    Put("in.dat", Blinker);
    // Numbers stand just past what is taken: 2147483648 is one more than a 32-bit int holds,
    // 18446744073709551616 is 2^64, one more than the largest 64-bit seed, and
    // 18446744073709551615 would turn into -1 if it were cut down to a signed number. Settings
    // need exactly seven values, so six and eight are both refused. No p.rle exists, so the import
    // cases also show that the command line is judged before a file is opened: a missing input
    // would give status 1, not 2.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"play"},
        {"new"},
        {"new", "-o"},
        {"new", "-o", "@a.dat", "-o", "@b.dat"},
        {"new", "-o", "@a.dat", "extra"},
        {"new", "-o", "@a.dat", "-n", "3"},
        {"new", "-o", "@a.dat", "--settings", "1,2,3,4,5,6"},
        {"new", "-o", "@a.dat", "--settings", "1,2,3,4,5,6,7,8"},
        {"new", "-o", "@a.dat", "--settings", "1,2,3,4,5,6,x"},
        {"new", "-o", "@a.dat", "--settings", "1,2,3,4,5,6,2147483648"},
        {"new", "-o", "@a.dat", "--settings", "1,2,3,,5,6,7"},
        {"new", "-o", "@a.dat", "--seed", "-1"},
        {"new", "-o", "@a.dat", "--seed", "12x"},
        {"new", "-o", "@a.dat", "--seed", "18446744073709551616"},
        {"new", "-o", ""},
        {"step"},
        {"step", "@in.dat", "@other.dat"},
        {"step", "@in.dat", "-n", "-1"},
        {"step", "@in.dat", "-n", "1.5"},
        {"step", "@in.dat", "-n", "2147483648"},
        {"step", "@in.dat", "-n", "18446744073709551615"},
        {"step", "@in.dat", "-o", "@a.dat", "--bogus"},
        {"step", "@in.dat", "-o", "@a.dat", "--settings", "1,2,3,4,5,6,7"},
        {"render", "@in.dat"},
        {"render", "@in.dat", "-o", "@a.png", "--seed", "1"},
        {"step", "@in.dat", "--late"},
        {"export", "@in.dat"},
        {"export", "-o", "@a.rle"},
        {"export", "@in.dat", "-o", "@a.rle", "--late", "--late"},
        {"export", "@in.dat", "-o", "@a.rle", "--at", "1,2"},
        {"import", "-o", "@a.dat"},
        {"import", "@p.rle"},
        {"import", "@p.rle", "-o", "@a.dat", "--late"},
        {"import", "@p.rle", "-o", "@a.dat", "--at", "1"},
        {"import", "@p.rle", "-o", "@a.dat", "--at", "1,x"},
        {"import", "@p.rle", "-o", "@a.dat", "--at", "1,2,3"},
        {"import", "@p.rle", "-o", "@a.dat", "--at", "2147483648,0"},
        {"import", "@p.rle", "-o", "@a.dat", "--at", "1,2", "--at", "1,2"},
        {"rule", "@in.dat"},
        {"rule", "--seed", "1"},
        {"play", "--matches", "0"},
        {"play", "--matches", "10000001"},
        {"play", "--matches", "5", "-o", "@a.txt"},
        {"play", "--matches", "5", "--jobs", "0"},
        {"play", "--matches", "5", "--generations", "-1"},
        {"play", "--matches", "5", "--generations", "2147483648"},
        {"play", "--matches", "5", "--json", "--json"},
        {"play", "--generations", "10"},
        {"play", "--matches", "5", "--player", "best"},
        {"play", "--matches", "5", "--player", "Rollout"},
        {"play", "--matches", "5", "--player"},
        {"play", "--matches", "5", "--player", "none", "--player", "none"},
        {"new", "-o", "@a.dat", "--matches", "5"},
        {"new", "-o", "@a.dat", "--player", "random"},
    };
    for (const std::vector<std::string>& args : cases) {
        // The command line joined into one string, used only to tell in a failure message which of
        // the cases went wrong.
        std::string line;
        for (const std::string& arg : args) {
            line += arg + " ";
        }
        const Result result = Run(args);
        EXPECT_EQ(result.Status, 2) << line;
        EXPECT_EQ(result.Out, "") << line;
        EXPECT_TRUE(result.Err.starts_with("kelvoran-cli: ")) << line << result.Err;
        // Exactly one line break: a usage error is a single line and does not bring the whole help
        // text with it.
        EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << line;
        EXPECT_EQ(folder.Names(), std::set<std::string>{"in.dat"}) << line;
    }
}

TEST_F(CliTest, EveryCommandShowsItsOwnHelpOnStandardOutput) {
    // The commands are taken from the table, so one that is added there is tested here as well,
    // with its help expected to begin with its own name and to have a part on the exit status.
    for (const CliCommand& each : CommandTable) {
        const std::string command(each.Name);
        for (const char* help : {"--help", "-h"}) {
            const Result result = Run({command, help});
            EXPECT_EQ(result.Status, 0) << command << " " << help << result.Err;
            EXPECT_TRUE(result.Out.starts_with("Usage: kelvoran-cli " + command + " "))
                << result.Out;
            EXPECT_EQ(result.Err, "") << command;
            EXPECT_NE(result.Out.find("Exit status:"), std::string::npos) << command;
            // Its own part of the whole help, and no other command's.
            EXPECT_EQ(result.Out.find("\n  rule [--late]"), std::string::npos) << command;
            // The command itself is not skipped. Its usage follows "Usage: kelvoran-cli " on the
            // first line, so even its own name must not turn up in the indented form that is
            // searched for here.
            for (const CliCommand& other : CommandTable) {
                EXPECT_EQ(result.Out.find("\n  " + std::string(other.Name) + " "),
                          std::string::npos)
                    << command << " shows " << other.Name;
            }
        }
    }
    // Help wins over what is missing or wrong around it, and -h works at the top as well.
    const Result amid = Run({"step", "--bogus", "-n", "x", "--help"});
    EXPECT_EQ(amid.Status, 0) << amid.Err;
    EXPECT_TRUE(amid.Out.starts_with("Usage: kelvoran-cli step IN.dat")) << amid.Out;
    // Only the texts of the two runs are compared; what the long form says is tested above.
    EXPECT_EQ(Run({"-h"}).Out, Run({"--help"}).Out);
    EXPECT_EQ(folder.Names(), std::set<std::string>{});
}

TEST_F(CliTest, OptionValuesMayFollowAnEqualsSignOrAShortOptionAndDashesEndTheOptions) {
    Put("in.dat", Blinker);
    const Result spaced = Run({"step", "@in.dat", "-n", "2", "--seed", "5", "-o", "@a.dat"});
    ASSERT_EQ(spaced.Status, 0) << spaced.Err;
    // The path is written out for -o because the "@" that stands for the test folder is put at the
    // start of a word, and here the word starts with the option.
    const Result joined = Run({"step", "@in.dat", "-n2", "--seed=5", "-o" + Path("b.dat")});
    ASSERT_EQ(joined.Status, 0) << joined.Err;
    EXPECT_EQ(joined.Out, spaced.Out);
    EXPECT_EQ(Content("b.dat"), Content("a.dat"));

    // After --, a word that starts with a dash is a file name.
    Put("-in.dat", Blinker);
    // A full path starts with a slash, never with a dash, so the name has to be given relative to
    // the folder it is in. The working folder belongs to the whole process and must be put back
    // before the ASSERT below, which leaves the test at once when it fails and would otherwise
    // leave the tests after it in the wrong folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    // No seed is given, yet the result has to equal a.dat, which was made with seed 5. This holds
    // only while two steps from Blinker do not depend on the random numbers, so keep that in mind
    // when changing Blinker.
    const Result dashed = Run({"step", "-n", "2", "-o", "c.dat", "--", "-in.dat"});
    std::filesystem::current_path(before);
    ASSERT_EQ(dashed.Status, 0) << dashed.Err;
    EXPECT_EQ(Content("c.dat"), Content("a.dat"));

    const Result equalsSettings =
        Run({"new", "--settings=500,12,40,3,6,25,2", "--seed=77", "-o", "@d.dat"});
    const Result spacedSettings =
        Run({"new", "--settings", "500,12,40,3,6,25,2", "--seed", "77", "-o", "@e.dat"});
    ASSERT_EQ(equalsSettings.Status, 0) << equalsSettings.Err;
    ASSERT_EQ(spacedSettings.Status, 0) << spacedSettings.Err;
    EXPECT_EQ(Content("d.dat"), Content("e.dat"));
}

TEST_F(CliTest, ADashIsStandardInputForEveryInputAndStandardOutputForEveryOutput) {
    Put("in.dat", Blinker);
    // Each command first runs with named files. These are the expected bytes for the runs below,
    // which do the same work through "-" with the same options and seeds.
    ASSERT_EQ(Run({"step", "@in.dat", "-n", "3", "-o", "@stepped.dat"}).Status, 0);
    ASSERT_EQ(Run({"render", "@in.dat", "-o", "@in.png"}).Status, 0);
    ASSERT_EQ(Run({"export", "@in.dat", "-o", "@in.rle", "--late"}).Status, 0);
    ASSERT_EQ(Run({"import", "@in.rle", "-o", "@imported.dat", "--at", "2,3"}).Status, 0);
    ASSERT_EQ(Run({"new", "--seed", "3", "-o", "@new.dat"}).Status, 0);

    // This text serves the next four runs. Each of them must get it from its first byte, whatever
    // the run before has read.
    Stdin = Blinker;
    const Result stepped = Run({"step", "-", "-n", "3", "-o", "-"});
    ASSERT_EQ(stepped.Status, 0) << stepped.Err;
    EXPECT_EQ(stepped.Out, Content("stepped.dat"));
    // The line that says where the match stands keeps out of the saved game.
    EXPECT_TRUE(stepped.Err.starts_with("generation 43 blue ")) << stepped.Err;

    // Without -o there is no saved game to keep apart from, so the line about the match goes to
    // standard output and standard error stays empty. Generation 43 is the saved 40 and three
    // steps.
    const Result steppedToFile = Run({"step", "-", "-n", "3"});
    EXPECT_TRUE(steppedToFile.Out.starts_with("generation 43 blue ")) << steppedToFile.Out;
    EXPECT_EQ(steppedToFile.Err, "");

    const Result rendered = Run({"render", "-", "-o", "-"});
    ASSERT_EQ(rendered.Status, 0) << rendered.Err;
    EXPECT_EQ(rendered.Out, Content("in.png"));
    const Result exported = Run({"export", "-", "-o", "-", "--late"});
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    EXPECT_EQ(exported.Out, Content("in.rle"));

    Stdin = Content("in.rle");
    const Result imported = Run({"import", "-", "-o", "-", "--at", "2,3"});
    ASSERT_EQ(imported.Status, 0) << imported.Err;
    EXPECT_EQ(imported.Out, Content("imported.dat"));

    // The new command takes no input, so it must work with nothing on standard input.
    Stdin.clear();
    const Result created = Run({"new", "--seed", "3", "-o", "-"});
    ASSERT_EQ(created.Status, 0) << created.Err;
    EXPECT_EQ(created.Out, Content("new.dat"));
    const Result rule = Run({"rule", "-o", "-"});
    // The argument is the choice made by --late; without that option the table is the one for
    // false.
    EXPECT_EQ(rule.Out, GollyRuleTable(false));

    // All these files come from the runs with names at the top; the runs with dashes add none to
    // the folder.
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"in.dat", "in.png", "in.rle", "imported.dat",
                                                     "new.dat", "stepped.dat"}));
}

TEST_F(CliTest, StandardInputThatIsNoSavedGameIsOneLineNamingIt) {
    // A quoted first item as a saved game has, but with another name in it, so the text is refused
    // for what it says and not for its form.
    Stdin = "\"not kelvoran\"\r\n";
    const Result result = Run({"step", "-"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_TRUE(result.Err.starts_with("kelvoran-cli: standard input: not a saved game"))
        << result.Err;
    EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;

    // The header asks for 60 columns and the board has 50, so the pattern is refused although its
    // three cells would fit. The message must call the input "standard input" where it would
    // otherwise give a path, and a.dat must not be made.
    Stdin = "x = 60, y = 3\n3o!\n";
    const Result pattern = Run({"import", "-", "-o", "@a.dat"});
    EXPECT_EQ(pattern.Status, 1);
    EXPECT_TRUE(pattern.Err.starts_with("kelvoran-cli: standard input: line ")) << pattern.Err;
    EXPECT_EQ(folder.Names(), std::set<std::string>{});
}

// A stream that takes nothing: every write to it fails, as on a full disk.
class RefusingBuffer : public std::streambuf {
protected:
    // Both ways into the buffer have to refuse. It has no room of its own, so a single character
    // ends up in overflow, and the end-of-file value makes the stream bad; a longer text goes to
    // xsputn, where a count of 0 is less than was asked for and does the same.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CliTest, AFailedWriteToStandardOutputIsAFileProblem) {
    Put("in.dat", Blinker);
    const std::vector<std::vector<std::string>> cases{
        {"--help"},
        {"--version"},
        {"step", "--help"},
        {"rule"},
        {"rule", "-o", "-"},
        {"step", "@in.dat"},
        {"new", "-o", "-"},
        {"render", "@in.dat", "-o", "-"},
        {"play", "--matches", "1", "--generations", "0"},
    };
    for (const std::vector<std::string>& args : cases) {
        // RunCli is called directly here so that it can be given the refusing stream. The buffer
        // is declared before the stream that points to it, so it is also destroyed after it.
        std::istringstream in;
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        std::vector<std::string> line = args;
        // The arguments have not gone through Run, so "@name" is turned into a path in the test
        // folder by hand. This is done on a copy, since the cases are const.
        for (std::string& arg : line) {
            if (arg.starts_with("@")) {
                arg = Path(arg.substr(1));
            }
        }
        // Status 1 is that of a file problem, not the 2 of a wrong command line, even for --help
        // and --version. The reason must still reach standard error, in one line.
        EXPECT_EQ(RunCli(line, in, out, err, files), 1) << args.front();
        const std::string said = err.str();
        EXPECT_TRUE(said.starts_with("kelvoran-cli: standard output: cannot write")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// --- new ------------------------------------------------------------------------------

TEST_F(CliTest, NewSavesTheMatchTheGameSetsUpFromTheSettingsAndTheSeed) {
    const Result result =
        Run({"new", "--seed", "77", "-o", "@new.dat", "--settings", "500,12,40,3,6,25,2"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "");

    // The expected file is made by a Match of the test's own with the same settings and seed. The
    // bytes agree only if the command draws its random numbers in the same order as NewMatch, so a
    // draw added before the board is set up would show here.
    ProgramState state;
    state.Match.Settings = MatchSettings{500, 12, 40, 3, 6, 25, 2};
    SeededRandom random(77);
    FakeView view;
    Match match(state, random, view);
    match.NewMatch();
    // A new match starts at generation 0 with both gain clocks at 0, and its hand cells are the
    // second setting, here 12.
    EXPECT_EQ(Content("new.dat"),
              WriteSavedGame(state.Match.Board, state.Match.Settings, SavedCounters{0, 12, 0, 0}));
}

TEST_F(CliTest, NewTakesTheSettingsScreensFirstSettingsAndAnySeedRepeats) {
    ASSERT_EQ(Run({"new", "-o", "@a.dat", "--seed", "5"}).Status, 0);
    ASSERT_EQ(Run({"new", "-o", "@b.dat", "--seed", "5"}).Status, 0);
    ASSERT_EQ(Run({"new", "-o", "@c.dat", "--seed", "6"}).Status, 0);
    EXPECT_EQ(Content("a.dat"), Content("b.dat"));
    // The other half of repeating: a seed that was ignored would also give equal files for a and
    // b, but then c would be equal too.
    EXPECT_NE(Content("a.dat"), Content("c.dat"));
    const SavedGame game = Read(Content("a.dat"));
    EXPECT_EQ(game.Settings, DefaultSettings);
    // The 30 hand cells are the initial cells of DefaultSettings, as no --settings was given.
    EXPECT_EQ(game.Counters, (SavedCounters{0, 30, 0, 0}));
}

// --- step -----------------------------------------------------------------------------

TEST_F(CliTest, StepRunsTheStepsOfTheStepButtonAndSaysWhereTheMatchStands) {
    Put("in.dat", Blinker);
    const Result result = Run({"step", "@in.dat", "-n", "3", "-o", "@out.dat"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    // Blinker is saved at generation 40, so three steps lead to 43. The hand cells stay at 5,
    // since no gain falls due on the way.
    EXPECT_EQ(result.Out, "generation 43 blue 3 red 4 hand 5\n");
    EXPECT_EQ(result.Err, "");
    const SavedGame game = Read(Content("out.dat"));
    EXPECT_EQ(game.Counters, (SavedCounters{43, 5, 0, 0}));
    // The pending row turned blue at the first step and stands upright after the third.
    for (const Place place : {Place{31, 10}, Place{31, 11}, Place{31, 12}, Place{10, 10}}) {
        EXPECT_NE(game.Digit(place.Column, place.Row), 0) << place.Column << "," << place.Row;
    }
    // The left end of the old row is empty again, so the row has really turned and not just grown
    // into a cross. The loop above looks only for occupied places and would not notice that.
    EXPECT_EQ(game.Digit(30, 11), 0);
}

TEST_F(CliTest, StepFollowsTheGainsAndTheSeedAsTheGameDoes) {
    // Hand cells and red reinforcements at every step, from clocks saved at their periods.
    const std::string text =
        SaveText({{0, Row({{5, '1'}, {6, '1'}, {7, '1'}})}}, "1000,3,1,2\r\n0,1,4\r\n10,3,1,1\r\n");
    // In the settings above, hand cells gain 2 with a period of 1 and red has a gain period of 1
    // and level 4. The counters are generation 10, 3 hand cells and both clocks at 1, so a gain is
    // due at the very first step.
    Put("in.dat", text);
    const Result result = Run({"step", "@in.dat", "-n", "6", "-o", "@out.dat", "--seed", "42"});
    ASSERT_EQ(result.Status, 0) << result.Err;

    SeededRandom random(42);
    // The file is compared with what the match itself makes from the same text and a new random
    // source of the same seed. Red reinforcements draw from that source, so a difference in the
    // order or number of draws shows up on the board.
    EXPECT_EQ(Content("out.dat"), StepsByTheMatch(text, 6, random));
    const SavedGame game = Read(Content("out.dat"));
    // Six steps take generation 10 to 16, and six gains of 2 take the 3 hand cells to 15. The
    // clocks are back at 1, as they were loaded.
    EXPECT_EQ(game.Counters, (SavedCounters{16, 15, 1, 1}));
    EXPECT_TRUE(result.Out.starts_with("generation 16 blue ")) << result.Out;
    EXPECT_TRUE(result.Out.ends_with(" hand 15\n")) << result.Out;
}

TEST_F(CliTest, AStepThatEndsTheMatchIsTheLastAndItsGenerationIsSaved) {
    const struct {
        std::string Text;
        std::string Out;
        std::int64_t RedLeft;
    } cases[] = {
        // A lone red cell dies at the first step.
        {SaveText({{0, Row({{4, '2'}})}}, "0,0,0,0\r\n0,0,0\r\n7,0,0,0\r\n"),
         "generation 8 blue 0 red 0 hand 0 won\n", 0},
        // A board full of red after the time limit stays full.
        {SaveText(AllRows('2'), "5,0,0,0\r\n0,0,0\r\n9,2,0,0\r\n"),
         "generation 10 blue 0 red 2500 hand 2 lost\n", 2500},
    };
    for (const auto& ending : cases) {
        Put("in.dat", ending.Text);
        // Twenty steps are asked for, but each of these matches is decided by the first. The
        // generation saved must be one more than the one loaded: 7 becomes 8, and 9 becomes 10.
        const Result result = Run({"step", "@in.dat", "-n", "20", "-o", "@out.dat"});
        ASSERT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, ending.Out);
        const SavedGame game = Read(Content("out.dat"));
        // "generation " is 11 characters long, and stoll stops at the space after the number, so
        // "generation 10 blue 0" gives 10. The saved generation is thus checked against the
        // printed one.
        EXPECT_EQ(game.Counters.Generation, std::stoll(ending.Out.substr(11)));
        // Digits holds the values as numbers, not as characters, so red is counted as 2 and not as
        // '2'.
        EXPECT_EQ(std::count(game.Digits.begin(), game.Digits.end(), 2), ending.RedLeft);
    }
}

TEST_F(CliTest, NoStepsSavesTheGameAsLoadedOntoAnEmptyBoard) {
    // "7" keeps what the place held, and on the empty board that is nothing.
    const std::string text = SaveText({{0, Row({{0, '1'}, {1, '7'}, {2, '3'}, {3, 'x'}})}},
                                      "1,2,3,4\r\n5,6,0\r\n8,9,10,11\r\n");
    Put("in.dat", text);
    const Result result = Run({"step", "@in.dat", "-n", "0", "-o", "@out.dat"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    // The pending cell, the "3", is counted neither as blue nor as red. The hand cells are the 9
    // of the saved counters.
    EXPECT_EQ(result.Out, "generation 8 blue 1 red 0 hand 9\n");
    // Settings and counters come back unchanged, but the "7" and the "x" are gone: the places they
    // stood for are saved as empty. So even with no steps the output need not equal the input.
    EXPECT_EQ(Content("out.dat"),
              SaveText({{0, Row({{0, '1'}, {2, '3'}})}}, "1,2,3,4\r\n5,6,0\r\n8,9,10,11\r\n"));
}

TEST_F(CliTest, StepWithoutAnOutputWritesNothing) {
    Put("in.dat", Blinker);
    const Result result = Run({"step", "@in.dat"});
    EXPECT_EQ(result.Status, 0);
    // Without -n one step is made, from generation 40 to 41.
    EXPECT_EQ(result.Out, "generation 41 blue 3 red 4 hand 5\n");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"in.dat"});
}

// --- render ---------------------------------------------------------------------------

TEST_F(CliTest, RenderDrawsTheBoardWithTheGamesTiles) {
    // One of each kind of cell stands in the first row, and one more blue cell in the last column
    // of row 3, which would be drawn elsewhere or not at all if columns and rows were exchanged.
    Put("in.dat",
        SaveText({{0, Row({{0, '1'}, {1, '2'}, {2, '3'}, {3, '8'}})}, {3, Row({{49, '1'}})}},
                 "1,2,3,4\r\n5,6,0\r\n8,9,10,11\r\n"));
    const Result result = Run({"render", "@in.dat", "-o", "@board.png"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, "");

    const std::string bytes = Content("board.png");
    QImage picture = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                      static_cast<int>(bytes.size()), "PNG");
    // 50 places of 10 pixels each way. The test must stop here if the size is wrong, since the
    // pixels read below would lie outside the picture.
    ASSERT_EQ(picture.size(), QSize(500, 500));
    // In this format every pixel is opaque, so the tiles are compared by colour alone, whatever
    // pixel format the PNG was read into.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // The PNG is read back by another decoder than the one that wrote it.
    const auto tileAt = [&](Place place) {
        PixelImage tile(10, 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                tile.Set(x, y, picture.pixel(place.Column * 10 + x, place.Row * 10 + y));
            }
        }
        return tile;
    };
    // An image that nothing was drawn into is what an empty place must look like. The "8" in
    // column 3 counts as empty too, since it falls on an empty board.
    const PixelImage black(10, 10);
    const std::pair<Place, PixelImage> places[] = {{{0, 0}, BlueTilePicture()},
                                                   {{1, 0}, RedTilePicture()},
                                                   {{2, 0}, PendingTilePicture()},
                                                   {{3, 0}, black},
                                                   {{4, 0}, black},
                                                   {{49, 3}, BlueTilePicture()},
                                                   {{49, 49}, black}};
    for (const auto& [place, tile] : places) {
        EXPECT_EQ(tileAt(place), tile) << place.Column << "," << place.Row;
    }
}

// --- Golly: export, import and the rule -----------------------------------------------

TEST_F(CliTest, ExportWritesTheBoardAsAPatternOnTheTorusOfTheRule) {
    // Pending cells go as blue; "8" keeps what the empty board held there.
    Put("in.dat", SaveText({{0, Row({{0, '1'}, {1, '3'}, {2, '2'}, {3, '8'}, {4, '1'}})},
                            {2, Row({{49, '2'}})}},
                           "1,2,3,4\r\n5,6,0\r\n8,9,10,11\r\n"));
    for (const bool late : {false, true}) {
        std::vector<std::string> args{"export", "@in.dat", "-o", "@out.rle"};
        if (late) {
            args.emplace_back("--late");
        }
        const Result result = Run(args);
        ASSERT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, "");
        // Row 0 holds 1, 3, 2, 8, 1 and becomes "2AB.A", two blue, one red, one empty, one blue.
        // "2$" ends that row and passes over the empty row 1, and "49.B" puts the red cell in the
        // last column of row 2. Empty cells at the end of a row are left out. Only the name of the
        // rule differs with --late.
        EXPECT_EQ(Content("out.rle"), std::string("x = 50, y = 50, rule = ") +
                                          (late ? "KelvoranLate" : "Kelvoran") +
                                          ":T50,50\n2AB.A2$49.B!\n");
    }
}

TEST_F(CliTest, ImportPlacesThePatternOnAnEmptyBoardOfAMatchAboutToStart) {
    Put("glider.rle", "#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
    Put("two.rle", "x = 2, y = 1, rule = Kelvoran:T50,50\nAB!\n");
    // In the second case the glider's corner goes to column -1, row 48. Its top cell in column 1
    // lands in column 0, the next one in column 1 of row 49, and its bottom row would be row 50,
    // so it wraps to row 0 with columns -1, 0, 1 becoming 49, 0, 1. In the third case the red cell
    // would be in column 50 and wraps to column 0. The hand cells are the second setting each
    // time, and the generation is 0.
    const struct {
        std::vector<std::string> Args;
        std::string Saved;
    } cases[] = {
        // Without settings, those of new, and its hand cells.
        {{"import", "@glider.rle", "-o", "@out.dat"},
         SaveText(
             {{0, Row({{1, '1'}})}, {1, Row({{2, '1'}})}, {2, Row({{0, '1'}, {1, '1'}, {2, '1'}})}},
             "1000,30,100,5\r\n5,200,0\r\n0,30,0,0\r\n")},
        // Moved, and wrapped around the edges.
        {{"import", "@glider.rle", "-o", "@out.dat", "--at", "-1,48", "--settings",
          "0,7,0,0,0,0,0"},
         SaveText({{48, Row({{0, '1'}})},
                   {49, Row({{1, '1'}})},
                   {0, Row({{49, '1'}, {0, '1'}, {1, '1'}})}},
                  "0,7,0,0\r\n0,0,0\r\n0,7,0,0\r\n")},
        // State 1 blue, state 2 red.
        {{"import", "@two.rle", "-o", "@out.dat", "--at", "49,10", "--settings",
          "500,12,40,3,6,25,2"},
         SaveText({{10, Row({{49, '1'}, {0, '2'}})}}, "500,12,40,3\r\n6,25,2\r\n0,12,0,0\r\n")},
    };
    for (const auto& import : cases) {
        const Result result = Run(import.Args);
        ASSERT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(Content("out.dat"), import.Saved) << import.Args.size();
    }
}

TEST_F(CliTest, AnExportedBoardImportsBackWithItsPendingCellsBlue) {
    std::map<int, std::string> rows;
    // A fixed seed, and the generator's numbers used directly instead of through a distribution,
    // give the same board with every standard library. The remainder by 4 yields the digits 0 to
    // 3: empty, blue, red and pending.
    std::mt19937 random(3);
    for (int r = 0; r < 50; ++r) {
        std::string row;
        for (int c = 0; c < 50; ++c) {
            row += static_cast<char>('0' + random() % 4);
        }
        rows[r] = row;
    }
    Put("in.dat", SaveText(rows, "0,0,0,0\r\n0,0,0\r\n17,0,0,0\r\n"));
    ASSERT_EQ(Run({"export", "@in.dat", "-o", "@board.rle"}).Status, 0);
    const Result result =
        Run({"import", "@board.rle", "-o", "@back.dat", "--settings", "0,0,0,0,0,0,0"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    // The rows are taken by reference, so this changes the map itself into the board that is
    // expected back. A pattern has no state for pending cells, so every 3 returns as 1.
    for (auto& [r, row] : rows) {
        std::replace(row.begin(), row.end(), '3', '1');
    }
    // The generation is 0 again, not the 17 that was exported: a pattern carries the cells but no
    // counters, and the settings are those given to import.
    EXPECT_EQ(Content("back.dat"), SaveText(rows, "0,0,0,0\r\n0,0,0\r\n0,0,0,0\r\n"));
}

// --- play -----------------------------------------------------------------------------

TEST_F(CliTest, PlayCountsTheEndsOfManyMatchesTheSameOnAnyNumberOfThreads) {
    const std::vector<std::string> args{
        "play",   "--matches", "24",         "--generations",        "1500",
        "--seed", "11",        "--settings", "1000,30,100,5,5,200,0"};
    std::vector<std::string> alone = args;
    // The two command lines differ only in the number of jobs, so any difference in the output
    // comes from how the matches were shared out between threads.
    alone.insert(alone.end(), {"--jobs", "1"});
    std::vector<std::string> together = args;
    together.insert(together.end(), {"--jobs", "4"});
    const Result one = Run(alone);
    const Result four = Run(together);
    EXPECT_EQ(one.Status, 0) << one.Err;
    // The whole output is compared, so nothing in it may depend on the threads: not the order in
    // which matches end, nor the number of jobs, nor the time taken.
    EXPECT_EQ(one.Out, four.Out);
    EXPECT_NE(one.Out.find("matches 24, up to 1500 generations each"), std::string::npos);
    EXPECT_NE(one.Out.find("red filled board"), std::string::npos);
    EXPECT_EQ(folder.Names(), std::set<std::string>{});
}

TEST_F(CliTest, PlayWithAPlayerNamesItAndGivesTheSameOnAnyNumberOfThreads) {
    // The rollout player wins these within a few hundred generations; nobody never does.
    const std::vector<std::string> args{"play", "--matches", "6", "--generations",
                                        "400",  "--seed",    "3"};
    std::map<std::string, std::string> out;
    for (const char* player : {"none", "random", "rollout"}) {
        for (const char* jobs : {"1", "3"}) {
            std::vector<std::string> line = args;
            line.insert(line.end(), {"--player", player, "--jobs", jobs});
            const Result result = Run(line);
            ASSERT_EQ(result.Status, 0) << result.Err;
            EXPECT_NE(result.Out.find(std::string("seed 3, player ") + player + "\n"),
                      std::string::npos)
                << result.Out;
            // The first run of a player has nothing to be compared with and is only stored; the
            // run with 3 jobs is then held against the one with 1.
            if (out.contains(player)) {
                EXPECT_EQ(result.Out, out[player]) << player;
            }
            out[player] = result.Out;
        }
    }
    // Leaving out --player is the same as naming "none", down to the line that names the player.
    // This run uses yet another number of jobs.
    EXPECT_EQ(
        out["none"],
        Run({"play", "--matches", "6", "--generations", "400", "--seed", "3", "--jobs", "2"}).Out);
    // The spaces are those of the printed table, and the line break right after the number keeps 0
    // from matching the start of something longer. A change to the table's column width has to be
    // made here as well.
    EXPECT_NE(out["none"].find("red died out       0\n"), std::string::npos) << out["none"];
    EXPECT_NE(out["rollout"].find("red died out       6\n"), std::string::npos) << out["rollout"];
}

TEST_F(CliTest, PlayWritesJsonForScripts) {
    const Result result =
        Run({"play", "--matches", "3", "--generations", "0", "--seed", "2", "--json"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    // The seed is written as a string. Seeds go up to 64 bits, and many JSON readers keep numbers
    // as doubles, which are exact only up to 2^53.
    EXPECT_TRUE(result.Out.starts_with("{\"matches\": 3, \"generations\": 0, \"seed\": \"2\", "
                                       "\"player\": \"none\", \"settings\": {"))
        << result.Out;
    // With 0 generations no match can end, so all three count as still running and the median
    // length is 0.
    EXPECT_NE(result.Out.find("\"stillRunning\": 3"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("\"median\": 0"), std::string::npos) << result.Out;
    EXPECT_TRUE(result.Out.ends_with("}\n"));
}

TEST_F(CliTest, PlayNamesTheSettingsAndThePlayerAsTheCommandLineDoes) {
    const std::vector<std::string> args{
        "play",       "--matches",       "1",        "--generations", "0", "--seed", "2",
        "--settings", "100,2,3,4,5,6,0", "--player", "random"};
    // The first six settings are all different, so two of them printed in the wrong order would be
    // noticed. The table gives them in the order and form that --settings takes.
    const Result table = Run(args);
    EXPECT_TRUE(table.Out.starts_with("matches 1, up to 0 generations each, settings "
                                      "100,2,3,4,5,6,0, seed 2, player random\n"))
        << table.Out;
    std::vector<std::string> json = args;
    json.emplace_back("--json");
    // The text stops after the name of the first result, as this test is about how the input is
    // named and not about how the match went.
    EXPECT_TRUE(Run(json).Out.starts_with(
        "{\"matches\": 1, \"generations\": 0, \"seed\": \"2\", \"player\": \"random\", "
        "\"settings\": "
        "{\"timeLimit\": 100, \"initialCells\": 2, \"cellGainPeriod\": 3, \"cellGainAmount\": 4, "
        "\"redInitialLevel\": 5, \"redGainPeriod\": 6, \"redGainLevel\": 0}, \"redDiedOut\": 0, "))
        << Run(json).Out;
}

TEST_F(CliTest, RulePrintsTheRuleTableOrWritesItToAFile) {
    for (const bool late : {false, true}) {
        std::vector<std::string> args{"rule"};
        if (late) {
            args.emplace_back("--late");
        }
        const Result printed = Run(args);
        EXPECT_EQ(printed.Status, 0);
        EXPECT_EQ(printed.Out, GollyRuleTable(late));
        EXPECT_EQ(printed.Err, "");

        // The same arguments are used again with an output added, so the file must hold exactly
        // what the run before printed, and standard output must now stay empty.
        args.insert(args.end(), {"-o", "@out.rule"});
        const Result written = Run(args);
        EXPECT_EQ(written.Status, 0) << written.Err;
        EXPECT_EQ(written.Out, "");
        EXPECT_EQ(Content("out.rule"), GollyRuleTable(late));
    }
}

TEST_F(CliTest, APatternThatCannotBeImportedIsOneLineNamingItAndItsProblem) {
    const struct {
        std::string Text;
        std::string Problem;
    } cases[] = {
        {"", "not a pattern: it has no header line \"x = W, y = H\""},
        {"\"kelvoran\"\r\n", "not a pattern: line 1: \"\"kelvoran\"\" is no header line "
                             "\"x = W, y = H\""},
        {"#C big\nx = 60, y = 40\n60o!", "line 2: the pattern is 60 x 40 cells, larger than the "
                                         "board of 50 x 50"},
        {"x = 3, y = 3\nbo$2C!", "line 2: unknown state \"C\": the game has b and o, or ., A "
                                 "(blue) and B (red)"},
        {"x = 3, y = 3\nb\x01o!", "line 2: unexpected character \"\\x01\""},
        {"x = 3, y = 3\n0o!", "line 2: a run count of 0, or one with no cell after it"},
        {"x = 3, y = 3\n\n4o!", "line 3: cells beyond the size 3 x 3 of the header"},
        {"x = 3, y = 3\nbo$", "ends early: the \"!\" that ends the pattern is missing"},
    };
    for (const auto& bad : cases) {
        Put("in.rle", bad.Text);
        const Result result = Run({"import", "@in.rle", "-o", "@out.dat"});
        EXPECT_EQ(result.Status, 1) << bad.Text;
        EXPECT_EQ(result.Out, "");
        // The message is compared as a whole, so the path, the problem and the single line break
        // at the end are all fixed by this.
        EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("in.rle") + ": " + bad.Problem + "\n");
        EXPECT_EQ(folder.Names(), std::set<std::string>{"in.rle"});
    }
    // A file that does not exist is a file problem with status 1, as one with bad content is, and
    // the reason is the system's own text.
    const Result missing = Run({"import", "@missing.rle", "-o", "@out.dat"});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.Err, "kelvoran-cli: " + Path("missing.rle") +
                               ": cannot open: No such file or directory\n");
}

// --- Files that fail ------------------------------------------------------------------

TEST_F(CliTest, AFileThatCannotBeUsedIsOneLineNamingItAndItsProblem) {
    // Opening a FIFO normally waits until someone opens its other end, and nobody does here. The
    // watchdog is therefore made before the first command runs and is kept until the test ends.
    const Watchdog watchdog;
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0666), 0);
    std::filesystem::create_directory(folder / "folder");
    std::string other = Blinker;
    // The first 10 characters are the name with its two quotes.
    other.replace(0, 10, "\"kelvoran2\"");
    Put("other.dat", other);
    // The first line is 10 characters and a line end of two, 12 in all. A board row is 50 digits,
    // two quotes and the line end, 54. So this keeps the name, 29 whole rows and the first 20
    // characters of row 30, which is item 31 because the name is item 1.
    Put("cut.dat", Blinker.substr(0, 12 + 29 * 54 + 20));
    std::string large = Blinker;
    // The third of the four numbers is replaced. The name and the 50 rows are items 1 to 51, so
    // the third setting is item 54. Its value of 10^10 is a well-formed number but more than 32
    // bits hold. The text "0,9,0,0" must stay in Blinker, or replace throws for a position that
    // was not found.
    large.replace(large.find("0,9,0,0"), 7, "0,9,1e10,0");
    Put("large.dat", large);
    Put("in.dat", Blinker);
    const struct {
        std::vector<std::string> Args;
        std::string File;
        std::string Problem;
    } cases[] = {
        {{"step", "@missing.dat"}, "missing.dat", "cannot open: No such file or directory"},
        {{"render", "@other.dat", "-o", "@a.png"},
         "other.dat",
         "not a saved game: its first item is \"kelvoran2\", not \"kelvoran\""},
        {{"step", "@cut.dat"},
         "cut.dat",
         "ends early: item 31 of 62 (board row 30 of 50) is missing"},
        {{"step", "@large.dat", "-o", "@a.dat"},
         "large.dat",
         "invalid number \"1e10\" in item 54 of 62 (CellGainPeriod): it does not fit in 32 bits"},
        {{"new", "-o", "@nowhere/a.dat"},
         "nowhere/a.dat",
         "cannot create: No such file or directory"},
        {{"render", "@in.dat", "-o", "@nowhere/a.png"},
         "nowhere/a.png",
         "cannot create: No such file or directory"},
        // Nothing but a regular file is read, and a pipe never keeps the program waiting.
        {{"step", "@pipe"}, "pipe", "a named pipe (FIFO), not a regular file"},
        {{"import", "@folder", "-o", "@a.dat"}, "folder", "a folder, not a regular file"},
        // Nor is anything else replaced.
        {{"new", "-o", "@pipe"}, "pipe", "a named pipe (FIFO), not a regular file"},
        {{"render", "@in.dat", "-o", "@folder"}, "folder", "a folder, not a regular file"},
    };
    for (const auto& failing : cases) {
        const Result result = Run(failing.Args);
        EXPECT_EQ(result.Status, 1) << failing.File;
        EXPECT_EQ(result.Out, "") << failing.File;
        EXPECT_EQ(result.Err,
                  "kelvoran-cli: " + Path(failing.File) + ": " + failing.Problem + "\n");
        // Checked after every case, so neither an output such as a.png nor an unfinished file is
        // left behind when the input or the output fails.
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"other.dat", "cut.dat", "large.dat",
                                                         "in.dat", "pipe", "folder"}))
            << failing.File;
    }
    // The refused outputs are still what they were: the pipe has not given way to a regular file,
    // and nothing was put into the folder.
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder"));
}

TEST_F(CliTest, AnOutputThatCannotBeReplacedSaysWhyInOneLine) {
    // The messages about a new file that may not be made name the folder, because its permissions
    // are what matters there, and not those of the old file.
    const std::string place = folder.Path().string();
    // The same step can lead to different messages. When the new file cannot be created, EACCES
    // and EROFS are explained by the folder, while ENOSPC gets the plain "cannot create", as a
    // full disk has nothing to do with the folder.
    const struct {
        FileStep Step;
        int Error;
        std::string Problem;
    } cases[] = {
        {FileStep::Find, ELOOP,
         "cannot look it up: its path leads through a loop of symbolic links, or through more "
         "than 40 of them"},
        {FileStep::Find, EACCES, "cannot look it up: Permission denied"},
        {FileStep::ReadOnlyFile, EACCES,
         "not replaced, since it may not be written: Permission denied"},
        {FileStep::ReadOnlyFile, EROFS,
         "not replaced, since it may not be written: Read-only file system"},
        {FileStep::Create, EACCES,
         "cannot make the new file that a save needs in the folder " + place +
             ": Permission denied"},
        {FileStep::Create, EROFS,
         "cannot make the new file that a save needs in the folder " + place +
             ": Read-only file system"},
        {FileStep::Create, ENOSPC, "cannot create: No space left on device"},
        {FileStep::Permissions, EIO,
         "cannot give the new file the old one's permissions: Input/output error"},
    };
    for (const auto& failing : cases) {
        Put("old", "the file that was there");
        // Starts every case from a clean set of faults, so that nothing set for the case before is
        // still in force.
        files = FailingFiles{};
        files.failAt = failing.Step;
        files.error = failing.Error;

        const Result result = Run({"new", "-o", "@old"});

        EXPECT_EQ(result.Status, 1) << failing.Problem;
        EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("old") + ": " + failing.Problem + "\n");
        EXPECT_EQ(Content("old"), "the file that was there") << failing.Problem;
        EXPECT_EQ(folder.Names(), std::set<std::string>{"old"}) << failing.Problem;
    }
}

TEST_F(CliTest, AnOutputThatFailsToBeWrittenLeavesTheOldFileAsItWas) {
    Put("in.dat", Blinker);
    Put("in.rle", "x = 1, y = 1\nA!\n");
    const std::vector<std::string> commands[] = {
        {"new", "-o", "@old"},
        {"step", "@in.dat", "-o", "@old"},
        {"render", "@in.dat", "-o", "@old"},
        {"export", "@in.dat", "-o", "@old"},
        {"import", "@in.rle", "-o", "@old"},
        {"rule", "-o", "@old"},
    };
    // Every command that writes a file is tried with a fault at each of these steps, 30 runs in
    // all. Steps whose message does not begin with "cannot", such as ReadOnlyFile, would not fit
    // the check below.
    for (const FileStep step : {FileStep::Create, FileStep::Permissions, FileStep::Write,
                                FileStep::Flush, FileStep::Rename}) {
        for (const std::vector<std::string>& command : commands) {
            Put("old", "the file that was there");
            files = FailingFiles{};
            files.failAt = step;
            files.error = ENOSPC;
            const Result result = Run(command);
            EXPECT_EQ(result.Status, 1) << command[0] << " " << static_cast<int>(step);
            // The step command has a line to print about the match, and it must not appear when
            // the save has failed.
            EXPECT_EQ(result.Out, "") << command[0];
            EXPECT_TRUE(result.Err.starts_with("kelvoran-cli: " + Path("old") + ": cannot "))
                << result.Err;
            EXPECT_TRUE(result.Err.ends_with(": No space left on device\n")) << result.Err;
            EXPECT_EQ(Content("old"), "the file that was there") << command[0];
            // The new file that was being written is gone too, even when the fault comes as late
            // as the rename.
            EXPECT_EQ(folder.Names(), (std::set<std::string>{"in.dat", "in.rle", "old"}))
                << command[0];
        }
    }
}

TEST_F(CliTest, ACounterTooLargeToLoadBackIsNotSaved) {
    // Hand cells gain 2000000000 at every step.
    Put("in.dat", SaveText({}, "0,0,1,2000000000\r\n0,0,0\r\n0,2000000000,1,0\r\n"));
    Put("old", "the file that was there");
    const Result result = Run({"step", "@in.dat", "-n", "1", "-o", "@old"});
    EXPECT_EQ(result.Status, 1);
    // The count is printed in full and not wrapped around to a negative number, so it has to be
    // kept in more than 32 bits while the match runs.
    EXPECT_EQ(result.Err, "kelvoran-cli: " + Path("old") +
                              ": cannot save: the hand-cell count 4000000000 does not fit in 32 "
                              "bits, so the game could not load it back\n");
    EXPECT_EQ(Content("old"), "the file that was there");
}

} // namespace
} // namespace kelvoran
