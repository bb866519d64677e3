// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ManualPage.h"

#include "cli/CommandTable.h"
#include "cli/OptionTable.h"
#include "cli/TableTexts.h"
#include "cli/Usage.h"
#include "core/player/Player.h"

#include <array>
#include <vector>

namespace kelvoran {

namespace {

// A word of the command line as roff sets it: its dashes are minus signs.
std::string Roff(std::string_view word) {
    std::string roff;
    for (const char letter : word) {
        roff += letter == '-' ? "\\-" : std::string(1, letter);
    }
    return roff;
}

// An option's value in a synopsis: choices in bold (none|random), names of values in italics,
// the bars and commas between them upright.
std::string ValueRoff(std::string_view value) {
    const bool choices = value.find('|') != std::string_view::npos;
    const std::string font = choices ? "\\fB" : "\\fI";
    std::string roff = font;
    for (const char letter : value) {
        if (letter == '|' || letter == ',') {
            roff += "\\fR" + std::string(1, letter) + font;
        } else {
            roff += letter;
        }
    }
    return roff + "\\fR";
}

// A word of a usage as the synopsis sets it, on a line of its own: the option in bold and its
// value after an unbreakable space, so that no line of the synopsis breaks between them.
std::string WordRoff(const UsageWord& word) {
    const std::string value = Filled(word.Text);
    if (!word.Option) {
        return "\\fI" + value + "\\fR";
    }
    std::string roff = "\\fB" + Roff(word.Option->Name) + "\\fR";
    if (!word.Option->IsFlag()) {
        roff += "\\ " + ValueRoff(value);
    }
    return roff;
}

std::string Synopses() {
    std::string roff;
    for (const CliCommand& command : CommandTable) {
        roff += ".B kelvoran-cli " + std::string(command.Name) + "\n";
        const std::vector<UsageWord> words = UsageWords(command);
        for (std::size_t at = 0; at < words.size(); ++at) {
            const UsageWord& word = words[at];
            if (word.Choice != 0) {
                // "(--matches N | --challenge CODE)", on one line.
                std::string choice = "(" + WordRoff(word);
                while (at + 1 < words.size() && words[at + 1].Choice == word.Choice) {
                    choice += " | " + WordRoff(words[++at]);
                }
                roff += choice + ")\n";
            } else {
                roff += (word.Optional ? "[" + WordRoff(word) + "]" : WordRoff(word)) + "\n";
            }
        }
        roff += ".br\n";
    }
    return roff;
}

std::string Commands() {
    std::string roff;
    for (const CliCommand& command : CommandTable) {
        roff += ".TP\n.B " + std::string(command.Name) + "\n" + Filled(command.Manual);
    }
    return roff;
}

// "For" and the commands that take the option: "For new, step and play:", in roff.
std::string ForCommands(const CliOption& option) {
    std::vector<std::string_view> names;
    for (const CliCommand& command : CommandTable) {
        if (UsageOf(command, option)) {
            names.push_back(command.Name);
        }
    }
    std::string roff = "For";
    for (std::size_t at = 0; at < names.size(); ++at) {
        const std::string name(names[at]);
        if (at + 1 == names.size()) {
            roff += "\n.BR " + name + " :";
        } else if (at + 2 == names.size()) {
            roff += "\n.B " + name + "\nand";
        } else {
            roff += "\n.BR " + name + " ,";
        }
    }
    return roff;
}

// Every player by its name, and what it does: "none places nothing (when not given), random
// ..., and rollout ...", in roff.
std::string PlayersManual() {
    const auto players = PlayerTypes();
    std::string roff;
    for (std::size_t at = 0; at < players.size(); ++at) {
        roff += at > 0 ? "\n" : "";
        roff += ".B " + std::string(players[at].Name) + "\n" + std::string(players[at].Manual);
        roff += at == 0 ? " (when not given)" : "";
        roff += at + 1 == players.size() ? "." : at + 2 == players.size() ? ", and" : ",";
    }
    return roff;
}

std::string Options() {
    std::string roff;
    for (const CliOption& option : OptionTable()) {
        roff += ".TP\n";
        roff += option.IsFlag()
                    ? ".B " + Roff(option.Name)
                    : ".BI " + Roff(option.Name) + " \" " + Filled(option.ValueName) + "\"";
        roff += "\n";
        std::string manual = Replaced(std::string(option.Manual), "@FOR@", ForCommands(option));
        roff += Filled(Replaced(std::move(manual), "@PLAYER_MANUAL@", PlayersManual()));
    }
    return roff;
}

struct Part {
    std::string_view Mark;
    std::string (*Roff)();
};

constexpr std::array<Part, 3> Parts{{
    {".\\\" -- synopsis --\n", Synopses},
    {".\\\" -- commands --\n", Commands},
    {".\\\" -- options --\n", Options},
}};

} // namespace

std::optional<std::string> ManualPage(std::string_view page) {
    std::string made(page);
    std::size_t from = 0;
    for (const Part& part : Parts) {
        const std::size_t at = made.find(part.Mark, from);
        if (at == std::string::npos || (at > 0 && made[at - 1] != '\n')) {
            return std::nullopt;
        }
        const std::string roff = WithRuleFolder(part.Roff());
        made.replace(at, part.Mark.size(), roff);
        from = at + roff.size();
    }
    return made;
}

} // namespace kelvoran
