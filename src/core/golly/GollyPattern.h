// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Boards as Golly patterns, in the run-length encoded text (RLE) that Golly and the Life
// community share:
//
//     x = 50, y = 50, rule = Kelvoran:T50,50     the size, and the rule on a 50 x 50 torus
//     3.A$.2B!                                   runs of cells, $ ends a row, ! the pattern
//
// Two-state patterns write a dead cell as b and a live one as o; multi-state ones write
// state 0 as . and states 1, 2, ... as A, B, ... A run count before a cell or a $ repeats
// it, and lines starting with # are comments.

namespace kelvoran {

// The current layer of a board as a multi-state pattern of the whole board, its top-left
// cell the board's top-left place: blue and pending cells as A (state 1), red ones as B
// (state 2). The header names the rule of GollyRuleName on the board's torus, so Golly runs
// the pattern as the game would. Lines are at most 70 characters long.
std::string WriteGollyPattern(const Board& board, bool late);

// A pattern once read: its size as the header gives it, and its cells row by row, each
// CellEmpty, CellBlue or CellRed. It is never larger than the board.
struct GollyPattern {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<CellCode> Cells; // Width * Height, at row * Width + column

    CellCode At(std::int32_t column, std::int32_t row) const {
        return Cells[static_cast<std::size_t>(row * Width + column)];
    }
};

// Why a pattern could not be read.
enum class GollyPatternProblem {
    NoHeader,            // the text ends before its header line
    BadHeader,           // the first line that is no comment is not "x = W, y = H[, ...]"
    TooLarge,            // the header's size is larger than the board
    UnknownState,        // a cell the game has no colour for: C, pA, x ...
    UnexpectedCharacter, // a character that has no place in a pattern
    BadRunCount,         // a run count of 0, or one with no cell or $ after it
    OutsideSize,         // a live cell beyond the size the header gives; Text is "W x H"
    NoEnd,               // the text ends before the ! that ends the pattern
};

struct GollyPatternFailure {
    GollyPatternProblem Problem;
    std::int32_t Line = 0; // from 1; 0 when the problem belongs to no line
    std::string Text;      // the header line, the state or the character met
};

using GollyPatternReading = std::variant<GollyPattern, GollyPatternFailure>;

// Reads a two-state or multi-state pattern: b and . are empty places, o and A blue cells, B
// red cells, and the two kinds may be mixed. The rule in the header is not looked at: the
// cells are placed as they are whatever rule they were made for. Line ends may be CR LF,
// LF or CR; spaces and line breaks between the runs are ignored, and so is whatever follows
// the !. Runs of empty places and row ends may go beyond the size of the header; living
// cells may not.
GollyPatternReading ReadGollyPattern(std::string_view text);

// Puts a pattern's cells onto the current layer of a board, its top-left cell at a place of
// the board, wrapped around the edges. The places the pattern leaves empty are not touched.
void PlacePattern(const GollyPattern& pattern, Place topLeft, Board& board);

} // namespace kelvoran
