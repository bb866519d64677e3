// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savegame/WholeFile.h"

#include <istream>
#include <ostream>
#include <span>
#include <string>

// kelvoran-cli: the game without a window. It sets up matches, runs their steps and draws
// their boards, reading and writing the same saved games as the game itself, and trades
// boards with Golly:
//
//     kelvoran-cli COMMAND [INPUT] [OPTIONS]
//     kelvoran-cli [COMMAND] --help | --version
//
// Its commands, what each takes and what it does, are the rows of CommandTable.h; their
// options are the rows of OptionTable.h. `kelvoran-cli --help` prints them all. A file
// named - is standard input or standard output.

namespace kelvoran {

inline constexpr int ExitDone = 0;
inline constexpr int ExitFileProblem = 1; // a file could not be read, is no saved game or
                                          // pattern, or could not be written, standard
                                          // output included; one line on err says which
inline constexpr int ExitUsage = 2;       // the command line is wrong

// Runs one command line, without the program's name. An input named - is read from in, an
// output named - and the results go to out, problems to err; outIsTerminal says that out is
// a terminal, which takes no picture. A file written is written whole or not at all; a
// failure to write to out is a failure of the command.
int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, FileSystem& files = SystemFiles(), bool outIsTerminal = false);

} // namespace kelvoran
