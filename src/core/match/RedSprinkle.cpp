// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Match.h"

#include "settings/Numbers.h"

#include <cassert>
#include <cmath>

namespace kelvoran {

std::int32_t SprinklePlacements(std::int32_t level) {
    const std::int32_t divisor = LevelDivisors[static_cast<std::size_t>(NearestLevel(level))];
    const std::int32_t places = Board::BoardWidth * Board::BoardHeight;
    const std::optional<std::int32_t> amount =
        RoundToInt32(static_cast<double>(places) / static_cast<double>(divisor));
    assert(amount.has_value());
    // The amount counts from 0 up to and including itself.
    return *amount + 1;
}

void Match::SpawnRed() {
    if (state_.RedSeeded && !features_.RedGainOn) {
        return;
    }
    const MatchSettings& settings = state_.MatchSettings;
    const std::int32_t level = state_.RedSeeded ? settings.RedGainLevel : settings.RedInitialLevel;
    const std::int32_t placements = SprinklePlacements(level);

    random_.Reseed();
    Board& board = state_.Board;
    const std::int32_t layer = board.CurLayer();
    for (std::int32_t i = 0; i < placements; ++i) {
        // The column is drawn first, then the row. Whatever the place held becomes red.
        const auto column =
            static_cast<std::int32_t>(std::floor(random_.NextUnit() * Board::BoardWidth));
        const auto row =
            static_cast<std::int32_t>(std::floor(random_.NextUnit() * Board::BoardHeight));
        board.SetCell(layer, column, row, CellRed);
    }
    CountCells();
    reinforcedInStep_ = state_.RedSeeded;
    state_.RedSeeded = true;
}

void Match::CountCells() {
    // Pending cells are not counted: they turn blue only at the next step.
    const Board& board = state_.Board;
    counters_.BlueCount = board.Count(board.CurLayer(), CellBlue);
    counters_.RedCount = board.Count(board.CurLayer(), CellRed);
}

} // namespace kelvoran
