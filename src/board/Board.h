#pragma once

#include <array>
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
class Board {
public:
    static constexpr std::int32_t BoardWidth = 50;
    static constexpr std::int32_t BoardHeight = 50;
    static constexpr std::int32_t LayerCount = 2;

    // A new board: both layers empty, layer 0 current.
    Board() = default;

    // Back to the state of a new board.
    void Clear();

    CellCode Cell(std::int32_t layer, std::int32_t column, std::int32_t row) const {
        return cells_[Index(layer, column, row)];
    }
    void SetCell(std::int32_t layer, std::int32_t column, std::int32_t row, CellCode code) {
        assert(code >= CellEmpty && code <= CellPending);
        cells_[Index(layer, column, row)] = code;
    }

    std::int32_t CurLayer() const { return curLayer_; }
    std::int32_t OtherLayer() const { return 1 - curLayer_; }
    void SetCurLayer(std::int32_t layer);
    // Makes the other layer the current one.
    void FlipLayer() { curLayer_ = OtherLayer(); }

    // Fills every place of one layer with one code.
    void FillLayer(std::int32_t layer, CellCode code);

    // The eight neighbours of a place, wrapped around both edges, in reading order:
    // the row above from left to right, left, right, the row below from left to right.
    static std::array<Place, 8> Neighbours(std::int32_t column, std::int32_t row);

    friend bool operator==(const Board&, const Board&) = default;

private:
    // Every access is checked: a place outside the board is a fault of the program.
    static std::size_t Index(std::int32_t layer, std::int32_t column, std::int32_t row) {
        assert(layer == 0 || layer == 1);
        assert(column >= 0 && column < BoardWidth);
        assert(row >= 0 && row < BoardHeight);
        return (static_cast<std::size_t>(layer) * BoardHeight + static_cast<std::size_t>(row)) *
                   BoardWidth +
               static_cast<std::size_t>(column);
    }

    std::array<CellCode, LayerCount * BoardWidth * BoardHeight> cells_{};
    std::int32_t curLayer_ = 0;
};

} // namespace kelvoran
