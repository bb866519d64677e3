// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/settings/Numbers.h"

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

bool MatchRules::SpawnRed(RandomSource& random) {
    if (*redSeeded_ && !features_->RedGainOn) {
        return false;
    }
    const std::int32_t level = *redSeeded_ ? settings_->RedGainLevel : settings_->RedInitialLevel;
    const std::int32_t placements = SprinklePlacements(level);

    random.Reseed();
    Board& board = *board_;
    const std::int32_t layer = board.CurLayer();
    for (std::int32_t i = 0; i < placements; ++i) {
        // The column is drawn first, then the row. Whatever the place held becomes red.
        const auto column =
            static_cast<std::int32_t>(std::floor(random.NextUnit() * Board::BoardWidth));
        const auto row =
            static_cast<std::int32_t>(std::floor(random.NextUnit() * Board::BoardHeight));
        board.SetCell(layer, column, row, CellRed);
    }
    CountCells();
    const bool reinforcement = *redSeeded_;
    *redSeeded_ = true;
    return reinforcement;
}

void MatchRules::CountCells() {
    // Pending cells are not counted: they turn blue only at the next step.
    const Board& board = *board_;
    counters_->BlueCount = board.Count(board.CurLayer(), CellBlue);
    counters_->RedCount = board.Count(board.CurLayer(), CellRed);
}

void Match::SpawnRed() {
    Rules().SpawnRed(random_);
}

void Match::CountCells() {
    Rules().CountCells();
}

} // namespace kelvoran
