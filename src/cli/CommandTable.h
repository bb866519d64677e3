// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"
#include "cli/FileProblems.h"
#include "core/savegame/WholeFile.h"

#include <array>
#include <istream>
#include <ostream>
#include <string_view>
#include <variant>

// kelvoran-cli's commands, one row each: everything about a command is in its row, and the
// parser, the help, the manual page and the tests take their commands from here. A new
// command is a row here and its code in Commands.cpp.

namespace kelvoran {

// Where a command reads and writes: its standard streams and the files.
struct Io {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    FileSystem& Files;
};

// What a command came to: done, a file it could not use, or a command line that only the
// command could tell is wrong (a challenge code it read, an option it takes only with another).
using Outcome = std::variant<std::monostate, FileProblem, UsageError>;

// Each command's own code, in Commands.cpp.
Outcome NewCommand(const CliRequest& request, Io& io);
Outcome StepCommand(const CliRequest& request, Io& io);
Outcome RenderCommand(const CliRequest& request, Io& io);
Outcome ExportCommand(const CliRequest& request, Io& io);
Outcome ImportCommand(const CliRequest& request, Io& io);
Outcome RuleCommand(const CliRequest& request, Io& io);
Outcome PlayCommand(const CliRequest& request, Io& io);
Outcome ChallengeCommand(const CliRequest& request, Io& io);
Outcome ReplayCommand(const CliRequest& request, Io& io);

struct CliCommand {
    std::string_view Name;
    // What the command reads, said when it is missing ("IN.dat, the saved game to read, is
    // missing"), and what its input must be, said where the help lists why a command fails
    // ("IN.dat cannot be read or is no saved game"); both empty for a command that reads
    // nothing. The input's own name (IN.dat) is the usage's. A command whose input is a word
    // of the command line and no file (the CODE of challenge) has no Reads, and may go
    // without its input.
    std::string_view Input;
    std::string_view Reads;
    // The command line after the name: the input, the options the command must have, and in
    // brackets those it may have, each with the name of its value. The parser takes exactly
    // these options for the command.
    std::string_view Usage;
    // Its part of the help, indented by six spaces and broken into lines afresh, so that
    // its lines here may be of any length; and its part of the manual page's commands, roff.
    // Both may hold the marks of TableTexts.h, and the help also @RULE_FILES@ (HelpText.h).
    std::string_view Help;
    std::string_view Manual;
    // Whether what it writes is a picture, which is never written to a terminal.
    bool WritesPicture;
    Outcome (*Run)(const CliRequest& request, Io& io);
};

inline constexpr std::string_view SavedGameInput = "the saved game to read";

// clang-format off
inline constexpr auto CommandTable = std::to_array<CliCommand>({
    {"new", {}, {},
     "-o OUT.dat [--settings @SETTINGS@] [--seed N] [--challenge CODE]",
     R"(      Sets up a new match from the settings, as the game's retry button does, and
      saves it to OUT.dat: the first generation grown from the red sprinkle, paused, with
      every clock at 0. The @SETTING_COUNT@ settings are @SETTING_LIST@; without
      --settings the match gets those that the settings screen offers when it first
      opens, @DEFAULTS@. (The game's very first match, before the settings screen has been
      opened, runs on settings that are all 0.) Any 32-bit numbers are taken, as a saved
      game may hold them. With --challenge, the match of a challenge code, whose settings
      and seed take the place of --settings and --seed.
)",
     R"(Sets up a new match from the settings, as the game's retry button does, and saves it
to the file given with
.BR \-o .
The match is the first generation grown from the red sprinkle, paused, with every clock
at 0.
Without
.B \-\-settings
it gets the settings that the settings screen offers when it first opens, not the
settings of 0 that the game's very first match runs on before the settings screen has
been opened.
)",
     false, NewCommand},
    {"step", SavedGameInput, "saved game",
     "IN.dat [-n N] [-o OUT.dat] [--seed N]",
     R"(      Loads IN.dat onto an empty board, as the load button does, and runs N generation
      steps (1 unless told; 0 is allowed), as the step button does. A step that wins or
      loses the match is the last one. Saves the result to OUT.dat when -o is given, and
      prints "generation G blue B red R hand H", followed by " won" or " lost" when the
      match has ended; the line goes to standard error instead when the saved game goes
      to standard output (-o -). When the result is to be saved, steps that could take
      the generation counter past 2147483647, more than a saved game holds, are refused
      before the first one.
)",
     R"(Loads
.I IN.dat
onto an empty board, as the load button does, and runs generation steps as the step
button does: one unless
.B \-n
says otherwise.
A step that wins or loses the match is the last one.
Saves the result when
.B \-o
is given, and prints one line:
.RS
.PP
.EX
generation \fIG\fP blue \fIB\fP red \fIR\fP hand \fIH\fP
.EE
.PP
followed by
.B \(dq won\(dq
or
.B \(dq lost\(dq
when the match has ended.
The line goes to standard error instead when the saved game goes to standard output
.RB ( "\-o \-" ).
.RE
)",
     false, StepCommand},
    {"render", SavedGameInput, "saved game",
     "IN.dat -o OUT.png",
     R"(      Draws the board of IN.dat as the game's board picture shows it: a PNG picture of
      500 x 500 pixels. It is never written to a terminal: with -o -, standard output must
      go to a file or a pipe.
)",
     R"(Draws the board of
.I IN.dat
as the game's board picture shows it: a PNG picture of 500\(mu500 pixels.
It is never written to a terminal:
.B "\-o \-"
is refused when standard output is one.
)",
     true, RenderCommand},
    {"export", SavedGameInput, "saved game",
     "IN.dat -o OUT.rle [--late]",
     R"(      Writes the board of IN.dat as a Golly pattern (multi-state RLE): blue and pending
      cells as state 1 (A) and red cells as state 2 (B), on a 50 x 50 torus under the rule
      Kelvoran, or with --late under KelvoranLate, the rule once the time limit has run
      out (red also spreads where it is crowded). Golly needs the rule file Kelvoran.rule
      (KelvoranLate.rule with --late) in its rules folder: @RULE_FILES@.
)",
     R"(Writes the board of
.I IN.dat
as a Golly pattern (multi-state RLE): blue and pending cells as state 1 and red cells as
state 2, on a 50\(mu50 torus under the rule Kelvoran, which the installed file
.I @RULES@/Kelvoran.rule
holds.
)",
     false, ExportCommand},
    {"import", "the pattern to read", "pattern that fits the board",
     "IN.rle -o OUT.dat [--settings @SETTINGS@] [--at X,Y]",
     R"(      Places a Golly pattern of at most 50 x 50 cells on an empty board and saves it as
      a match about to start: the counters at 0, and the hand cells of the settings,
      which are those of new when --settings is not given. Two-state patterns (b, o) give
      blue cells; multi-state ones (., A, B) give blue for state 1 and red for state 2.
      The rule that the pattern names is not looked at. The pattern's top-left cell goes
      to column X, row Y (0,0 unless told), and the pattern wraps around the edges of the
      board.
)",
     R"(Places a Golly pattern of at most 50\(mu50 cells on an empty board and saves it as a match
