// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// Sets of places as one word a row, as the board keeps its layers, for rules and players that
// look at whole regions of the board at once.

namespace kelvoran {

using RowMask = std::array<Board::RowBits, Board::BoardHeight>;

// Each row turned so that column c holds what column c + by held, across the joined edges.
inline Board::RowBits TurnedRight(Board::RowBits row, std::int32_t by) {
    constexpr std::int32_t Width = Board::BoardWidth;
    by %= Width;
    if (by == 0) {
        return row;
    }
    return ((row >> by) | (row << (Width - by))) & Board::RowMask;
}

// The places p such that p + (columns, rows) is in the set, across the joined edges.
inline RowMask ShiftedBack(const RowMask& set, std::int32_t columns, std::int32_t rows) {
    RowMask shifted{};
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        const std::size_t from = (row + static_cast<std::size_t>(rows)) % Board::BoardHeight;
        shifted[row] = TurnedRight(set[from], columns);
    }
    return shifted;
}

// The set and every place next to one of its places, diagonals included.
inline RowMask Grown(const RowMask& set) {
    constexpr std::size_t Height = Board::BoardHeight;
    RowMask beside{};
    for (std::size_t row = 0; row < Height; ++row) {
        beside[row] =
            set[row] | TurnedRight(set[row], 1) | TurnedRight(set[row], Board::BoardWidth - 1);
    }
    RowMask grown{};
    for (std::size_t row = 0; row < Height; ++row) {
        grown[row] = beside[(row + Height - 1) % Height] | beside[row] | beside[(row + 1) % Height];
    }
    return grown;
}

// Calls visit(column, row) for every place of the set, row by row, left to right.
template <typename Visit>
void ForEachPlace(const RowMask& set, Visit visit) {
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        for (Board::RowBits bits = set[row]; bits != 0; bits &= bits - 1) {
            visit(static_cast<std::int32_t>(std::countr_zero(bits)),
                  static_cast<std::int32_t>(row));
        }
    }
}

} // namespace kelvoran
