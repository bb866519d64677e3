// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board/GenerationRule.h"

#include "core/board/RowLoops.h"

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
constexpr std::size_t Height = Board::BoardHeight;

// A row moved so that each column holds what its left neighbour holds; the board wraps, so
// column 0 gets column 49. Bits above column 49 may be left set: every later step works on
// each column alone, and only the result is cut down to the board.
Bits FromLeft(Bits row) {
    return (row << 1) | (row >> (Width - 1));
}

// The same for the right neighbour; column 49 gets column 0.
Bits FromRight(Bits row) {
    return (row >> 1) | (row << (Width - 1));
}

// For each row of one colour, its cells, how many of the three places across each column are
// set (the column and its left and right neighbours), and how many of the two beside it:
// numbers from 0 to 3, one word a binary digit. The sums across are kept one row further at
// either end, the last row before the first and the first after the last, so that the rows
// above and below any row are its plain neighbours here.
struct RowSums {
    std::array<Bits, Height> Cells;
    std::array<Bits, Height + 2> AcrossLow;
    std::array<Bits, Height + 2> AcrossHigh;
    std::array<Bits, Height> BesideLow;
    std::array<Bits, Height> BesideHigh;

    void Add(std::size_t row, Bits cells) {
        const Bits left = FromLeft(cells);
        const Bits right = FromRight(cells);
        Cells[row] = cells;
        BesideLow[row] = left ^ right;
        BesideHigh[row] = left & right;
        AcrossLow[row + 1] = BesideLow[row] ^ cells;
        AcrossHigh[row + 1] = BesideHigh[row] | (BesideLow[row] & cells);
    }

    // Once every row is in.
    void Wrap() {
        AcrossLow[0] = AcrossLow[Height];
        AcrossHigh[0] = AcrossHigh[Height];
        AcrossLow[Height + 1] = AcrossLow[1];
        AcrossHigh[Height + 1] = AcrossHigh[1];
    }
};

// The eight neighbours of each place of a row, from 0 to 8 in four binary digits: three in
// the row above, three in the row below and two beside, added digit by digit. Then the
// questions the rule asks of the number; as it is never above 8, Digit3 is set only alone.
struct NeighbourCount {
    Bits Digit0;
    Bits Digit1;
    Bits Digit2;
    Bits Digit3;

    NeighbourCount(const RowSums& sums, std::size_t row) {
        const Bits upLow = sums.AcrossLow[row];
        const Bits upHigh = sums.AcrossHigh[row];
        const Bits downLow = sums.AcrossLow[row + 2];
        const Bits downHigh = sums.AcrossHigh[row + 2];
        const Bits s0 = upLow ^ downLow;
        const Bits c0 = upLow & downLow;
        const Bits highs = upHigh ^ downHigh;
        const Bits s1 = highs ^ c0;
        const Bits s2 = (upHigh & downHigh) | (c0 & highs);

        const Bits besideLow = sums.BesideLow[row];
        const Bits besideHigh = sums.BesideHigh[row];
        const Bits d0 = s0 & besideLow;
        const Bits ones = s1 ^ besideHigh;
        const Bits d1 = (s1 & besideHigh) | (d0 & ones);
        Digit0 = s0 ^ besideLow;
        Digit1 = ones ^ d0;
        Digit2 = s2 ^ d1;
        Digit3 = s2 & d1;
    }

    Bits AtLeastOne() const { return Digit0 | Digit1 | Digit2 | Digit3; }
    Bits Two() const { return Digit1 & ~(Digit0 | Digit2); }
    Bits Three() const { return Digit0 & Digit1 & ~Digit2; }
    Bits AtLeastFive() const { return Digit3 | (Digit2 & (Digit0 | Digit1)); }
};

} // namespace

// The whole board a row at a time: each word holds one row of one colour, and the rule of
// NextCellCode is written as formulas on whole rows. The rows are worked on in arrays of
// their own and the next generation is written straight into its layer, so that the
// compiler may take several rows at once.
KELVORAN_ROW_LOOPS void NextGeneration(Board& board, bool late) {
    Board::Layer& current = board.Bits(board.CurLayer());
    Board::Layer& next = board.Bits(board.OtherLayer());

    // Pending cells turn blue before anything is counted.
    RowSums blueSums;
    RowSums redSums;
    for (std::size_t row = 0; row < Height; ++row) {
        const Bits blue = current.Blue[row] | current.Pending[row];
        current.Blue[row] = blue;
        current.Pending[row] = 0;
        blueSums.Add(row, blue);
        redSums.Add(row, current.Red[row]);
    }
    blueSums.Wrap();
    redSums.Wrap();

    const Bits lateMask = late ? Mask : 0;
    for (std::size_t row = 0; row < Height; ++row) {
        const NeighbourCount blue(blueSums, row);
        const NeighbourCount red(redSums, row);
        const Bits blueCell = blueSums.Cells[row];
        const Bits redCell = redSums.Cells[row];
        const Bits blueThree = blue.Three();
        const Bits blueAny = blue.AtLeastOne();
        const Bits redAny = red.AtLeastOne();

        // Two neighbours of one colour and none of the other keep the place as it is.
        const Bits keeps = (blue.Two() & ~redAny) | (red.Two() & ~blueAny);
        // Blue is decided last and wins where both would act: three blue neighbours make a
        // place blue, unless it is a blue cell that touches red.
        next.Blue[row] = ((blueThree & ~(blueCell & redAny)) | (keeps & blueCell)) & Mask;
        // Three red neighbours make a place red, unless it is a red cell that touches blue;
        // late, red also spreads where it is crowded. Neither can happen where the place is
        // kept, and blue wins over both.
        next.Red[row] = ~blueThree &
                        ((keeps & redCell) | (red.Three() & ~(redCell & blueAny)) |
                         (lateMask & red.AtLeastFive())) &
                        Mask;
        next.Pending[row] = 0;
    }
}

} // namespace kelvoran
