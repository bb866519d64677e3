// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HelpText.h"

#include "cli/CommandTable.h"
#include "cli/OptionTable.h"
#include "cli/TableTexts.h"
#include "cli/Usage.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace kelvoran {

namespace {

// What a part of the help is about: one command, or every command for the whole help.
class Scope {
public:
    // The command is found by its address, not its name, so it must be an element of CommandTable
    // itself: a copy would leave the scope empty, and the help would lose the parts that depend on
    // options or inputs. Null takes in the entire table. The table's order is kept, and decides
    // which usage Taken finds first.
    explicit Scope(const CliCommand* command) : whole_(command == nullptr) {
        for (const CliCommand& each : CommandTable) {
            if (whole_ || &each == command) {
                commands_.push_back(&each);
            }
        }
    }

    bool Whole() const { return whole_; }

    // The option as the first usage that takes it gives it.
    std::optional<UsageWord> Taken(const CliOption& option) const {
        for (const CliCommand* command : commands_) {
            if (std::optional<UsageWord> word = UsageOf(*command, option)) {
                return word;
            }
        }
        // No value means that no command in the scope takes the option, which is how the parts
        // below know to leave a sentence out.
        return std::nullopt;
    }
    std::optional<UsageWord> Taken(std::string_view option) const {
        return Taken(OptionNamed(option));
    }

    // The names of the input files (IN.dat, IN.rle), and what they must be, each once.
    std::vector<std::string> Inputs() const {
        // A plain word counts as an input file only when its command reads something. For other
        // commands the text is empty, and Each drops it.
        return Each([](const CliCommand& command, const UsageWord& word) {
            return command.Reads.empty() ? std::string() : Filled(word.Text);
        });
    }
    std::vector<std::string> Reads() const {
        // A command with two input words offers the same description twice, and Each keeps one of
        // them.
        return Each(
            [](const CliCommand& command, const UsageWord&) { return std::string(command.Reads); });
    }

private:
    // Calls text for the plain words of the commands in the scope and gathers the results in order
    // of first appearance, without empty ones or repeats. Words that give IN.dat, IN.rle and
    // IN.dat again become a list of two.
    template <typename Text>
    std::vector<std::string> Each(Text text) const {
        std::vector<std::string> texts;
        for (const CliCommand* command : commands_) {
            for (const UsageWord& word : UsageWords(*command)) {
                // An option's word is given an empty text, so the test below that drops empty
                // texts skips it as well.
                const std::string said = word.Option ? std::string() : text(*command, word);
                if (!said.empty() && std::find(texts.begin(), texts.end(), said) == texts.end()) {
                    texts.push_back(said);
                }
            }
        }
        return texts;
    }

