// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvoran {

// The manual page of kelvoran-cli, from a page written in roff that holds the mark lines
//
//     .\" -- synopsis --      each command's synopsis, from its usage
//     .\" -- commands --      each command's part of the page
//     .\" -- options --       each option's part of the page
//
// once each, in that order: the build puts the tables of the commands and the options in
// there, so that the page names exactly the commands and the options the program takes.
// Every other line of the page stays as it is. Nothing when a mark is missing.
std::optional<std::string> ManualPage(std::string_view page);

} // namespace kelvoran
