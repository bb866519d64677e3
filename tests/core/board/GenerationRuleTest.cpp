// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/board/GenerationRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>

namespace kelvoran {
namespace {

// The rule written the other way round, as a decision list: the first line whose condition
// holds gives the next code of the place.
enum class Outcome { Empty, Blue, Red, BlueIfNoRed, RedIfNoBlue };

// The condition text serves failure messages only; applies makes the choice. It is a plain
// function pointer, so the lambdas in the list can capture nothing and must work from their
// arguments alone.
struct Decision {
    const char* condition;
    bool (*applies)(std::int32_t blue, std::int32_t red, bool late);
    Outcome ifEmpty;
    Outcome ifBlue;
    Outcome ifRed;
};

using enum Outcome;

// The order of the lines is part of the rule, since several conditions can hold at once. With b =
// 3 and r = 3 both of the first lines apply, and the upper one wins, so an empty place turns blue.
// With b = 3, r = 5 and late the first line wins again, ahead of the one for r >= 5. The three
// outcomes of a line are for an empty, a blue and a red place, in that order.
const Decision DecisionList[] = {
    {"b = 3", [](std::int32_t b, std::int32_t, bool) { return b == 3; }, Blue, BlueIfNoRed, Blue},
    {"r = 3", [](std::int32_t, std::int32_t r, bool) { return r == 3; }, Red, Red, RedIfNoBlue},
    {"b = 2 and r = 0", [](std::int32_t b, std::int32_t r, bool) { return b == 2 && r == 0; },
     Empty, Blue, Red},
    {"r = 2 and b = 0", [](std::int32_t b, std::int32_t r, bool) { return r == 2 && b == 0; },
     Empty, Blue, Red},
    {"late and r >= 5", [](std::int32_t, std::int32_t r, bool late) { return late && r >= 5; }, Red,
     Red, Red},
    {"otherwise", [](std::int32_t, std::int32_t, bool) { return true; }, Empty, Empty, Empty},
};

// The result of the search is dereferenced without a look at the end, which holds only as long as
// the last line of the list accepts everything.
const Decision& DecisionFor(std::int32_t blue, std::int32_t red, bool late) {
    return *std::find_if(std::begin(DecisionList), std::end(DecisionList),
                         [&](const Decision& d) { return d.applies(blue, red, late); });
}

// Takes the line for the counts first and then the column for the cell. A blue cell with b = 3 and
// r = 1 gets BlueIfNoRed from the first line and dies, because red is not 0. The cell must not be
// pending: it would be judged by the red column, so callers turn it blue beforehand.
CellCode Expected(CellCode cell, std::int32_t blue, std::int32_t red, bool late) {
    const Decision& decision = DecisionFor(blue, red, late);
    const Outcome outcome = cell == CellEmpty  ? decision.ifEmpty
                            : cell == CellBlue ? decision.ifBlue
                                               : decision.ifRed;
    switch (outcome) {
    case Empty:
        return CellEmpty;
    case Blue:
        return CellBlue;
    case Red:
        return CellRed;
    case BlueIfNoRed:
        return red == 0 ? CellBlue : CellEmpty;
    case RedIfNoBlue:
        return blue == 0 ? CellRed : CellEmpty;
    }
    // Each Outcome returns in the switch; this line gives the function a value for the path that
    // remains in the eyes of the compiler.
    return CellEmpty;
}

const char* Name(CellCode code) {
    switch (code) {
    case CellEmpty:
        return "empty";
    case CellBlue:
        return "blue";
    case CellRed:
        return "red";
    case CellPending:
        return "pending";
    }
    return "?";
}

// The decision is looked up from the counts alone, so a pending cell can be described too,
// although Expected does not take one.
std::string Describe(CellCode cell, std::int32_t blue, std::int32_t red, bool late) {
    std::ostringstream text;
    text << Name(cell) << " cell, b = " << blue << ", r = " << red << (late ? ", late" : "")
         << " (decision: " << DecisionFor(blue, red, late).condition << ")";
    return text.str();
}

// Every combination the rule can meet: a place that is empty, blue or red, with b blue and
// r red neighbours (b + r <= 8), with and without late.
TEST(GenerationRuleTest, NextCellCodeFollowsTheDecisionListInEveryCase) {
    for (const CellCode cell : {CellEmpty, CellBlue, CellRed}) {
        for (std::int32_t blue = 0; blue <= 8; ++blue) {
            // The bound keeps b + r within the eight neighbours and leaves 45 pairs: nine for b =
            // 0, down to one for b = 8. With three cells and two values of late that makes 270
            // cases.
            for (std::int32_t red = 0; blue + red <= 8; ++red) {
                for (const bool late : {false, true}) {
                    EXPECT_EQ(NextCellCode(cell, blue, red, late), Expected(cell, blue, red, late))
                        << Describe(cell, blue, red, late);
                }
            }
        }
    }
}

// The same combinations on a real board: the neighbours are laid out in a different order
// each time, a blue one is sometimes still pending (it counts as blue all the same), and
// the place sits now in the middle, now on an edge or a corner, so that the neighbour
// count has to wrap around the board.
TEST(GenerationRuleTest, NextGenerationCountsWrappedNeighboursInEveryCase) {
    const Place places[] = {{20, 20}, {0, 0}, {49, 49}, {0, 31}, {17, 49}};
    // The fixed seed gives the same layouts on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::size_t round = 0;
    for (const CellCode cell : {CellEmpty, CellBlue, CellRed, CellPending}) {
        for (std::int32_t blue = 0; blue <= 8; ++blue) {
            for (std::int32_t red = 0; blue + red <= 8; ++red) {
                for (const bool late : {false, true}) {
                    // The counter runs on through all the loops, so neighbouring cases land on
                    // different places: the first case at (20, 20), the sixth there again.
                    const Place at = places[round++ % std::size(places)];
                    std::array<Place, 8> around = Board::Neighbours(at.Column, at.Row);
                    std::shuffle(around.begin(), around.end(), random);

                    Board board;
                    board.SetCell(0, at.Column, at.Row, cell);
                    // Blue neighbours take the first shuffled places, alternating between blue and
                    // pending: blue = 3 sets blue, pending, blue.
                    for (std::int32_t i = 0; i < blue; ++i) {
                        board.SetCell(0, around[i].Column, around[i].Row,
                                      i % 2 == 0 ? CellBlue : CellPending);
                    }
                    // Red ones take the places right after the blue ones, so no neighbour is set
                    // twice and the counts stay exact. The places left over remain empty.
                    for (std::int32_t i = blue; i < blue + red; ++i) {
                        board.SetCell(0, around[i].Column, around[i].Row, CellRed);
                    }

                    NextGeneration(board, late);

                    // The decision list knows no pending cells. The rule promotes them before it
                    // counts, so the cell under test is judged as blue.
                    const CellCode promoted = cell == CellPending ? CellBlue : cell;
                    EXPECT_EQ(board.Cell(1, at.Column, at.Row), Expected(promoted, blue, red, late))
                        << Describe(cell, blue, red, late) << " at " << at.Column << ", " << at.Row;
                }
            }
        }
    }
}

// --- Patterns -----------------------------------------------------------------------------

using Cells = std::map<std::tuple<std::int32_t, std::int32_t>, CellCode>;

// Only the current layer is filled, which is the one the rule reads next.
Board BoardWith(const Cells& cells) {
    Board board;
    for (const auto& [place, code] : cells) {
        board.SetCell(board.CurLayer(), std::get<0>(place), std::get<1>(place), code);
    }
    return board;
}

// The places of a layer that hold anything but CellEmpty.
Cells LivingCells(const Board& board, std::int32_t layer) {
    // The map is ordered by place, so two results compare equal whatever order they were filled
    // in. As the whole layer is scanned, a single stray cell makes a comparison fail.
    Cells cells;
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            if (board.Cell(layer, column, row) != CellEmpty) {
                cells[{column, row}] = board.Cell(layer, column, row);
            }
        }
    }
    return cells;
}

