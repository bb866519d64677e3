// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvoran {

// The seven numbers that shape a match, in the order in which the settings screen visits
// them and saved games store them. The record holds any 32-bit value: the settings screen
// keeps what it lets through within the ranges of SettingsFieldTable, but a saved game can
// bring anything.
struct MatchSettings {
    std::int32_t TimeLimit = 0;       // generations; once passed, red spreads; 0: no limit
    std::int32_t InitialCells = 0;    // hand cells at the start of a match
    std::int32_t CellGainPeriod = 0;  // generations between hand-cell gains; 0: no gains
    std::int32_t CellGainAmount = 0;  // hand cells added at each gain
    std::int32_t RedInitialLevel = 0; // amount level of the first red sprinkle
    std::int32_t RedGainPeriod = 0;   // generations between red reinforcements; 0: none
    std::int32_t RedGainLevel = 0;    // amount level of each reinforcement

    friend bool operator==(const MatchSettings&, const MatchSettings&) = default;
};

// What the settings screen offers the first time it opens.
inline constexpr MatchSettings DefaultSettings{1000, 30, 100, 5, 5, 200, 0};

// The amount levels of a red sprinkle, 0 .. 6, smallest first.
inline constexpr std::int32_t LevelCount = 7;

// The valid level nearest to any value: only an edited saved game brings a level outside
// 0 .. 6, and it is taken as the nearest one.
std::int32_t NearestLevel(std::int32_t level);

// A number typed into a text box, or a level picked from a list.
enum class InputKind { TextBox, List };

// One field of the record: how it is given, and how kelvoran-cli names it. The front ends know
// a setting by its row of SettingsFieldTable; the settings screen's layout says which of its
// controls shows which.
struct SettingsField {
    std::int32_t MatchSettings::*Member;
    InputKind Kind;
    std::int32_t Lowest; // the range the settings screen accepts, inclusive
    std::int32_t Highest;
    // kelvoran-cli: the field's name in messages (and, spelt from a small letter, in JSON),
    // its letters in the --settings list T,I,..., and what it is in the help's list of the
    // settings; a field the help names together with the one before it has no words.
    std::string_view CliName;
    std::string_view CliLetters;
    std::string_view CliHelp;
};

// clang-format off
inline constexpr std::array<SettingsField, 7> SettingsFieldTable{{
    {&MatchSettings::TimeLimit,       InputKind::TextBox, 0, 50000,
     "TimeLimit",       "T",  "the time limit"},
    {&MatchSettings::InitialCells,    InputKind::TextBox, 0, 100,
     "InitialCells",    "I",  "the hand cells at the start"},
    {&MatchSettings::CellGainPeriod,  InputKind::TextBox, 0, 50000,
     "CellGainPeriod",  "CP", "the hand-cell gain period and amount"},
    {&MatchSettings::CellGainAmount,  InputKind::TextBox, 1, 100,
     "CellGainAmount",  "CA", ""},
    {&MatchSettings::RedInitialLevel, InputKind::List,    0, LevelCount - 1,
     "RedInitialLevel", "RI", "the initial red level"},
    {&MatchSettings::RedGainPeriod,   InputKind::TextBox, 0, 50000,
     "RedGainPeriod",   "RP", "the red gain period"},
    {&MatchSettings::RedGainLevel,    InputKind::List,    0, LevelCount - 1,
     "RedGainLevel",    "RL", "the red gain level"},
}};
// clang-format on

// The place of a row of SettingsFieldTable in it; `field` is one of its rows, not a copy.
constexpr std::size_t FieldIndex(const SettingsField& field) {
    const auto index = static_cast<std::size_t>(&field - SettingsFieldTable.data());
    assert(index < SettingsFieldTable.size());
    return index;
}

} // namespace kelvoran