about to start: the counters at 0, and the hand cells of the settings.
Two-state patterns give blue cells; multi-state ones give blue for state 1 and red for
state 2.
The pattern wraps around the edges of the board.
)",
     false, ImportCommand},
    {"rule", {}, {},
     "[--late] [-o OUT.rule]",
     R"(      Prints the rule file Kelvoran.rule for Golly (KelvoranLate.rule with --late), made
      from the game's own rule; -o writes it to OUT.rule instead. Golly opens exported
      boards with it in its rules folder.
)",
     R"(Prints the Golly rule file made from the game's own rule, or writes it with
.BR \-o ;
.I @RULES@
holds both of them, Kelvoran.rule and KelvoranLate.rule.
)",
     false, RuleCommand},
    {"play", {}, {},
     "(--matches N | --challenge CODE) [--settings @SETTINGS@] [--generations G] [--seed S] "
     "[--player @PLAYERS@] [--jobs J] [--json] [-o OUT.kvr]",
     R"(      Plays N matches, each set up as new sets up a match (with the settings of new when
      --settings is not given) and run until red dies out, red fills the board, or G
      generations have been played (10000 unless told). Blue is played @PLAYED_BY@; the
      player is asked before every generation. Prints how many matches ended each way and
      the median and spread of their lengths, as a table or, with --json, as JSON, whose
      seed is a string of digits that --seed takes back. The matches run on J threads
      (every core unless told); for a given seed the result is the same whatever J is, and
      without --seed the seed comes from the clock and is printed. With --challenge CODE in
      the place of --matches, --settings and --seed, plays the one match of a challenge and
      prints the par of its player: "challenge CODE, player P: won at generation G, H hand
      cells spent", lost, or still running after G generations; -o writes that match as a
      replay to OUT.kvr, and the line goes to standard error instead when the replay goes
      to standard output (-o -).
)",
     R"(Plays
