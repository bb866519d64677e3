// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"
#include "screens/widgets/Layout.h"

#include <array>
#include <optional>

namespace kelvoran {

// The window's own background: grey.
inline constexpr Rgb GameScreenGround{128, 128, 128};

// The game screen's texts are translated in the context of its class.
inline constexpr const char* GameScreenContext = "kelvoran::GameScreen";

// Every control of the game screen, as it was laid out.
extern const std::array<ControlSpec, 33> GameScreenLayout;

// What a counter label shows of the match.
enum class CounterCaption {
    Fixed,          // its caption from the layout, never written
    Generation,     // lblJikan
    TimeLimit,      // lblSeigen: "/ " and the time limit
    BlueCount,      // lblSeibutubrue
    HandCells,      // lblShokibrue
    CellGainAmount, // lblRyoubrue: the hand cells of a gain in brackets
    CellGainClock,  // lblJikanbrue
    CellGainPeriod, // lblJikanbrue2: "/ " and the period
    RedCount,       // lblSeibutured
    RedGainLevel,   // lblRyoured: the reinforcement level, 1 .. 7
    RedGainClock,   // lblJikanred
    RedGainPeriod,  // lblJikanred2: "/ " and the period
};

// The labels that show what the match keeps, and the feature group of each: a label of a
// feature is shown exactly while its feature is in force. The labels not listed are always
// shown with the caption of the layout.
struct CounterBinding {
    const char* Name;
    // What assistive technology reads before the number the label shows, as "時間: 12";
    // none for a label that only names its neighbour.
    const char* Spoken;
    CounterCaption Caption;
    std::optional<MatchFeature> Group; // none: always shown
};

extern const std::array<CounterBinding, 14> CounterBindings;

} // namespace kelvoran
