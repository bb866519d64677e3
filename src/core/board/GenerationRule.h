// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

namespace kelvoran {

// The next code of one place, from its own code after promotion (empty, blue or red), the
// number of its blue and red neighbours, and whether the match's time limit has run out.
CellCode NextCellCode(CellCode cell, std::int32_t blue, std::int32_t red, bool late);

// Computes the next generation from the current layer into the other one:
//   1. every pending cell of the current layer turns blue, in place;
//   2. the other layer is cleared;
//   3. each place of the other layer gets its next code, read from the current layer alone.
// The current layer is not switched; the step cycle does that once it has drawn the result.
void NextGeneration(Board& board, bool late);

} // namespace kelvoran
