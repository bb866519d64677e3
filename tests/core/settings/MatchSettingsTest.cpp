// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/MatchSettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string_view>
#include <utility>

namespace kelvoran {
namespace {

// Pins down the settings record, its default values, the table that describes its fields, and the
// clamping of levels. The expected numbers are written out here a second time, so a changed
// default, range or row order in the table shows up as a failure. Table rows are matched by
// position, while the command line's columns are checked for duplicates across the whole table.
TEST(MatchSettingsTest, StartsAllZero) {
    EXPECT_EQ(MatchSettings{}, (MatchSettings{0, 0, 0, 0, 0, 0, 0}));
}

TEST(MatchSettingsTest, DefaultsAreThoseOfTheSettingsScreen) {
    EXPECT_EQ(DefaultSettings.TimeLimit, 1000);
    EXPECT_EQ(DefaultSettings.InitialCells, 30);
    EXPECT_EQ(DefaultSettings.CellGainPeriod, 100);
    EXPECT_EQ(DefaultSettings.CellGainAmount, 5);
    EXPECT_EQ(DefaultSettings.RedInitialLevel, 5);
    EXPECT_EQ(DefaultSettings.RedGainPeriod, 200);
    EXPECT_EQ(DefaultSettings.RedGainLevel, 0);
}

TEST(MatchSettingsTest, FieldTableFollowsTheRecordOrderWithTheScreensRanges) {
    struct Expected {
        std::int32_t MatchSettings::*member;
        InputKind kind;
        std::int32_t lowest;
        std::int32_t highest;
    };
    // The order of these rows is part of the test, since row i is compared with row i of the
    // table. TimeLimit, CellGainPeriod and RedGainPeriod share one kind and range, so only the
    // member pointer tells their rows apart.
    const Expected expected[] = {
        {&MatchSettings::TimeLimit, InputKind::TextBox, 0, 50000},
        {&MatchSettings::InitialCells, InputKind::TextBox, 0, 100},
        {&MatchSettings::CellGainPeriod, InputKind::TextBox, 0, 50000},
        {&MatchSettings::CellGainAmount, InputKind::TextBox, 1, 100},
        {&MatchSettings::RedInitialLevel, InputKind::List, 0, 6},
        {&MatchSettings::RedGainPeriod, InputKind::TextBox, 0, 50000},
        {&MatchSettings::RedGainLevel, InputKind::List, 0, 6},
    };
    // An assertion that ends the test, because the loop runs to the table's size and a longer
    // table would index past the end of expected.
    ASSERT_EQ(std::size(expected), SettingsFieldTable.size());
    for (std::size_t i = 0; i < SettingsFieldTable.size(); ++i) {
        const SettingsField& field = SettingsFieldTable[i];
        EXPECT_EQ(field.Member, expected[i].member) << i;
        EXPECT_EQ(field.Kind, expected[i].kind) << i;
        EXPECT_EQ(field.Lowest, expected[i].lowest) << i;
        EXPECT_EQ(field.Highest, expected[i].highest) << i;
        // FieldIndex has to lead back from a row to its position, so the third row,
        // CellGainPeriod, gives 2.
        EXPECT_EQ(FieldIndex(field), i);
    }
}

// kelvoran-cli's columns: a name for messages and JSON and letters for --settings, each a
// field's own, and words for the help's list, which starts with the first field.
TEST(MatchSettingsTest, EveryFieldHasItsOwnNameAndLettersOnTheCommandLine) {
    std::set<std::string_view> names;
    std::set<std::string_view> letters;
    for (const SettingsField& field : SettingsFieldTable) {
        // insert answers false in second when the set already holds the name, which is how a
        // duplicate is found.
        EXPECT_TRUE(names.insert(field.CliName).second) << field.CliName;
        EXPECT_TRUE(letters.insert(field.CliLetters).second) << field.CliLetters;
        // Ends the test on an empty name, as front() on an empty string_view is undefined.
        ASSERT_FALSE(field.CliName.empty());
        EXPECT_TRUE(field.CliName.front() >= 'A' && field.CliName.front() <= 'Z') << field.CliName;
        EXPECT_EQ(field.CliLetters.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string_view::npos)
            << field.CliLetters;
    }
    EXPECT_FALSE(SettingsFieldTable.front().CliHelp.empty());
}

TEST(MatchSettingsTest, NearestLevelKeepsValidLevelsAndClampsTheRest) {
    // Levels run from 0 to 6: -1 goes up to 0 and 7 down to 6. The two ends of the 32-bit range
    // would expose a clamp whose arithmetic overflows.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {0, 0},
        {3, 3},
        {6, 6},
        {-1, 0},
        {7, 6},
        {std::numeric_limits<std::int32_t>::min(), 0},
        {std::numeric_limits<std::int32_t>::max(), 6}};
    for (const auto& [level, nearest] : cases) {
        EXPECT_EQ(NearestLevel(level), nearest) << level;
    }
}

} // namespace
} // namespace kelvoran
