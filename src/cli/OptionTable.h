// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

#include <span>
#include <string_view>

namespace kelvoran {

// One option of kelvoran-cli, everything about it: how the parser takes it, what a problem
// with it says, and its part of the manual page. Which commands take it, and which must have
// it, their usages in CommandTable.h say. A new option is a row here, its value in
// CliRequest, and its word in the usages of the commands that take it.
struct CliOption {
    std::string_view Name; // "-o", "--seed"
    // The value's name, as the manual page's heading of the option gives it; empty for a
    // flag, which takes no value.
    std::string_view ValueName;
    // What the value must be, said when it is not ("--seed needs ..."), and what it is, said
    // when a command that must have the option is given none ("-o and ... are missing").
    std::string_view Expected;
    std::string_view Missing;
    // Puts the value into the request, or answers false when it is no such value. A flag is
    // given the empty value.
    bool (*Take)(std::string_view value, CliRequest& request);
    // Its part of the manual page, after the heading: roff, with the marks of TableTexts.h and
    // @FOR@, which stands for "For" and the commands that take it.
    std::string_view Manual;

    bool IsFlag() const { return ValueName.empty(); }
};

// Every option, in the order the manual page lists them and the parser checks them.
std::span<const CliOption> OptionTable();

// The option of that name; every name a usage gives is one of them.
const CliOption& OptionNamed(std::string_view name);

} // namespace kelvoran