    // The constructor sets this before its loop reads it; the pointers that follow lead into
    // CommandTable and own nothing.
    bool whole_;
    std::vector<const CliCommand*> commands_;
};

// A paragraph of the help, broken into lines of the help's width once everything is in it.
std::string Paragraph(std::string_view text, const std::optional<std::string>& ruleFolder) {
    const std::string files =
        ruleFolder ? "copy it from " + *ruleFolder + ", or make it with kelvoran-cli rule"
                   : std::string("make it with kelvoran-cli rule");
    // The folder is put in before the lines are broken, since a long path added afterwards could
    // push a line past HelpWidth. It is also put in after Filled, so nothing in the path is taken
    // for a placeholder.
    return Refilled(Replaced(Filled(text), "@RULE_FILES@", files), HelpWidth);
}

// A word of a usage with its value: "-o OUT.dat".
std::string UsageGroup(const UsageWord& word) {
    // For a plain word Text is the word itself, but for an option it is the name of the value, so
    // a flag shows its name alone.
    std::string group = word.Option ? std::string(word.Option->Name) : Filled(word.Text);
    if (word.Option && !word.Option->IsFlag()) {
        group += " " + Filled(word.Text);
    }
    return group;
}

// A command's usage after the words before it (a prefix that ends in the command's name),
// broken between its words where a line would grow too wide: each option stays with its
// value and its brackets, and the lines that go on start under the first word.
std::string UsageLines(const std::string& prefix, const CliCommand& command) {
    // The extra column is the space after the prefix: "  new" takes 5 columns, so later lines
    // start with 6 spaces, right under the first word.
    const std::string indent(Columns(prefix) + 1, ' ');
    std::string lines;
    std::string line = prefix;
    // The first group stays on the prefix's line even when it is too wide, because a new line
    // would start it at the same column and gain no room.
    bool first = true;
    const std::vector<UsageWord> words = UsageWords(command);
    for (std::size_t at = 0; at < words.size(); ++at) {
        const UsageWord& word = words[at];
        std::string group = UsageGroup(word);
        if (word.Optional) {
            group = "[" + group + "]";
        }
        // The options of a choice stay together.
        if (word.Choice != 0) {
            // Only neighbouring words with the same nonzero Choice are joined, so a choice's
            // options must stand together in the usage. Moving at forward here also moves the
            // outer loop, which keeps the joined words from being set a second time.
            while (at + 1 < words.size() && words[at + 1].Choice == word.Choice) {
                group += " | " + UsageGroup(words[++at]);
            }
            group = "(" + group + ")";
        }
        // The 1 is the space before the group. On a line of 70 columns a group of 9 makes exactly
        // 80 and fits, while one of 10 makes 81 and starts a new line. A group is not split, so
        // one wider than the room after the indent runs over.
        if (!first && Columns(line) + 1 + Columns(group) > HelpWidth) {
            lines += line + "\n";
            line = indent + group;
        } else {
            line += " " + group;
        }
        first = false;
    }
    return lines + line + "\n";
}

// The name is joined to the prefix first, so that UsageLines measures its indent from the end of
// the name.
std::string UsageText(const CliCommand& command, const std::string& prefix) {
    return UsageLines(prefix + std::string(command.Name), command);
}

// --- What holds for several commands, each said where it concerns the commands shown ---

std::string SeedPart(const Scope& scope) {
    // Like the other parts, this gives an empty text when it does not concern the scope, and
    // Conventions then leaves the paragraph out.
    const std::optional<UsageWord> seed = scope.Taken("--seed");
    if (!seed) {
        return {};
    }
    return "The red sprinkles follow the clock; --seed " + std::string(seed->Text) +
           " makes them the same at every run.";
}

// Input and output are gathered as separate uses, so that either can stand alone: commands that
// take -o but read no file get "A file named - is standard output for -o".
std::string DashPart(const Scope& scope) {
    std::vector<std::string> uses;
    if (const std::vector<std::string> inputs = scope.Inputs(); !inputs.empty()) {
        uses.push_back("standard input for " + Listed(inputs, " and "));
    }
    if (scope.Taken("-o")) {
        uses.emplace_back("standard output for -o");
    }
    if (uses.empty()) {
        return {};
    }
    return "A file named - is " + Listed(uses, ", and ") +
           ", so that commands can be joined with pipes (./- names a file called -).";
}

// How a value may be given, shown on an option the commands take: a long one with an
// example value, and a short one, with its example or the name of its value.
std::string ValuesPart(const Scope& scope) {
    std::string longForm;
    std::string shortForm;
    // The first pass looks only at options with an example, so an example wins over a bare value
    // name even when its option comes later in the table. The second pass can fill only a short
    // form that is still empty, with its value's name: -o with the value OUT.dat would then be
    // shown as "-oOUT.dat". A long form without an example is never shown.
    for (const bool examples : {true, false}) {
        for (const CliOption& option : OptionTable()) {
            const std::optional<UsageWord> word = scope.Taken(option);
            if (!word || option.IsFlag() || (examples && option.Example.empty())) {
                continue;
            }
            const bool isShort = !option.Name.starts_with("--");
            std::string& form = isShort ? shortForm : longForm;
            // The first option that fits fills the form, and later ones leave it alone.
            if (form.empty() && (isShort || examples)) {
                const std::string value =
                    option.Example.empty() ? Filled(word->Text) : std::string(option.Example);
                form = std::string(option.Name) + (isShort ? "" : "=") + value;
            }
        }
    }
    std::string values = "An option's value may follow it as the next word";
    // With neither form to show, the sentence ends after "the next word".
    if (!longForm.empty() && !shortForm.empty()) {
        values += ", after an = (" + longForm + ") or, for a short option, right after it (" +
                  shortForm + ")";
    } else if (!longForm.empty()) {
        values += " or after an = (" + longForm + ")";
    } else if (!shortForm.empty()) {
        values += " or right after it (" + shortForm + ")";
    }
    if (!scope.Inputs().empty()) {
        values += "; every word after -- is a file name, even one that starts with a dash";
    }
    return values + ".";
}

// The whole help says "a file", since its commands read different ones, while a single command
// names its first input. The failure to write is added in every case, as standard output is named
// even without -o, so the list is never empty.
std::string ExitPart(const Scope& scope) {
    std::vector<std::string> failures;
    const std::vector<std::string> inputs = scope.Inputs();
    if (!inputs.empty()) {
        failures.push_back((scope.Whole() ? std::string("a file") : inputs.front()) +
                           " cannot be read or is no " + Listed(scope.Reads(), " or "));
    }
    std::string outputs = "standard output";
    if (scope.Whole()) {
        outputs = "a file or standard output";
    } else if (const std::optional<UsageWord> output = scope.Taken("-o")) {
        outputs = Filled(output->Text) + " or standard output";
    }
    failures.push_back(outputs + " cannot be written");
    return "Exit status: 0 when done; 1 when " + Listed(failures, ", or when ") +
           " (one line on standard error says which, and why); 2 when the command line is "
           "wrong.";
}

// Taking -o is the sign that a command writes files. The text is fixed and describes what the file
// code does on a save, so a change to that behaviour needs a change here too.
std::string WritingPart(const Scope& scope) {
    if (!scope.Taken("-o")) {
        return {};
    }
    return "A file is never left half-written: the new content goes into a new file beside "
           "the old one, which then takes the old one's place with its owner, group, "
           "permissions, access control list and extended attributes. Where a new file cannot "
           "have all of them (as when you save over another user's file), the old file is "
           "written in place instead, after a copy of it is made beside it; the copy is "
           "removed once the file holds the new content, and named in the message if writing "
           "fails and the old content cannot be written back. A symbolic link is followed and "
           "stays a link. A file with other hard links is replaced under this name only, and "
           "its other names keep the old content, unless it is written in place: then all its "
           "names show the new content. A file you may not write (the superuser may write "
           "any), a folder, a device or a named pipe is never replaced; nor is a file in a "
           "folder where no new file can be made, or one to be written in place that you may "
           "not read.";
}

std::string ReadingPart(const Scope& scope) {
    const std::vector<std::string> inputs = scope.Inputs();
    if (inputs.empty()) {
        return {};
    }
    return "Only regular files are read as " + Listed(inputs, " and ") +
           ": a folder, a device or a named pipe is refused at once, without waiting for it.";
}

// Everything that holds for the commands of the scope, a paragraph each.
std::string Conventions(const Scope& scope) {
    std::string text;
    // The order here is the order of the paragraphs in the help. A new part must take a Scope and
    // return a string like the others, or the type of this list cannot be deduced.
    for (const auto part : {SeedPart, DashPart, ValuesPart, ExitPart, WritingPart, ReadingPart}) {
        if (const std::string paragraph = part(scope); !paragraph.empty()) {
            text += "\n" + Refilled(paragraph, HelpWidth);
        }
    }
    return text;
}

} // namespace

