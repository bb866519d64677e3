// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

#include <string>

// What `kelvoran-cli --help` and `kelvoran-cli COMMAND --help` print. The manual page says
// the same at more length; the build checks that both name the same commands and options.

namespace kelvoran {

// Every command with its options, the meaning of -, and the exit statuses.
std::string CliHelp();

// One command: its usage, what it does, the meaning of - and the exit statuses.
std::string CommandHelp(Command command);

} // namespace kelvoran
