// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HelpText.h"

#include <array>
#include <cassert>
#include <string_view>

namespace kelvoran {

namespace {

struct CommandText {
    Command Kind;
    std::string_view Usage; // the command line, after "kelvoran-cli "
    std::string_view What;  // its lines, each indented by six spaces
};

// clang-format off
constexpr std::array<CommandText, 7> CommandTexts{{
    {Command::New,
     "new -o OUT.dat [--settings T,I,CP,CA,RI,RP,RL] [--seed N]",
     R"(      Sets up a new match from the settings as the game does on its retry button, and
      saves it: the first generation grown from the red sprinkle, paused, every clock at
      0. The seven settings are the time limit, the hand cells at the start, the
      hand-cell gain period and amount, the initial red level, the red gain period and the
      red gain level; without --settings those the settings screen offers when it first
      opens: 1000,30,100,5,5,200,0. (The game's very first match, before the settings
      screen has been opened, runs on settings that are all 0.) Any 32-bit numbers are
      taken, as a saved game may hold them.
)"},
    {Command::Step,
     "step IN.dat [-n N] [-o OUT.dat] [--seed N]",
     R"(      Loads IN.dat as the load button does, onto an empty board, and runs N generation
      steps (1 unless told; 0 is allowed) as the step button does. A step that wins or
      loses the match is the last one. Saves the result to OUT.dat when asked, and prints
      "generation G blue B red R hand H", followed by " won" or " lost" when the match
      ended; on standard error when the saved game goes to standard output (-o -).
)"},
    {Command::Render,
     "render IN.dat -o OUT.png",
     R"(      Draws the board of IN.dat as the game's board picture shows it, a PNG picture of
      500 x 500 pixels.
)"},
    {Command::Export,
     "export IN.dat -o OUT.rle [--late]",
     R"(      Writes the board of IN.dat as a Golly pattern (multi-state RLE): blue and pending
      cells as state 1 (A), red cells as state 2 (B), on a 50 x 50 torus under the rule
      Kelvoran, which @RULES@/Kelvoran.rule holds. --late names KelvoranLate instead,
      the rule once the time limit has run out (red also spreads where it is crowded).
)"},
    {Command::Import,
     "import IN.rle -o OUT.dat [--settings T,I,CP,CA,RI,RP,RL] [--at X,Y]",
     R"(      Places a Golly pattern of at most 50 x 50 cells on an empty board and saves it as
      a match about to start: counters at 0, the hand cells of the settings, which are
      those of new when --settings is not given. Two-state patterns (b, o) give blue
      cells; multi-state ones (., A, B) blue for state 1 and red for state 2. The rule
      the pattern names is not looked at. The pattern's top-left cell goes to column X,
      row Y (0,0 unless told), and it wraps around the edges of the board.
)"},
    {Command::Rule,
     "rule [--late] [-o OUT.rule]",
     R"(      Prints the rule file Kelvoran.rule for Golly (KelvoranLate.rule with --late), made
      from the game's rule, as @RULES@ holds them; -o writes it to a file instead.
)"},
    {Command::Play,
     "play --matches N [--settings T,I,CP,CA,RI,RP,RL] [--generations G] [--seed S]\n"
     "       [--player none|random|rollout] [--jobs J] [--json]",
     R"(      Plays N matches, each set up as new sets up a match (the settings of new when
      --settings is not given) and run until red dies out, red fills the board, or G
      generations (10000 unless told). Blue is played by nobody (none, unless told), by a
      player that spends every hand cell at random (random), or by the computer player of
      the game's Ctrl+D (rollout), which is asked before every generation. Prints how many
      ended each way and the median and spread of their lengths, as a table or as JSON.
      The matches run on J threads (every core unless told); for a given seed the result
      is the same whatever J is, and without --seed the seed comes from the clock and is
      printed.
)"},
}};
// clang-format on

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

std::string WithRuleFolder(std::string_view text) {
    std::string filled(text);
    constexpr std::string_view Mark = "@RULES@";
    for (std::size_t at = filled.find(Mark); at != std::string::npos; at = filled.find(Mark)) {
        filled.replace(at, Mark.size(), KELVORAN_DATA_FOLDER);
    }
    return filled;
}

} // namespace

std::string CliHelp() {
    std::string help = "Usage: kelvoran-cli COMMAND ...\n"
                       "\n"
                       "The game without a window. Every command reads and writes the game's "
                       "own saved games.\n";
    for (const CommandText& command : CommandTexts) {
        help += "\n  ";
        help += command.Usage;
        help += '\n';
        help += command.What;
    }
    help += "\n"
            "  -h, --help  Shows this text; COMMAND --help shows that command's part of it.\n"
            "  --version   Shows the version.\n"
            "\n";
    help += Conventions;
    return WithRuleFolder(help);
}

std::string CommandHelp(Command command) {
    for (const CommandText& text : CommandTexts) {
        if (text.Kind == command) {
            std::string help = "Usage: kelvoran-cli ";
            help += text.Usage;
            help += "\n\n";
            help += text.What;
            help += "\n  -h, --help  Shows this text.\n\n";
            help += Conventions;
            return WithRuleFolder(help);
        }
    }
    assert(false && "every command has its text");
    return {};
}

} // namespace kelvoran
