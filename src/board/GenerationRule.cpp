#include "board/GenerationRule.h"

#include <cassert>

namespace kelvoran {

// Each colour lives by Conway's rule on its own; a single enemy neighbour spoils survival,
// three enemy neighbours convert a cell, and blue is decided last, so it wins where both
// colours would act. Once the time limit has run out, red also spreads where it is crowded.
// The writes run in this order and the last one stands.
CellCode NextCellCode(CellCode cell, std::int32_t blue, std::int32_t red, bool late) {
    assert(cell == CellEmpty || cell == CellBlue || cell == CellRed);
    assert(blue >= 0 && red >= 0 && blue + red <= 8);

    CellCode next = CellEmpty;
    if (late && red >= 5) {
        next = CellRed;
    }
    if (red == 3) {
        next = (cell == CellRed && blue >= 1) ? CellEmpty : CellRed;
    } else if (red == 2 && blue == 0) {
        next = cell;
    }
    if (blue == 3) {
        next = (cell == CellBlue && red >= 1) ? CellEmpty : CellBlue;
    } else if (blue == 2 && red == 0) {
        next = cell;
    }
    return next;
}

namespace {

using Bits = Board::RowBits;
constexpr Bits Mask = Board::RowMask;
constexpr std::int32_t Width = Board::BoardWidth;
constexpr std::int32_t Height = Board::BoardHeight;

// A row moved so that each column holds what its left neighbour holds; the board wraps, so
// column 0 gets column 49.
Bits FromLeft(Bits row) {
    return ((row << 1) | (row >> (Width - 1))) & Mask;
}

// The same for the right neighbour; column 49 gets column 0.
Bits FromRight(Bits row) {
    return (row >> 1) | ((row & 1) << (Width - 1));
}

// A number from 0 to 3 for every column of a row at once, one word a binary digit.
struct TwoDigits {
    Bits Low;
    Bits High;
};

// How many of a column and its left and right neighbours are set.
TwoDigits ThreeAcross(Bits row) {
    const Bits left = FromLeft(row);
    const Bits right = FromRight(row);
    return {left ^ row ^ right, (left & row) | (right & (left ^ row))};
}

// How many of a column's left and right neighbours are set.
TwoDigits TwoBeside(Bits row) {
    const Bits left = FromLeft(row);
    const Bits right = FromRight(row);
    return {left ^ right, left & right};
}

// A neighbour count from 0 to 8 for every column of a row, and the questions the rule asks.
struct NeighbourCount {
    Bits Digit0;
    Bits Digit1;
    Bits Digit2;
    Bits Digit3;

    Bits None() const { return ~(Digit0 | Digit1 | Digit2 | Digit3) & Mask; }
    Bits AtLeastOne() const { return Digit0 | Digit1 | Digit2 | Digit3; }
    Bits Two() const { return ~Digit0 & Digit1 & ~Digit2 & ~Digit3 & Mask; }
    Bits Three() const { return Digit0 & Digit1 & ~Digit2 & ~Digit3; }
    Bits AtLeastFive() const { return Digit3 | (Digit2 & (Digit0 | Digit1)); }
};

// The eight neighbours of each place: three in the row above, three in the row below and
// two beside it. A sum of three numbers of two digits, added digit by digit.
NeighbourCount Add(TwoDigits above, TwoDigits below, TwoDigits beside) {
    const Bits s0 = above.Low ^ below.Low;
    const Bits c0 = above.Low & below.Low;
    const Bits s1 = above.High ^ below.High ^ c0;
    const Bits s2 = (above.High & below.High) | (c0 & (above.High ^ below.High));

    const Bits t0 = s0 ^ beside.Low;
    const Bits d0 = s0 & beside.Low;
    const Bits t1 = s1 ^ beside.High ^ d0;
    const Bits d1 = (s1 & beside.High) | (d0 & (s1 ^ beside.High));
    return {t0, t1, s2 ^ d1, s2 & d1};
}

} // namespace

// The whole board a row at a time: each word holds one row of one colour, and the rule of
// NextCellCode is written as formulas on whole rows, in the same order of writes.
void NextGeneration(Board& board, bool late) {
    Board::Layer& current = board.Bits(board.CurLayer());
    Board::Layer& next = board.Bits(board.OtherLayer());

    for (std::size_t row = 0; row < Height; ++row) {
        current.Blue[row] |= current.Pending[row];
        current.Pending[row] = 0;
    }

    // Each row's sums across, once, for the rows above and below it to share.
    std::array<TwoDigits, Height> blueAcross;
    std::array<TwoDigits, Height> redAcross;
    for (std::size_t row = 0; row < Height; ++row) {
        blueAcross[row] = ThreeAcross(current.Blue[row]);
        redAcross[row] = ThreeAcross(current.Red[row]);
    }

    const Bits lateMask = late ? Mask : 0;
    for (std::size_t row = 0; row < Height; ++row) {
        const std::size_t up = row == 0 ? Height - 1 : row - 1;
        const std::size_t down = row == Height - 1 ? 0 : row + 1;
        const Bits blueCell = current.Blue[row];
        const Bits redCell = current.Red[row];
        const NeighbourCount blue = Add(blueAcross[up], blueAcross[down], TwoBeside(blueCell));
        const NeighbourCount red = Add(redAcross[up], redAcross[down], TwoBeside(redCell));

        // Late: red spreads where it is crowded.
        Bits nextRed = lateMask & red.AtLeastFive();
        Bits nextBlue = 0;

        // Red with three red neighbours; a red cell that also touches blue dies. Two red
        // neighbours and no blue keep the place as it is.
        const Bits redThree = red.Three();
        const Bits redKeeps = red.Two() & blue.None();
        nextRed = (redThree & ~(redCell & blue.AtLeastOne())) | (redKeeps & redCell) |
                  (~(redThree | redKeeps) & nextRed);
        nextBlue = redKeeps & blueCell;

        // Blue is decided last and wins where both would act.
        const Bits blueThree = blue.Three();
        const Bits blueKeeps = blue.Two() & red.None();
        nextRed = (blueKeeps & redCell) | (~(blueThree | blueKeeps) & nextRed);
        nextBlue = (blueThree & ~(blueCell & red.AtLeastOne())) | (blueKeeps & blueCell) |
                   (~(blueThree | blueKeeps) & nextBlue);

        next.Blue[row] = nextBlue & Mask;
        next.Red[row] = nextRed & Mask;
        next.Pending[row] = 0;
    }
}

} // namespace kelvoran
