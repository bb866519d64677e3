// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"
#include "core/savegame/SavedGame.h"
#include "core/settings/MatchSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The captions the game screen shows of a match, made here once for every front end: the
// desktop and the page both show what these give. The words come from the caller, in the
// interface language; here they are only put together with the match's numbers.

namespace kelvoran {

// What a counter label shows of the match.
enum class CounterCaption {
    Fixed,          // its caption from the layout, never written
    Generation,     // the steps made
    TimeLimit,      // "/ " and the time limit
    BlueCount,      // the blue cells
    HandCells,      // the hand cells left
    CellGainAmount, // the hand cells of a gain in brackets
    CellGainClock,  // the steps since the last hand-cell gain
    CellGainPeriod, // "/ " and the period
    RedCount,       // the red cells
    RedGainLevel,   // the reinforcement level, 1 .. 7, in brackets
    RedGainClock,   // the steps since the last reinforcement
    RedGainPeriod,  // "/ " and the period
};
inline constexpr std::size_t CounterCaptionCount = 12;

// What the counter labels put around their numbers: "/ 1000", "(5)", "(LV 1)"; and what
// assistive technology reads before a level: "LV 1".
struct CaptionWords {
    std::string PeriodPrefix;
    std::string AmountOpen;
    std::string AmountClose;
    std::string LevelOpen;
    std::string LevelClose;
    std::string SpokenLevel;
};

// What a counter label shows, and the value assistive technology reads with its name.
struct CounterText {
    std::string Shown;
    std::string Spoken;

    friend bool operator==(const CounterText&, const CounterText&) = default;
};

// The caption a counter label shows now; none where it keeps the one it has: a fixed label,
// or the label of a feature that has never been in force.
std::optional<CounterText> CaptionOf(CounterCaption caption, const MatchCounters& counters,
                                     const MatchFeatures& features, const CaptionWords& words);

// The names of the items of a saved game.
struct ItemWords {
    std::string Title;
    std::string Row; // "%1" stands for the row, counted from 1
    // The label of each setting on the settings screen, in the order of SettingsFieldTable.
    std::array<std::string, SettingsFieldTable.size()> SettingLabels;
    std::array<std::string, SavedCounterCount> Counters;
};

// An item of a saved game by its number, named as the screens name it: a setting by the
// caption of its label on the settings screen, without the colon.
std::string ItemName(std::int32_t item, const ItemWords& words);

// What a label names: its caption without the colon that ends it, an ASCII one or the
// full-width one of Japanese.
std::string WithoutColon(std::string_view caption);

} // namespace kelvoran
