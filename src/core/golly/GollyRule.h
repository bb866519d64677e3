// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The game's rule as a Golly rule table, so that Golly can run a board of the game: state 0
// is an empty place, 1 a blue cell and 2 a red cell. Golly has no pending cells; the game
// turns them blue before the rule looks at the board, so they go to Golly as blue cells.

namespace kelvoran {

// The name of the rule in a pattern's header and of its file, Kelvoran.rule; late: the rule
// once the match's time limit has run out, KelvoranLate.rule.
std::string_view GollyRuleName(bool late);

// The whole rule file, made from NextCellCode place by place: one transition for each own
// code and each number of blue and red neighbours that the rule changes. Golly leaves a cell
// that no transition matches as it is, which is what the rule does with all the others.
std::string GollyRuleTable(bool late);

} // namespace kelvoran
