// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Match.h"

#include "settings/Numbers.h"

#include <optional>

namespace kelvoran {

namespace {

// The column or row under a pointer position: rounded to a whole pixel, halves to even, then
// divided by the tile size. No value when that falls off the board, as it can for a position
// within half a pixel of its far edge.
std::optional<std::int32_t> PlaceAt(float position, std::int32_t places) {
    const std::optional<std::int32_t> pixel = RoundToInt32(position);
    if (!pixel) {
        return std::nullopt;
    }
    const std::int32_t place = *pixel / 10;
    if (place < 0 || place >= places) {
        return std::nullopt;
    }
    return place;
}

} // namespace

void Match::PressOnBoard(float x, float y) {
    // Every press pauses the match, whatever it does to the board.
    SetRunning(false);

    const std::optional<std::int32_t> column = PlaceAt(x, Board::BoardWidth);
    const std::optional<std::int32_t> row = PlaceAt(y, Board::BoardHeight);
    if (!column || !row) {
        return;
    }

    Board& board = state_.Board;
    const std::int32_t layer = board.CurLayer();
    const CellCode pressed = board.Cell(layer, *column, *row);
    if (pressed == CellBlue) {
        return;
    }
    // Nothing may be placed or taken back within one place of a red cell.
    for (std::int32_t dr = -1; dr <= 1; ++dr) {
        for (std::int32_t dc = -1; dc <= 1; ++dc) {
            const std::int32_t c = Board::WrapColumn(*column + dc);
            const std::int32_t r = Board::WrapRow(*row + dr);
            if (board.Cell(layer, c, r) == CellRed) {
                return;
            }
        }
    }

    if (pressed == CellEmpty) {
        if (counters_.HandCells > 0) {
            board.SetCell(layer, *column, *row, CellPending);
            view_.DrawCell(*column, *row, CellPending);
            counters_.HandCells -= 1;
        }
    } else if (pressed == CellPending) {
        board.SetCell(layer, *column, *row, CellEmpty);
        view_.DrawCell(*column, *row, CellEmpty);
        counters_.HandCells += 1;
    }
    view_.Refresh();
}

} // namespace kelvoran
