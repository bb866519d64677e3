// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CommandLine.h"

#include <span>
#include <string_view>

namespace kelvoran {

// What became of an option's value: put into the request, refused as no such value, or
// refused as a number larger than the option takes.
enum class ValueCheck { Taken, Refused, TooLarge };

// One option of kelvoran-cli, everything about it: how the parser takes it, what a problem
// with it says, and its part of the manual page. Which commands take it, and which must have
// it, their usages in CommandTable.h say. A new option is a row here, its value in
// CliRequest, and its word in the usages of the commands that take it.
struct CliOption {
    std::string_view Name; // "-o", "--seed"
    // The value's name, as the manual page's heading of the option gives it; empty for a
    // flag, which takes no value.
    std::string_view ValueName;
    // What the value must be, said when it is not ("--seed needs ..."); for a number with a
    // limit, what the limit is, said when a larger one is given ("-n 99... is too large:
    // ..."); and what the option's value is, said when a command that must have the option is
    // given none ("-o OUT.dat, the file to write, is missing").
    std::string_view Expected;
    std::string_view Largest;
    std::string_view Missing;
    // A value for the help's example of how values are given (--seed=7, -n5); empty where
    // the usage's name of the value serves (-oOUT.png), or for an option no example shows.
    std::string_view Example;
    // Puts the value into the request, or says why it is none the option takes. A flag is
    // given the empty value.
    ValueCheck (*Take)(std::string_view value, CliRequest& request);
    // Its part of the manual page, after the heading: roff, with the marks of TableTexts.h and
    // @FOR@, which stands for "For" and the commands that take it.
    std::string_view Manual;
    // The options it takes the place of, which are never given with it, by their names
    // between blanks; and why, as the message says it after the option and its value
    // ("--challenge CODE holds the settings and the seed: --seed is not taken with it").
    std::string_view Excludes;
    std::string_view Because;

    bool IsFlag() const { return ValueName.empty(); }
    bool TakesThePlaceOf(const CliOption& other) const;
};

// Every option, in the order the manual page lists them and the parser checks them.
std::span<const CliOption> OptionTable();

// The option of that name; every name a usage gives is one of them.
const CliOption& OptionNamed(std::string_view name);

} // namespace kelvoran
