// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/board/RowMasks.h"
#include "core/settings/Numbers.h"

#include <array>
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

PressEffect EffectOfPress(const Board& board, std::int64_t handCells, Place place) {
    const std::int32_t layer = board.CurLayer();
    const CellCode pressed = board.Cell(layer, place.Column, place.Row);
    if (pressed == CellBlue) {
        return PressEffect::OnBlue;
    }
    // Nothing may be placed or taken back within one place of a red cell.
    for (std::int32_t dr = -1; dr <= 1; ++dr) {
        for (std::int32_t dc = -1; dc <= 1; ++dc) {
            const std::int32_t c = Board::WrapColumn(place.Column + dc);
            const std::int32_t r = Board::WrapRow(place.Row + dr);
            if (board.Cell(layer, c, r) == CellRed) {
                return PressEffect::NearRed;
            }
        }
    }
    if (pressed == CellPending) {
        return PressEffect::TakenBack;
    }
    return handCells > 0 ? PressEffect::Placed : PressEffect::NoHandCells;
}

std::array<Board::RowBits, Board::BoardHeight> PlaceableRows(const Board::Layer& layer) {
    // Each red cell and the eight places around it, across the joined edges.
    const RowMask nearRed = Grown(layer.Red);
    std::array<Board::RowBits, Board::BoardHeight> placeable{};
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        const Board::RowBits taken = layer.Blue[row] | layer.Red[row] | layer.Pending[row];
        placeable[row] = ~(nearRed[row] | taken) & Board::RowMask;
    }
    return placeable;
}

PressEffect MatchRules::Press(Place place) {
    const PressEffect effect = EffectOfPress(*board_, counters_->HandCells, place);
    Board& board = *board_;
    if (effect == PressEffect::Placed) {
        board.SetCell(board.CurLayer(), place.Column, place.Row, CellPending);
        counters_->HandCells -= 1;
    } else if (effect == PressEffect::TakenBack) {
        board.SetCell(board.CurLayer(), place.Column, place.Row, CellEmpty);
        counters_->HandCells += 1;
    }
    return effect;
}

void Match::PressOnBoard(float x, float y) {
    // Every press pauses the match, whatever it does to the board.
    SetRunning(false);

    const std::optional<std::int32_t> column = PlaceAt(x, Board::BoardWidth);
    const std::optional<std::int32_t> row = PlaceAt(y, Board::BoardHeight);
    if (!column || !row) {
        return;
    }
    PressPlace({*column, *row});
}

PressEffect Match::PressPlace(Place place) {
    const PressEffect effect = Rules().Press(place);
    switch (effect) {
    case PressEffect::Placed:
        view_.DrawCell(place.Column, place.Row, CellPending);
        break;
    case PressEffect::TakenBack:
        view_.DrawCell(place.Column, place.Row, CellEmpty);
        break;
    case PressEffect::NoHandCells:
        break;
    case PressEffect::OnBlue:
    case PressEffect::NearRed:
        // Refused before the board is looked at again: nothing is shown afresh.
        return effect;
    }
    view_.Refresh();
    return effect;
}

} // namespace kelvoran
