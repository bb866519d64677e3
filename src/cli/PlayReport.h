// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/BulkPlay.h"

#include <string>

namespace kelvoran {

// What `kelvoran-cli play` prints: a small table for people, or JSON for scripts. Neither
// says how many threads ran, so the same run prints the same text whatever it ran on. The
// JSON's seed is a string of digits: most readers of JSON (JavaScript, jq) take every number
// as a double, which keeps 53 bits, and a seed read back from a number would be another.
std::string PlayTable(const BulkPlayRequest& request, const BulkPlayResult& result);
std::string PlayJson(const BulkPlayRequest& request, const BulkPlayResult& result);

} // namespace kelvoran