// One rule table stands for the whole set: when it is there as a regular file, the folder is taken
// to hold them.
std::optional<std::string> InstalledRuleFolder() {
    const std::filesystem::path folder = KELVORAN_DATA_FOLDER;
    // With an error code, a folder that cannot be looked into counts as one without the tables,
    // instead of throwing and keeping the help from being shown.
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / "Kelvoran.rule", error)) {
        return std::nullopt;
    }
    return folder.string();
}

std::string CliHelp(const std::optional<std::string>& ruleFolder) {
    std::string help = "Usage: kelvoran-cli COMMAND ...\n\n";
    help += Refilled("Kelvoran without a window: sets up matches, runs them and draws their "
                     "boards, reading and writing the game's own saved games, and trades boards "
                     "with Golly.",
                     HelpWidth);
    for (const CliCommand& command : CommandTable) {
        help += "\n" + UsageText(command, "  ") + Paragraph(command.Help, ruleFolder);
    }
    help += "\n"
            "  -h, --help  Shows this text; COMMAND --help shows only what concerns that\n"
            "              command.\n"
            "  --version   Shows the version, the copyright and the licence.\n";
    // The null scope covers all commands, so what they share is said once at the end and not under
    // each.
    return help + Conventions(Scope(nullptr));
}

// The command must be an element of CommandTable, because its address goes to Scope, which
// compares addresses.
std::string CommandHelp(const CliCommand& command, const std::optional<std::string>& ruleFolder) {
    std::string help = UsageText(command, "Usage: kelvoran-cli ") + "\n" +
                       Paragraph(command.Help, ruleFolder) + "\n  -h, --help  Shows this text.\n";
    return help + Conventions(Scope(&command));
}

std::string VersionText() {
    return "kelvoran-cli (kelvoran) " KELVORAN_VERSION "\n"
           "Copyright (C) " KELVORAN_COPYRIGHT "\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace kelvoran
