// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board/Board.h"

#include "core/board/RowLoops.h"

#include <cassert>

namespace kelvoran {

namespace {

// How many bits are set in the rows of a layer, rowOf(row) giving each row's word. Counting
// the bits of a word is one instruction only where the build may count on it, which
// Debian's x86-64 does not, and a library call for every word costs more than the
// generation itself. So the rows are added up word-wide instead: the bits of each row in
// pairs, fours and bytes, then its bytes in 16-bit lanes (at most 16 a row, 800 in all),
// which a multiplication sums in its top lane at the end.
template <typename RowOf>
std::int32_t SetBits(RowOf rowOf) {
    constexpr Board::RowBits Pairs = 0x5555555555555555;
    constexpr Board::RowBits Fours = 0x3333333333333333;
    constexpr Board::RowBits Bytes = 0x0f0f0f0f0f0f0f0f;
    constexpr Board::RowBits Lanes = 0x00ff00ff00ff00ff;
    constexpr Board::RowBits EachLane = 0x0001000100010001;
    Board::RowBits lanes = 0;
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        Board::RowBits bits = rowOf(row);
        bits -= (bits >> 1) & Pairs;
        bits = (bits & Fours) + ((bits >> 2) & Fours);
        bits = (bits + (bits >> 4)) & Bytes;
        lanes += (bits & Lanes) + ((bits >> 8) & Lanes);
    }
    return static_cast<std::int32_t>((lanes * EachLane) >> 48);
}

// The places of a layer that hold a code.
KELVORAN_ROW_LOOPS std::int32_t CountIn(const Board::Layer& bits, CellCode code) {
    switch (code) {
    case CellBlue:
        return SetBits([&](std::size_t row) { return bits.Blue[row]; });
    case CellRed:
        return SetBits([&](std::size_t row) { return bits.Red[row]; });
    case CellPending:
        return SetBits([&](std::size_t row) { return bits.Pending[row]; });
    case CellEmpty:
        return Board::BoardWidth * Board::BoardHeight - SetBits([&](std::size_t row) {
                   return bits.Blue[row] | bits.Red[row] | bits.Pending[row];
               });
    }
    assert(false && "an unknown cell code");
    return 0;
}

} // namespace

void Board::Clear() {
    *this = Board{};
}

bool Board::HoldsOnlyCellCodes() const {
    for (const Layer& bits : layers_) {
        for (std::size_t r = 0; r < BoardHeight; ++r) {
            const RowBits all = bits.Blue[r] | bits.Red[r] | bits.Pending[r];
            if ((bits.Blue[r] & bits.Red[r]) != 0 || (bits.Blue[r] & bits.Pending[r]) != 0 ||
                (bits.Red[r] & bits.Pending[r]) != 0 || (all & ~RowMask) != 0) {
                return false;
            }
        }
    }
    return curLayer_ == 0 || curLayer_ == 1;
}

void Board::SetCurLayer(std::int32_t layer) {
    assert(layer == 0 || layer == 1);
    curLayer_ = layer;
}

void Board::FillLayer(std::int32_t layer, CellCode code) {
    assert(code >= CellEmpty && code <= CellPending);
    Layer& bits = Bits(layer);
    bits.Blue.fill(code == CellBlue ? RowMask : 0);
    bits.Red.fill(code == CellRed ? RowMask : 0);
    bits.Pending.fill(code == CellPending ? RowMask : 0);
}

std::int32_t Board::Count(std::int32_t layer, CellCode code) const {
    return CountIn(Bits(layer), code);
}

std::array<Place, 8> Board::Neighbours(std::int32_t column, std::int32_t row) {
    assert(column >= 0 && column < BoardWidth);
    assert(row >= 0 && row < BoardHeight);
    const std::int32_t left = WrapColumn(column - 1);
    const std::int32_t right = WrapColumn(column + 1);
    const std::int32_t up = WrapRow(row - 1);
    const std::int32_t down = WrapRow(row + 1);
    return {{{left, up},
             {column, up},
             {right, up},
             {left, row},
             {right, row},
             {left, down},
             {column, down},
             {right, down}}};
}

} // namespace kelvoran
