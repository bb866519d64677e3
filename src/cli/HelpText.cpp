// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HelpText.h"

#include "cli/CommandTable.h"
#include "cli/TableTexts.h"

#include <string_view>

namespace kelvoran {

namespace {

// The widest line of the help.
constexpr std::size_t HelpWidth = 90;

// A command's usage and its paragraph as the help shows them. A paragraph that names a list
// of the game's own tables is broken into lines afresh, since its length follows the table.
std::string UsageOf(const CliCommand& command) {
    return std::string(command.Name) + " " + Filled(command.Usage);
}

std::string WhatOf(const CliCommand& command) {
    std::string what = Filled(command.Help);
    return what == command.Help ? what : Refilled(what, HelpWidth);
}

constexpr std::string_view Conventions =
    R"(The red sprinkles follow the clock; --seed N makes them the same at every run.

A file named - is standard input for IN.dat and IN.rle and standard output for -o, so
that commands can be joined with pipes (./- names a file called -). An option's value
may follow it as its own word, after an = (--seed=7) or, for -n and -o, right after
it (-n5); every word after -- is a file name.

Exit status: 0 when done; 1 when a file cannot be read, is no saved game or pattern, or
cannot be written, standard output included (one line on standard error says which and
why); 2 when the command line is wrong.
Nothing is ever left half-written: a file is written whole beside the old one, which it
then replaces, keeping its permissions. A symbolic link is followed and stays a link. A
file with other hard links is replaced under this name only: its other names keep the
old content. A read-only file, a folder, a device or a named pipe is never replaced.
Saved games and patterns are read from regular files only; anything else is refused at
once, without waiting for it.
)";

} // namespace

std::string CliHelp() {
    std::string help = "Usage: kelvoran-cli COMMAND ...\n"
                       "\n"
                       "The game without a window. Every command reads and writes the game's "
                       "own saved games.\n";
    for (const CliCommand& command : CommandTable) {
        help += "\n  ";
        help += UsageOf(command);
        help += '\n';
        help += WhatOf(command);
    }
    help += "\n"
            "  -h, --help  Shows this text; COMMAND --help shows that command's part of it.\n"
            "  --version   Shows the version.\n"
            "\n";
    help += Conventions;
    return WithRuleFolder(help);
}

std::string CommandHelp(const CliCommand& command) {
    std::string help = "Usage: kelvoran-cli ";
    help += UsageOf(command);
    help += "\n\n";
    help += WhatOf(command);
    help += "\n  -h, --help  Shows this text.\n\n";
    help += Conventions;
    return WithRuleFolder(help);
}

} // namespace kelvoran
