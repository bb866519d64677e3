// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What a message of kelvoran-cli shows of the bytes it was given: each message is one line on
// standard error, and nothing a file or a command line holds may break that line in two,
// move the cursor or colour the terminal.

namespace kelvoran {

// A text from a file, fit for one line: quoted, other bytes than printable ASCII written as
// \xNN, and cut short when long.
std::string Quoted(std::string_view text);

// A file name or a word of the command line, as it is but for the bytes a terminal would
// act on: control characters (C0, DEL and C1), the line and paragraph separators, bytes that
// are no UTF-8, and the backslash itself are written as \xNN. Printable text in any script
// stays readable: "セーブ.dat" is shown as it is.
std::string Escaped(std::string_view text);

} // namespace kelvoran
