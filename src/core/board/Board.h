// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace kelvoran {

// What one place of the board holds.
enum CellCode : std::int32_t {
    CellEmpty = 0,
    CellBlue = 1,   // a living cell of the player
    CellRed = 2,    // a living cell of the computer
    CellPending = 3 // placed by the player since the last step; turns blue at the next one
};

// A place on the board: column 0 at the left, row 0 at the top.
struct Place {
    std::int32_t Column;
    std::int32_t Row;
    friend bool operator==(const Place&, const Place&) = default;
};

// The 50 x 50 playing field, whose opposite edges are joined (a torus). It is kept in two
// layers: the current one holds the generation in play, the other is where the next
// generation is written before the two change roles.
//
// Each row of a layer is kept as three 64-bit words, one bit a column (column 0 the lowest
// bit): the blue, the red and the pending places. The generation rule works on whole rows
// at once, and the census and the drawing read the words directly.
class Board {
public:
    static constexpr std::int32_t BoardWidth = 50;
    static constexpr std::int32_t BoardHeight = 50;
    static constexpr std::int32_t LayerCount = 2;

    using RowBits = std::uint64_t;
    static constexpr RowBits RowMask = (RowBits{1} << BoardWidth) - 1;

    // One layer: for each row, which columns hold each code. The three words of a row never
    // share a bit, and no bit beyond column 49 is ever set.
    struct Layer {
        std::array<RowBits, BoardHeight> Blue{};
        std::array<RowBits, BoardHeight> Red{};
        std::array<RowBits, BoardHeight> Pending{};
        friend bool operator==(const Layer&, const Layer&) = default;
    };

    // A new board: both layers empty, layer 0 current.
    Board() = default;

    // Back to the state of a new board.
    void Clear();

    CellCode Cell(std::int32_t layer, std::int32_t column, std::int32_t row) const {
        const Layer& bits = Bits(layer);
        const RowBits bit = Bit(column, row);
        if ((bits.Blue[static_cast<std::size_t>(row)] & bit) != 0) {
            return CellBlue;
        }
        if ((bits.Red[static_cast<std::size_t>(row)] & bit) != 0) {
            return CellRed;
        }
        if ((bits.Pending[static_cast<std::size_t>(row)] & bit) != 0) {
            return CellPending;
        }
        return CellEmpty;
    }

    void SetCell(std::int32_t layer, std::int32_t column, std::int32_t row, CellCode code) {
        assert(code >= CellEmpty && code <= CellPending);
        Layer& bits = Bits(layer);
        const RowBits bit = Bit(column, row);
        const auto r = static_cast<std::size_t>(row);
        bits.Blue[r] = (bits.Blue[r] & ~bit) | (code == CellBlue ? bit : 0);
        bits.Red[r] = (bits.Red[r] & ~bit) | (code == CellRed ? bit : 0);
        bits.Pending[r] = (bits.Pending[r] & ~bit) | (code == CellPending ? bit : 0);
    }

    // Whether both layers hold nothing but the four codes: the three words of a row never
    // share a bit, no bit beyond the last column is set, and CurLayer names a layer.
    bool HoldsOnlyCellCodes() const;

    // How many places of a layer hold a code.
    std::int32_t Count(std::int32_t layer, CellCode code) const;

    const Layer& Bits(std::int32_t layer) const {
        assert(layer == 0 || layer == 1);
        return layers_[static_cast<std::size_t>(layer)];
    }
    Layer& Bits(std::int32_t layer) {
        assert(layer == 0 || layer == 1);
        return layers_[static_cast<std::size_t>(layer)];
    }

    std::int32_t CurLayer() const { return curLayer_; }
    std::int32_t OtherLayer() const { return 1 - curLayer_; }
    void SetCurLayer(std::int32_t layer);
    // Makes the other layer the current one.
    void FlipLayer() { curLayer_ = OtherLayer(); }

    // Fills every place of one layer with one code.
    void FillLayer(std::int32_t layer, CellCode code);

    // A column or row any distance off the board, brought back onto it across the joined
    // edges: -1 is the last column, BoardWidth the first.
    static std::int32_t WrapColumn(std::int64_t column) { return Wrapped(column, BoardWidth); }
    static std::int32_t WrapRow(std::int64_t row) { return Wrapped(row, BoardHeight); }

    // The eight neighbours of a place, wrapped around both edges, in reading order:
    // the row above from left to right, left, right, the row below from left to right.
    static std::array<Place, 8> Neighbours(std::int32_t column, std::int32_t row);

    friend bool operator==(const Board&, const Board&) = default;

private:
    static std::int32_t Wrapped(std::int64_t index, std::int32_t size) {
        return static_cast<std::int32_t>((index % size + size) % size);
    }

    // Every access is checked: a place outside the board is a fault of the program.
    static RowBits Bit(std::int32_t column, std::int32_t row) {
        assert(column >= 0 && column < BoardWidth);
        assert(row >= 0 && row < BoardHeight);
        (void)row;
        return RowBits{1} << column;
    }

    std::array<Layer, LayerCount> layers_{};
    std::int32_t curLayer_ = 0;
};

} // namespace kelvoran
