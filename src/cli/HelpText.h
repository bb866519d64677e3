// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

#include <cstddef>
#include <optional>
#include <string>

// What `kelvoran-cli --help`, `kelvoran-cli COMMAND --help` and `kelvoran-cli --version`
// print, from the commands' and the options' tables. The manual page says the same at more
// length, from the same tables.
//
// The rule tables for Golly are named where they are: a help text's @RULE_FILES@ says that
// `kelvoran-cli rule` makes them, and names the folder they are installed in only when they
// are there, as they are not for a program that was built and not installed.

namespace kelvoran {

// The widest line of the help, in columns, once everything is put in.
inline constexpr std::size_t HelpWidth = 80;

// The folder the rule tables are installed in, when they are there.
std::optional<std::string> InstalledRuleFolder();

// Every command with its options, the meaning of -, the exit statuses and how files are
// read and written.
std::string CliHelp(const std::optional<std::string>& ruleFolder = InstalledRuleFolder());

// One command: its usage, what it does, and of the rest only what concerns it.
std::string CommandHelp(const CliCommand& command,
                        const std::optional<std::string>& ruleFolder = InstalledRuleFolder());

// The program and its version, who holds its copyright and under which licence, as GNU
// programs say them.
std::string VersionText();

} // namespace kelvoran