// One generation as the step cycle makes it: the rule, then the new layer becomes current.
void Step(Board& board, bool late = false) {
    // The rule reads the current layer and writes the other one, so the flip has to come second.
    // Flipped first, the rule would read the outdated generation.
    NextGeneration(board, late);
    board.FlipLayer();
}

// In C++ the remainder of a negative value is negative or zero, hence the added size: -1 % 50 is
// -1, which becomes 49. A value of 50 becomes 0.
std::int32_t Wrapped(std::int32_t value, std::int32_t size) {
    return (value % size + size) % size;
}

// The centre and the place on either side of it, wrapped one by one: a horizontal line around (0,
// 10) covers the columns 49, 0 and 1.
Cells Line(Place centre, bool horizontal, CellCode code) {
    Cells cells;
    for (std::int32_t offset = -1; offset <= 1; ++offset) {
        const std::int32_t column = centre.Column + (horizontal ? offset : 0);
        const std::int32_t row = centre.Row + (horizontal ? 0 : offset);
        cells[{Wrapped(column, Board::BoardWidth), Wrapped(row, Board::BoardHeight)}] = code;
    }
    return cells;
}

// The parameter is the centre of the line, the one cell that lives through each turn.
class BlinkerTest : public testing::TestWithParam<Place> {};

