// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board/GenerationRule.h"

#include "core/board/RowLoops.h"

#include <cassert>
#include <cstring>
#include <utility>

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

// A few rows of one colour side by side, a row a lane of one vector: four rows in a 256-bit
// vector where the processor has AVX2, two in a 128-bit one elsewhere (on WebAssembly, two
// words). Such a value never crosses a call that is not inlined, since the two builds of the
// rule would pass it differently: everything below takes it by reference and is inlined into
// the rule.
template <std::size_t Lanes>
using Rows [[gnu::vector_size(Lanes * sizeof(Bits))]] = Bits;

// The rows of a layer from `row` on, which need not be a multiple of the lanes.
template <typename Group>
[[gnu::always_inline]] inline void Read(Group& rows, const Bits* layerRows, std::size_t row) {
    std::memcpy(&rows, layerRows + row, sizeof rows);
}

// The lanes of two groups side by side, lane `From` of the first one on.
template <std::size_t From, typename Group, std::size_t... Lane>
[[gnu::always_inline]] inline void Splice(Group& rows, const Group& first, const Group& second,
                                          std::index_sequence<Lane...>) {
    rows = __builtin_shufflevector(first, second, (From + Lane)...);
}

// The first row of the last group of rows. Where the board's 50 rows are not a whole number
// of groups, as with four rows at a time, the last group overlaps the one before and writes
// the rows they share again, as they were.
template <std::size_t Lanes>
constexpr std::size_t LastGroup = Height - Lanes;

// A group of rows of one colour, and the row above and the row below each of them, across the
// joined edges: above the first row is the last, and below the last row the first.
template <std::size_t Lanes>
struct Window {
    Rows<Lanes> Above;
    Rows<Lanes> Cells;
    Rows<Lanes> Below;

    [[gnu::always_inline]] Window(const Bits* layerRows, std::size_t row) {
        constexpr auto lanes = std::make_index_sequence<Lanes>{};
        Read(Cells, layerRows, row);
        if (row == 0) {
            Rows<Lanes> last;
            Read(last, layerRows, LastGroup<Lanes>);
            Splice<Lanes - 1>(Above, last, Cells, lanes);
        } else {
            Read(Above, layerRows, row - 1);
        }
        if (row == LastGroup<Lanes>) {
            Rows<Lanes> first;
            Read(first, layerRows, 0);
            Splice<1>(Below, Cells, first, lanes);
        } else {
            Read(Below, layerRows, row + 1);
        }
    }
};

// The neighbours of each place of a group of rows of one colour, counted as far as the rule
// asks: whether there are none, two, three, or five and more.
template <std::size_t Lanes>
struct NeighbourCount {
    Rows<Lanes> AtLeastOne;
    Rows<Lanes> Two;
    Rows<Lanes> Three;
    Rows<Lanes> AtLeastFive;

    [[gnu::always_inline]] explicit NeighbourCount(const Window<Lanes>& rows) {
        using Group = Rows<Lanes>;
        // Down each column first, in two binary digits: the places above and below (0 to 2),
        // and those with the place itself (0 to 3), which the columns beside will add.
        const Group upDownLow = rows.Above ^ rows.Below;
        const Group upDownHigh = rows.Above & rows.Below;
        const Group columnLow = upDownLow ^ rows.Cells;
        const Group columnHigh = upDownHigh | (upDownLow & rows.Cells);

        // The columns on the left and on the right of each place, across the joined edges: the
        // bits above column 49 come out wrong, and only the result is cut down to the board.
        const Group leftLow = (columnLow << 1) | (columnLow >> (Width - 1));
        const Group leftHigh = (columnHigh << 1) | (columnHigh >> (Width - 1));
        const Group rightLow = (columnLow >> 1) | (columnLow << (Width - 1));
        const Group rightHigh = (columnHigh >> 1) | (columnHigh << (Width - 1));

        // The three added: the ones digit, and the twos carried from it.
        const Group sidesLow = leftLow ^ rightLow;
        const Group ones = sidesLow ^ upDownLow;
        const Group carry = (leftLow & rightLow) | (sidesLow & upDownLow);
        // Four twos are left: left, right, above and below together, and the carry, as many as
        // 4. The rule needs only whether none, one, two or more than two of them are set.
        const Group sidesOdd = leftHigh ^ rightHigh;
        const Group sidesBoth = leftHigh & rightHigh;
        const Group restOdd = upDownHigh ^ carry;
        const Group restBoth = upDownHigh & carry;
        const Group anyBoth = sidesBoth | restBoth;
        const Group oneTwo = (sidesOdd ^ restOdd) & ~anyBoth;
        const Group twoTwos = anyBoth | (sidesOdd & restOdd);
        const Group threeTwos = (sidesBoth & restBoth) | (anyBoth & (sidesOdd | restOdd));

        AtLeastOne = ones | sidesOdd | restOdd | anyBoth;
        Two = oneTwo & ~ones;
        Three = oneTwo & ones;
        AtLeastFive = twoTwos & (ones | threeTwos);
    }
};