.I N
matches, each set up as the game sets up a match, until red dies out, red fills the
board, or a number of generations has been played, with blue played by nobody or by one
of the computer players (see
.BR \-\-player ).
Prints how many matches ended each way and the median and spread of their lengths, as a
table or as JSON.
For a given seed the result is the same whatever the number of threads.
With
.B \-\-challenge
it plays the one match of a challenge instead, and prints the par of its player, the
generation at which it won or lost and the hand cells it spent, the same wherever the
challenge is played; with
.B \-o
it writes that match as a replay too.
)",
     false, PlayCommand},
    {"challenge", "the challenge code to explain", {},
     "[CODE] [--settings @SETTINGS@] [--seed N]",
     R"(      Prints the code of a challenge: the settings (those of new unless --settings says
      others) and the seed that the red sprinkles follow (a new one unless --seed gives
      one), which together decide a match but for the player's presses. A friend who plays
      the code meets the same red. With CODE, prints what the code holds instead: each
      setting by its name, and the seed. Small letters are taken as capitals, and O, I and
      L as 0, 1 and 1; a code with a character mistyped, left out or added, or with two
      neighbours swapped, is refused with what is wrong.
)",
     R"(Prints the code of a challenge, which holds the settings and the seed of the red
sprinkles: a short word of letters and digits, as the game shows it, that a friend can
type or paste to meet the same red.
With
.IR CODE ,
prints each setting the code holds by its name, and the seed.
A code with a character mistyped, left out or added, or with two neighbouring characters
swapped, is refused with what is wrong: its last two characters check the others.
)",
     false, ChallengeCommand},
    {"replay", "the replay to read", "replay",
     "IN.kvr [-o DIR]",
     R"(      Tells the match of a replay (the game's record of a match: its challenge and each
      press, one a line) again through the rules and prints what happened: "challenge
      CODE: won at generation G, H hand cells spent", lost, or still running at its last
      generation. A replay that is no legal match is refused, naming its first line that
      is not: a press the rules refuse, a press after the end, a generation going
      backwards, an end other than the match's, a file cut short or of a later version.
      With -o, once the replay is checked, writes the board of every generation into the
      folder DIR, which must be there, as a PNG picture named by its generation (0000.png
      and on), with the presses made at that generation.
)",
     R"(Tells the match of a replay again through the rules, from its challenge and press by
press, and prints how it ended: won or lost at a generation, or still running at the
replay's last one, and the hand cells spent.
A replay that is no legal match is refused, and the message names its first bad line.
With
.BR \-o ,
writes the board of every generation into a folder as PNG pictures.
)",
     false, ReplayCommand},
});
// clang-format on

} // namespace kelvoran