// The centre has two blue neighbours and stays, the ends have one and die, and the two places
// beside the centre across the line have three and are born.
TEST_P(BlinkerTest, TurnsVerticalAndBackAgain) {
    const Place centre = GetParam();
    Board board = BoardWith(Line(centre, true, CellBlue));

    Step(board);
    EXPECT_EQ(LivingCells(board, board.CurLayer()), Line(centre, false, CellBlue));

    // The second step writes into the layer that held the starting line, so it also shows that old
    // cells there do not disturb the result.
    Step(board);
    EXPECT_EQ(LivingCells(board, board.CurLayer()), Line(centre, true, CellBlue));
}

INSTANTIATE_TEST_SUITE_P(Centres, BlinkerTest,
                         testing::Values(Place{10, 10},  // inside the board
                                         Place{0, 10},   // across the left and right edge
                                         Place{49, 10},  // the line 48, 49, 0 across the edge
                                         Place{25, 0},   // turning across top and bottom
                                         Place{0, 0},    // across the top-left corner
                                         Place{49, 49}), // across the bottom-right corner
                         [](const testing::TestParamInfo<Place>& info) {
                             // Names such as At49_10 are joined by an underscore because a gtest
                             // name may hold only letters, digits and underscores.
                             return "At" + std::to_string(info.param.Column) + "_" +
                                    std::to_string(info.param.Row);
                         });

// This takes the red lines of the list: r = 3 gives birth to red, r = 2 with b = 0 keeps the
// centre, and the ends with r = 1 fall through to the last line. The corner makes both lines wrap.
TEST(GenerationRuleTest, RedBlinkerTurnsLikeABlueOne) {
    Board board = BoardWith(Line({0, 0}, true, CellRed));
    Step(board);
    EXPECT_EQ(LivingCells(board, board.CurLayer()), Line({0, 0}, false, CellRed));
}

TEST(GenerationRuleTest, PendingCellsArePromotedBeforeCounting) {
    Board board = BoardWith(Line({30, 5}, true, CellPending));

    // Called without the flip of Step, so that the layer that was read is still the current one
    // and its promoted cells can be looked at.
    NextGeneration(board, false);

    // The pending cells turned blue in place, in the current layer...
    EXPECT_EQ(LivingCells(board, board.CurLayer()), Line({30, 5}, true, CellBlue));
    // ...and counted as blue: the next generation is the vertical line, all blue.
    EXPECT_EQ(LivingCells(board, board.OtherLayer()), Line({30, 5}, false, CellBlue));
}

// The other three blue cells do not touch (9, 9), so they have b = 3 and r = 0 and live. Nothing
// is born at (9, 10) or (10, 9), where b = 2 but r = 1 rules out a match.
TEST(GenerationRuleTest, BlockWithRedOnItsDiagonalLosesThatCorner) {
    Board board = BoardWith({{{10, 10}, CellBlue},
                             {{11, 10}, CellBlue},
                             {{10, 11}, CellBlue},
                             {{11, 11}, CellBlue},
                             {{9, 9}, CellRed}});
    Step(board);
    // (10, 10) has 3 blue neighbours and a red one: it dies. The lone red cell dies too.
    EXPECT_EQ(LivingCells(board, board.CurLayer()),
              (Cells{{{11, 10}, CellBlue}, {{10, 11}, CellBlue}, {{11, 11}, CellBlue}}));
}

// On a board that wraps, each cell of a full red layer has r = 8 and b = 0. Only the line for late
// and r >= 5 matches that; otherwise the last line empties the place.
TEST(GenerationRuleTest, AllRedBoardDiesUnlessLate) {
    Board board;
    board.FillLayer(board.CurLayer(), CellRed);

    // Copied before the first step, so that both runs start from the same full layer.
    Board lateBoard = board;
    Step(board, false);
    Step(lateBoard, true);

    EXPECT_TRUE(LivingCells(board, board.CurLayer()).empty());
    EXPECT_EQ(LivingCells(lateBoard, lateBoard.CurLayer()).size(), 2500u);
    // All places have the same neighbourhood here, so the colour of the first stands for the 2500.
    EXPECT_EQ(LivingCells(lateBoard, lateBoard.CurLayer()).begin()->second, CellRed);
}