// The next generation of a group of rows, by the rule of NextCellCode written as formulas on
// whole rows.
template <std::size_t Lanes>
struct NextRows {
    Rows<Lanes> Blue;
    Rows<Lanes> Red;

    [[gnu::always_inline]] NextRows(const Window<Lanes>& blueRows, const Window<Lanes>& redRows,
                                    const Rows<Lanes>& lateMask) {
        const NeighbourCount<Lanes> blue(blueRows);
        const NeighbourCount<Lanes> red(redRows);
        const Rows<Lanes>& blueCell = blueRows.Cells;
        const Rows<Lanes>& redCell = redRows.Cells;

        // Two neighbours of one colour and none of the other keep the place as it is.
        const Rows<Lanes> keeps = (blue.Two & ~red.AtLeastOne) | (red.Two & ~blue.AtLeastOne);
        // Blue is decided last and wins where both would act: three blue neighbours make a
        // place blue, unless it is a blue cell that touches red.
        Blue = ((blue.Three & ~(blueCell & red.AtLeastOne)) | (keeps & blueCell)) & Mask;
        // Three red neighbours make a place red, unless it is a red cell that touches blue;
        // late, red also spreads where it is crowded. Neither can happen where the place is
        // kept, and blue wins over both.
        Red = ~blue.Three &
              ((keeps & redCell) | (red.Three & ~(redCell & blue.AtLeastOne)) |
               (lateMask & red.AtLeastFive)) &
              Mask;
    }
};

// Writes the next generation of the group of rows from `row` on into the next layer.
template <std::size_t Lanes>
[[gnu::always_inline]] inline void
WriteNext(Board::Layer& next, std::size_t row, const Window<Lanes>& blueRows,
          const Window<Lanes>& redRows, const Rows<Lanes>& lateMask) {
    const NextRows<Lanes> rows(blueRows, redRows, lateMask);
    std::memcpy(next.Blue.data() + row, &rows.Blue, sizeof rows.Blue);
    std::memcpy(next.Red.data() + row, &rows.Red, sizeof rows.Red);
}

// The whole board a group of rows at a time, each group read straight from the current layer
// with the rows above and below it, and nothing copied.
template <std::size_t Lanes>
[[gnu::always_inline]] inline void NextGenerationIn(Board& board, bool late) {
    Board::Layer& current = board.Bits(board.CurLayer());
    Board::Layer& next = board.Bits(board.OtherLayer());

    // Pending cells turn blue before anything is counted, in a pass of their own: each row is
    // read three times below, as the row above a group, in it and below it.
    for (std::size_t row = 0; row < Height; ++row) {
        current.Blue[row] |= current.Pending[row];
        current.Pending[row] = 0;
        next.Pending[row] = 0;
    }

    const Bits* blue = current.Blue.data();
    const Bits* red = current.Red.data();
    const Rows<Lanes> lateMask = Rows<Lanes>{} + (late ? Mask : 0);
    constexpr std::size_t Last = LastGroup<Lanes>;
    WriteNext(next, 0, Window<Lanes>(blue, 0), Window<Lanes>(red, 0), lateMask);
    for (std::size_t row = Lanes; row < Last; row += Lanes) {
        WriteNext(next, row, Window<Lanes>(blue, row), Window<Lanes>(red, row), lateMask);
    }
    WriteNext(next, Last, Window<Lanes>(blue, Last), Window<Lanes>(red, Last), lateMask);
}

} // namespace

// The rule four rows at a time where the processor has AVX2 and two at a time elsewhere, the
// choice made when the program starts (see RowLoops.h). The two versions are named outside
// the unnamed namespace, where Clang would take the AVX2 one for a function never called.
namespace rowgroups {

#ifdef KELVORAN_AVX2_ROWS
KELVORAN_AVX2_ROWS void NextGeneration(Board& board, bool late) {
    NextGenerationIn<4>(board, late);
}
#endif

KELVORAN_PLAIN_ROWS void NextGeneration(Board& board, bool late) {
    NextGenerationIn<2>(board, late);
}

} // namespace rowgroups

void NextGeneration(Board& board, bool late) {
    rowgroups::NextGeneration(board, late);
}

} // namespace kelvoran
