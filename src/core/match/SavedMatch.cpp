// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

namespace kelvoran {

void Match::LoadSavedGame(const SavedGame& game) {
    Board& board = state_.Board;
    const std::int32_t layer = board.CurLayer();
    counters_.BlueCount = 0;
    counters_.RedCount = 0;
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            const std::optional<CellCode> code = CodeOfDigit(game.Digit(column, row));
            if (!code) {
                continue;
            }
            board.SetCell(layer, column, row, *code);
            view_.DrawCell(column, row, *code);
            counters_.BlueCount += *code == CellBlue ? 1 : 0;
            counters_.RedCount += *code == CellRed ? 1 : 0;
        }
    }

    state_.MatchSettings = game.Settings;
    // The labels of the features follow the settings just loaded; the clocks and the hand
    // cells then take the numbers the game was saved with.
    ResetCounters();
    counters_.Generation = game.Counters.Generation;
    counters_.HandCells = game.Counters.HandCells;
    counters_.CellGainClock = game.Counters.CellGainClock;
    counters_.RedGainClock = game.Counters.RedGainClock;
    history_.Start(counters_.Generation, counters_.BlueCount, counters_.RedCount);
    view_.Refresh();
}

SavedCounters Match::CountersToSave() const {
    return {counters_.Generation, counters_.HandCells, counters_.CellGainClock,
            counters_.RedGainClock};
}

} // namespace kelvoran