// The shares are parts of the living cells, not of the board. One draw decides the kind: with
// shares of 0.5 and 0.1 a value below 0.5 is red, below 0.6 pending, and blue from there on. Red
// is asked first, so a red share of 1.0 leaves no room for pending cells.
Board RandomBoard(std::mt19937& random, double density, double redShare,
                  double pendingShare = 0.0) {
    Board board;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            if (uniform(random) >= density) {
                continue;
            }
            const double kind = uniform(random);
            const CellCode code = kind < redShare                  ? CellRed
                                  : kind < redShare + pendingShare ? CellPending
                                                                   : CellBlue;
            board.SetCell(0, column, row, code);
        }
    }
    return board;
}

TEST(GenerationRuleTest, WhatTheOtherLayerHeldDoesNotMatter) {
    std::mt19937 random(99);
    for (int trial = 0; trial < 20; ++trial) {
        const Board start = RandomBoard(random, 0.4, 0.5, 0.1);

        Board clean = start;
        NextGeneration(clean, trial % 2 == 0);

        Board dirty = start;
        // Both bounds are included, so the leftovers can be of any code, pending too.
        std::uniform_int_distribution<int> code(CellEmpty, CellPending);
        for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
            for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                dirty.SetCell(1, column, row, static_cast<CellCode>(code(random)));
            }
        }
        // The flag has to match that of the clean run, or the boards could differ for a reason
        // other than the leftovers.
        NextGeneration(dirty, trial % 2 == 0);

        ASSERT_EQ(dirty, clean) << "trial " << trial;
    }
}

TEST(GenerationRuleTest, LeavesTheCurrentLayerCurrentAndWritesNoPendingCell) {
    std::mt19937 random(7);
    Board board = RandomBoard(random, 0.5, 0.3, 0.3);
    board.SetCurLayer(1);
    // Move the soup into layer 1, so that the rule has to read from there.
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            // The cell is copied before its source is overwritten. Layer 0 is then pending
            // throughout, so a place the rule failed to write would show up in the last check.
            board.SetCell(1, column, row, board.Cell(0, column, row));
            board.SetCell(0, column, row, CellPending);
        }
    }
    // Taken before the call, because the rule changes pending cells in this very layer.
    const Cells before = LivingCells(board, 1);

    NextGeneration(board, true);

    EXPECT_EQ(board.CurLayer(), 1);
    Cells promoted = before;
    for (auto& [place, code] : promoted) {
        code = code == CellPending ? CellBlue : code;
    }
    EXPECT_EQ(LivingCells(board, 1), promoted);
    for (const auto& [place, code] : LivingCells(board, 0)) {
        ASSERT_NE(code, CellPending);
    }
}

// Every place of random soups against the decision list, counted the plain way.
TEST(GenerationRuleTest, RandomSoupsFollowTheDecisionList) {
    std::mt19937 random(2024);
    const double densities[] = {0.05, 0.2, 0.37, 0.5, 0.8, 1.0};
    const double redShares[] = {0.0, 0.1, 0.5, 0.9, 1.0};
    for (const double density : densities) {
        for (const double redShare : redShares) {
            for (const bool late : {false, true}) {
                Board board = RandomBoard(random, density, redShare, 0.05);
                // Counting goes by this copy from before the step, so it does not lean on the
                // promotion made by the code under test. That is why pending neighbours are added
                // to the blue ones below.
                const Board before = board;
                NextGeneration(board, late);
                for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
                    for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
                        std::int32_t blue = 0;
                        std::int32_t red = 0;
                        for (std::int32_t dy = -1; dy <= 1; ++dy) {
                            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                                // The place itself is no neighbour; counted in, it would raise the
                                // number for its own colour by one.
                                if (dx == 0 && dy == 0) {
                                    continue;
                                }
                                const CellCode n =
                                    before.Cell(0, Wrapped(column + dx, Board::BoardWidth),
                                                Wrapped(row + dy, Board::BoardHeight));
                                blue += n == CellBlue || n == CellPending ? 1 : 0;
                                red += n == CellRed ? 1 : 0;
                            }
                        }
                        CellCode cell = before.Cell(0, column, row);
                        cell = cell == CellPending ? CellBlue : cell;
                        ASSERT_EQ(board.Cell(1, column, row), Expected(cell, blue, red, late))
                            << Describe(cell, blue, red, late) << " at " << column << ", " << row
                            << ", density " << density << ", red share " << redShare;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace kelvoran
