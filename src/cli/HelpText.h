// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

#include <string>

// What `kelvoran-cli --help` and `kelvoran-cli COMMAND --help` print, from the commands'
// table. The manual page says the same at more length, from the same table.

namespace kelvoran {

// Every command with its options, the meaning of -, and the exit statuses.
std::string CliHelp();

// One command: its usage, what it does, the meaning of - and the exit statuses.
std::string CommandHelp(const CliCommand& command);

} // namespace kelvoran
