// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/golly/GollyRule.h"

#include "core/board/GenerationRule.h"

#include <cstdint>

namespace kelvoran {

std::string_view GollyRuleName(bool late) {
    return late ? "KelvoranLate" : "Kelvoran";
}

std::string GollyRuleTable(bool late) {
    std::string table = "@RULE " + std::string(GollyRuleName(late)) + "\n\n";
    table += "The two-colour battle of Kelvoran: state 1 is blue, state 2 is red.\n"
             "Each colour lives by Conway's Life; a single enemy neighbour spoils survival,\n"
             "three enemy neighbours convert a cell, and blue wins where both would act.\n";
    if (late) {
        table += "The time limit has run out: red also spreads where it has 5 or more red\n"
                 "neighbours.\n";
    }
    table += "Run it on the board of the game, a 50 x 50 torus: rule = " +
             std::string(GollyRuleName(late)) +
             ":T50,50\n"
             "Made by kelvoran-cli rule" +
             (late ? std::string(" --late") : std::string()) +
             " from the game's own rule; do not edit it by hand.\n\n";

    table += "@TABLE\n"
             "n_states:3\n"
             "neighborhood:Moore\n"
             "symmetries:permute\n\n"
             "# The place, its eight neighbours (blue, red, then empty ones: only how many of\n"
             "# each count), and what the place becomes. A place no line matches stays as it "
             "is.\n";
    for (const CellCode cell : {CellEmpty, CellBlue, CellRed}) {
        for (std::int32_t blue = 0; blue <= 8; ++blue) {
            for (std::int32_t red = 0; blue + red <= 8; ++red) {
                const CellCode next = NextCellCode(cell, blue, red, late);
                if (next == cell) {
                    continue;
                }
                std::string line = std::to_string(cell);
                for (std::int32_t i = 0; i < 8; ++i) {
                    line += i < blue ? ",1" : i < blue + red ? ",2" : ",0";
                }
                table += line + "," + std::to_string(next) + "\n";
            }
        }
    }

    // The main colours of the game's tiles.
    table += "\n@COLORS\n"
             "0 0 0 0\n"
             "1 0 0 254\n"
             "2 254 0 0\n";
    return table;
}

} // namespace kelvoran
