// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/OptionTable.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvoran {

struct CliCommand;

// One word of a command's usage, as the parser and the manual page's synopsis read it: the
// input (IN.dat), or an option with the name of its value, which the command must have
// unless it stands in brackets. Options in parentheses and separated by bars are a choice:
// "(--matches N | --challenge CODE)", of which the command must have one, and only one.
struct UsageWord {
    const CliOption* Option = nullptr; // none for the input
    std::string_view Text;             // the input's name, or the option's value's
    bool Optional = false;
    std::size_t Choice = 0; // the choice the option is one of, counted from 1; 0 for none
};

// The words of the command's usage, in their order.
std::vector<UsageWord> UsageWords(const CliCommand& command);

// Whether the command takes the option, and whether it must have it.
std::optional<UsageWord> UsageOf(const CliCommand& command, const CliOption& option);

} // namespace kelvoran
