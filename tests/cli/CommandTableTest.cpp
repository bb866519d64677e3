// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandTable.h"

#include "cli/CommandLine.h"
#include "cli/HelpText.h"
#include "cli/ManualPage.h"
#include "cli/OptionTable.h"
#include "cli/TableTexts.h"
#include "cli/Usage.h"
#include "core/player/Player.h"

#include <gtest/gtest.h>

#include <optional>

#include <set>
#include <string>
#include <variant>
#include <vector>

namespace kelvoran {
namespace {

// --- The tables hold together -------------------------------------------------------------

TEST(CommandTableTest, EveryCommandAndOptionHasItsOwnNameAndEveryOptionIsTaken) {
    std::set<std::string_view> commands;
    for (const CliCommand& command : CommandTable) {
        EXPECT_TRUE(commands.insert(command.Name).second) << command.Name;
        EXPECT_TRUE(command.Help.starts_with("      ")) << command.Name;
        EXPECT_TRUE(command.Help.ends_with(".\n")) << command.Name;
        EXPECT_TRUE(command.Manual.ends_with("\n")) << command.Name;
    }
    std::set<std::string_view> options;
    for (const CliOption& option : OptionTable()) {
        EXPECT_TRUE(options.insert(option.Name).second) << option.Name;
        EXPECT_EQ(&OptionNamed(option.Name), &option);
        EXPECT_EQ(option.IsFlag(), option.Expected.empty()) << option.Name;
        bool taken = false;
        for (const CliCommand& command : CommandTable) {
            if (const std::optional<UsageWord> word = UsageOf(command, option)) {
                taken = true;
                // A value's name in a usage; an option a command must have says what it is.
                EXPECT_EQ(option.IsFlag(), word->Text.empty()) << command.Name << option.Name;
                EXPECT_TRUE(word->Optional || !option.Missing.empty())
                    << command.Name << option.Name;
            }
        }
        EXPECT_TRUE(taken) << option.Name << " is taken by no command";
    }
}

// Given alone after a command, an option the usage names is never taken for an unexpected
// word, and one it does not name always is.
TEST(CommandTableTest, ACommandTakesExactlyTheOptionsItsUsageNames) {
    for (const CliCommand& command : CommandTable) {
        for (const CliOption& option : OptionTable()) {
            std::vector<std::string> args{std::string(command.Name), std::string(option.Name)};
            if (!option.IsFlag()) {
                args.emplace_back("1");
            }
            const auto parsed = ParseCommandLine(args);
            const auto* error = std::get_if<UsageError>(&parsed);
            const bool unexpected = error &&
                                    error->Problem.find("not expected") != std::string::npos &&
                                    error->Problem.find(option.Name) != std::string::npos;
            EXPECT_EQ(unexpected, !UsageOf(command, option))
                << command.Name << " " << option.Name << ": " << (error ? error->Problem : "");
            if (error) {
                EXPECT_EQ(error->For, &command);
            }
        }
    }
}

// A mark misspelt in a row would show as it is: nothing the program shows holds one.
TEST(CommandTableTest, NoTextTheProgramShowsHoldsAMark) {
    std::vector<std::string> shown{CliHelp()};
    for (const CliCommand& command : CommandTable) {
        shown.push_back(CommandHelp(command));
        shown.push_back(Filled(command.Usage));
    }
    for (const CliOption& option : OptionTable()) {
        shown.push_back(Filled(option.Expected));
    }
    const std::optional<std::string> page =
        ManualPage(".\\\" -- synopsis --\n.\\\" -- commands --\n.\\\" -- options --\n");
    ASSERT_TRUE(page);
    shown.push_back(*page);
    for (const std::string& text : shown) {
        EXPECT_EQ(text.find('@'), std::string::npos) << text;
    }
}

// --- The help ---------------------------------------------------------------------------

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Whether the help names the word as a word of its own: "-n" in "(-n5)", not in "step-n".
bool Names(const std::string& help, std::string_view word) {
    for (std::size_t at = help.find(word); at != std::string::npos; at = help.find(word, at + 1)) {
        const char before = at == 0 ? ' ' : help[at - 1];
        const std::size_t end = at + word.size();
        const char after = end < help.size() ? help[end] : ' ';
        const bool letterAfter = (after >= 'a' && after <= 'z') || after == '-';
        if ((before == ' ' || before == '(' || before == '[' || before == '\n') && !letterAfter) {
            return true;
        }
    }
    return false;
}

TEST(HelpTest, EveryLineFitsIn80ColumnsWhereverTheRuleTablesAre) {
    const std::optional<std::string> folders[] = {
        std::nullopt,
        "/usr/share/games/kelvoran",
        "/home/someone/with/a/rather/long/path/to/a/prefix/share/games/kelvoran",
        "/home/ユーザー/ゲーム/とても長い名前のフォルダー/share/games/kelvoran",
    };
    for (const std::optional<std::string>& folder : folders) {
        std::vector<std::string> helps{CliHelp(folder)};
        for (const CliCommand& command : CommandTable) {
            helps.push_back(CommandHelp(command, folder));
        }
        for (const std::string& help : helps) {
            for (const std::string& line : LinesOf(help)) {
                EXPECT_LE(Columns(line), HelpWidth) << line;
                EXPECT_FALSE(line.ends_with(' ')) << line;
            }
            EXPECT_NE(help.find("\n\n"), std::string::npos);
        }
        // The folder is named when the tables are there, and how to make them always.
        const std::string export_ = CommandHelp(CommandTable[3], folder);
        ASSERT_EQ(CommandTable[3].Name, "export");
        EXPECT_EQ(Columns(export_) != Columns(CommandHelp(CommandTable[3], std::nullopt)),
                  folder.has_value());
        std::string words;
        for (const char letter : export_) {
            if (letter != ' ' && letter != '\n') {
                words += letter;
            } else if (!words.ends_with(' ')) {
                words += ' ';
            }
        }
        if (folder) {
            EXPECT_NE(words.find("copy it from " + *folder + ", or make it with"),
                      std::string::npos)
                << export_;
        }
        EXPECT_NE(words.find("make it with kelvoran-cli rule."), std::string::npos) << export_;
    }
}

TEST(HelpTest, EachCommandsHelpSaysOnlyWhatConcernsIt) {
    for (const CliCommand& command : CommandTable) {
        const std::string help = CommandHelp(command, std::nullopt);
        for (const CliOption& option : OptionTable()) {
            EXPECT_EQ(Names(help, option.Name), UsageOf(command, option).has_value())
                << command.Name << " " << option.Name << ":\n"
                << help;
        }
        // A command whose input is a word, and no file, reads nothing.
        const bool reads = !command.Reads.empty();
        const bool writes = UsageOf(command, OptionNamed("-o")).has_value();
        EXPECT_EQ(help.find("standard input") != std::string::npos, reads) << command.Name;
        EXPECT_EQ(help.find("Only regular files are read") != std::string::npos, reads)
            << command.Name;
        EXPECT_EQ(help.find("never left half-written") != std::string::npos, writes)
            << command.Name;
        for (const char* input : {"IN.dat", "IN.rle", "IN.kvr"}) {
            EXPECT_EQ(Names(help, input), command.Usage.starts_with(input)) << command.Name;
        }
    }
    // The whole help says all of it.
    const std::string whole = CliHelp(std::nullopt);
    for (const CliOption& option : OptionTable()) {
        EXPECT_TRUE(Names(whole, option.Name)) << option.Name;
    }
    for (const char* part : {"standard input", "Only regular files are read",
                             "never left half-written", "Exit status: 0"}) {
        EXPECT_NE(whole.find(part), std::string::npos) << part;
    }
}

// --- The manual page ------------------------------------------------------------------------

TEST(ManualPageTest, TheTablesGoWhereTheirMarksStandAndTheRestStays) {
    const std::optional<std::string> page = ManualPage(
        ".TH X\n.SH SYNOPSIS\n.\\\" -- synopsis --\n.B kelvoran-cli \\-\\-version\n"
        ".SH COMMANDS\n.\\\" -- commands --\n.SH OPTIONS\n.\\\" -- options --\n.TP\n.B \\-h\n");
    ASSERT_TRUE(page);
    // The letters of the settings in italics and the names of the players in bold, the
    // commas and bars between them upright; each option and its value on a line of their
    // own, an unbreakable space between them.
    std::string letters;
    for (const SettingsField& field : SettingsFieldTable) {
        letters += (letters.empty() ? "\\fI" : "\\fR,\\fI") + std::string(field.CliLetters);
    }
    std::string players;
    for (const PlayerType& player : PlayerTypes()) {
        players += (players.empty() ? "\\fB" : "\\fR|\\fB") + std::string(player.Name);
    }
    EXPECT_TRUE(page->starts_with(".TH X\n.SH SYNOPSIS\n.B kelvoran-cli new\n"
                                  "\\fB\\-o\\fR\\ \\fIOUT.dat\\fR\n"
                                  "[\\fB\\-\\-settings\\fR\\ " +
                                  letters +
                                  "\\fR]\n[\\fB\\-\\-seed\\fR\\ \\fIN\\fR]\n"
                                  "[\\fB\\-\\-challenge\\fR\\ \\fICODE\\fR]\n.br\n"))
        << *page;
    EXPECT_NE(page->find(".br\n.B kelvoran-cli \\-\\-version\n.SH COMMANDS\n.TP\n.B new\n"),
              std::string::npos);
    EXPECT_NE(page->find("\n[\\fB\\-\\-player\\fR\\ " + players + "\\fR]\n"), std::string::npos);
    EXPECT_NE(page->find("\n[\\fB\\-\\-late\\fR]\n"), std::string::npos);
    EXPECT_NE(page->find(".SH OPTIONS\n.TP\n.BI \\-o \" FILE\"\nThe file to write"),
              std::string::npos);
    EXPECT_NE(page->find(".BI \\-\\-seed \" N\"\nFor\n.BR new ,\n.BR step ,\n.B play\nand\n"
                         ".BR challenge :\n"),
              std::string::npos);
    // A choice of options, and a command's word that it may go without.
    EXPECT_NE(page->find(".B kelvoran-cli play\n(\\fB\\-\\-matches\\fR\\ \\fIN\\fR | "
                         "\\fB\\-\\-challenge\\fR\\ \\fICODE\\fR)\n"),
              std::string::npos);
    EXPECT_NE(page->find(".B kelvoran-cli challenge\n[\\fICODE\\fR]\n"), std::string::npos);
    EXPECT_NE(page->find(".B \\-\\-late\nFor\n.B export\nand\n.BR rule :\n"), std::string::npos);
    EXPECT_NE(page->find(".BI \\-\\-at \" X,Y\"\nFor\n.BR import :\n"), std::string::npos);
    EXPECT_NE(page->find("\n.B none\nplaces nothing (when not given),\n.B random\n"),
              std::string::npos);
    EXPECT_TRUE(page->ends_with(".\n.TP\n.B \\-h\n")) << *page;
    for (const CliCommand& command : CommandTable) {
        EXPECT_NE(page->find(".TP\n.B " + std::string(command.Name) + "\n"), std::string::npos);
    }
}

TEST(ManualPageTest, APageWithoutItsMarksInOrderIsRefused) {
    for (const char* page :
         {"", ".\\\" -- synopsis --\n.\\\" -- commands --\n",
          ".\\\" -- commands --\n.\\\" -- synopsis --\n.\\\" -- options --\n",
          "x.\\\" -- synopsis --\n.\\\" -- commands --\n.\\\" -- options --\n"}) {
        EXPECT_EQ(ManualPage(page), std::nullopt) << page;
    }
}

// --- The texts made from the game's tables -----------------------------------------------------

TEST(TableTextsTest, EveryMarkIsFilledFromItsTable) {
    std::string letters;
    std::string defaults;
    for (const SettingsField& field : SettingsFieldTable) {
        letters += (letters.empty() ? "" : ",") + std::string(field.CliLetters);
        defaults += (defaults.empty() ? "" : ",") + std::to_string(DefaultSettings.*field.Member);
        EXPECT_NE(Filled("@SETTING_LIST@").find(field.CliHelp), std::string::npos) << field.CliName;
    }
    EXPECT_EQ(Filled("[--settings @SETTINGS@]"), "[--settings " + letters + "]");
    EXPECT_EQ(Filled("@DEFAULTS@ and @DEFAULTS@"), defaults + " and " + defaults);
    EXPECT_EQ(Filled("@SETTING_COUNT@ settings").find_first_of("0123456789"), std::string::npos);

    const auto players = PlayerTypes();
    std::string names;
    for (const PlayerType& player : players) {
        names += (names.empty() ? "" : "|") + std::string(player.Name);
        EXPECT_NE(Filled("@PLAYED_BY@")
                      .find("by " + std::string(player.Help) + " (" + std::string(player.Name)),
                  std::string::npos)
            << player.Name;
        EXPECT_NE(Filled("@PLAYER_CHOICE@").find(player.Name), std::string::npos);
    }
    EXPECT_EQ(Filled("@PLAYERS@"), names);
    EXPECT_TRUE(Filled("@PLAYED_BY@").starts_with("by nobody (none, unless told), by "));
    EXPECT_TRUE(Filled("@PLAYER_CHOICE@").ends_with(" or " + std::string(players.back().Name)));
    EXPECT_EQ(Filled("no mark, @RULES@ and @OTHER@"), "no mark, @RULES@ and @OTHER@");
}

TEST(TableTextsTest, ALineTakesAColumnForEachCharacterAndTwoForAWideOne) {
    EXPECT_EQ(Columns("plain"), 5U);
    EXPECT_EQ(Columns("é ü"), 3U);
    EXPECT_EQ(Columns("セーブ.dat"), 10U);
    EXPECT_EQ(Columns("漢字"), 4U);
    EXPECT_EQ(Columns("\xf0\xa0\x80\x80"), 2U); // U+20000
    EXPECT_EQ(Columns(""), 0U);
}

TEST(TableTextsTest, AParagraphIsRefilledToItsWidthButNeverEndsALineOnAHyphenatedWord) {
    const struct {
        const char* Paragraph;
        std::size_t Width;
        const char* Filled;
    } cases[] = {
        // As many words as fit, the first line's indent on every line.
        {"  aa bb\n  cc dd ee\n", 10, "  aa bb cc\n  dd ee\n"},
        {"    aa bb cc dd", 12, "    aa bb cc\n    dd\n"},
        // A word with a hyphen goes on with the next line, unless it starts its line or is
        // the last word.
        {"  aa b-b cc", 8, "  aa\n  b-b cc\n"},
        {"  a-a bb", 6, "  a-a\n  bb\n"},
        {"  aa b-b", 8, "  aa b-b\n"},
        // A word longer than the line stands alone.
        {"  aa bbbbbbbbbbbb cc", 8, "  aa\n  bbbbbbbbbbbb\n  cc\n"},
        // The file name - never starts a line: the option before it goes along. A dash
        // that starts an option may end one, and a word that only ends in one too.
        {"  aa (-o -).", 9, "  aa\n  (-o -).\n"},
        {"  aa with -o -, bb", 14, "  aa with\n  -o -, bb\n"},
        {"  aaa --late b", 12, "  aaa --late\n  b\n"},
        // Wide characters take two columns each.
        {"  aa セーブ bb", 10, "  aa\n  セーブ\n  bb\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refilled(c.Paragraph, c.Width), c.Filled) << c.Paragraph;
    }
}

} // namespace
} // namespace kelvoran
