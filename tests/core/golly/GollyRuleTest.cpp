// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/golly/GollyRule.h"

#include "core/board/GenerationRule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace kelvoran {
namespace {

// The transitions of a rule table with Moore neighbours and permuted symmetry, by the own
// state and the number of blue and red neighbours; and the lines before them.
struct ReadTable {
    // Kept in the order of the table, so a comparison checks the order too.
    std::vector<std::string> Header;
    // The key is own state, blue count, red count. Under permuted symmetry the order of the
    // neighbours has no meaning, so the counts say all there is.
    std::map<std::tuple<int, int, int>, int> Next;
};

ReadTable ReadTransitions(const std::string& table) {
    ReadTable read;
    std::istringstream lines(table);
    std::string line;
    bool inTable = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("@")) {
            // Any line with @ ends the section before it, and only @TABLE starts one that is read.
            inTable = line == "@TABLE";
            continue;
        }
        if (!inTable || line.empty() || line.starts_with("#")) {
            continue;
        }
        // A colon marks a declaration such as n_states:3; transitions consist of numbers and
        // commas.
        if (line.find(':') != std::string::npos) {
            read.Header.push_back(line);
            continue;
        }
        std::vector<int> states;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) {
            states.push_back(std::stoi(field));
        }
        EXPECT_EQ(states.size(), 10U) << line;
        // A line of the wrong length is reported and then skipped, as the code below reads the
        // fields up to index 9.
        if (states.size() != 10) {
            continue;
        }
        int blue = 0;
        int red = 0;
        for (std::size_t i = 1; i < 9; ++i) {
            blue += states[i] == 1 ? 1 : 0;
            red += states[i] == 2 ? 1 : 0;
        }
        // An existing key is not overwritten by emplace, so a second line for the same counts
        // shows as not added, even if it agrees with the first.
        const auto [where, added] = read.Next.emplace(std::tuple{states[0], blue, red}, states[9]);
        EXPECT_TRUE(added) << "a second line for the same place: " << line;
    }
    return read;
}

TEST(GollyRuleTest, TheTableGivesTheGamesRuleForEveryPlaceAndNeighbourhood) {
    for (const bool late : {false, true}) {
        const ReadTable table = ReadTransitions(GollyRuleTable(late));
        EXPECT_EQ(table.Header, (std::vector<std::string>{"n_states:3", "neighborhood:Moore",
                                                          "symmetries:permute"}));
        for (const CellCode cell : {CellEmpty, CellBlue, CellRed}) {
            for (int blue = 0; blue <= 8; ++blue) {
                for (int red = 0; blue + red <= 8; ++red) {
                    // Golly leaves a cell that no line matches as it is.
                    const auto found = table.Next.find({cell, blue, red});
                    // The table may therefore leave out places that keep their state, but has to
                    // list each cell that dies.
                    const int next = found == table.Next.end() ? cell : found->second;
                    EXPECT_EQ(next, NextCellCode(cell, blue, red, late))
                        << "cell " << cell << " blue " << blue << " red " << red
                        << (late ? " late" : "");
                }
            }
        }
    }
}

TEST(GollyRuleTest, TheTablesHoldTheLinesThatTellTheRulesApart) {
    const std::string early = GollyRuleTable(false);
    const std::string late = GollyRuleTable(true);
    EXPECT_TRUE(early.starts_with("@RULE Kelvoran\n"));
    EXPECT_TRUE(late.starts_with("@RULE KelvoranLate\n"));
    // Ties go to blue; a blue cell with three red neighbours and no blue one turns red.
    for (const char* line : {"\n0,1,1,1,2,2,2,0,0,1\n", "\n1,2,2,2,0,0,0,0,0,2\n"}) {
        // The line breaks at both ends of the text make this match a whole line, not part of a
        // longer one.
        EXPECT_NE(early.find(line), std::string::npos) << line;
        EXPECT_NE(late.find(line), std::string::npos) << line;
    }
    // Only once the time limit has run out does red spread with five red neighbours.
    EXPECT_EQ(early.find("\n0,2,2,2,2,2,0,0,0,2\n"), std::string::npos);
    // An empty place with r = 5 and b = 0 turns red only when late; the early table must not hold
    // that line.
    EXPECT_NE(late.find("\n0,2,2,2,2,2,0,0,0,2\n"), std::string::npos);
}

std::string FileContent(const std::string& path) {
    // Binary mode leaves line ends as they are, so the comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path;
    // If the file did not open, this gives an empty string after the reported failure.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GollyRuleTest, TheShippedRuleFilesAreWhatTheGameMakes) {
    for (const bool late : {false, true}) {
        const std::string name = std::string(GollyRuleName(late)) + ".rule";
        // Both variants are compared in full, so a change to the rule or to the layout of the
        // table needs both files made anew.
        EXPECT_EQ(FileContent(std::string(KELVORAN_DATA_DIR) + "/" + name), GollyRuleTable(late))
            << "data/" << name << " has drifted from the rule: make it again with kelvoran-cli rule"
            << (late ? " --late" : "") << " -o data/" << name;
    }
}

} // namespace
} // namespace kelvoran
