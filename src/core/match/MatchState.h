// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/settings/MatchSettings.h"

#include <cassert>
#include <cstdint>
#include <optional>

namespace kelvoran {

// The running numbers of a match.
struct MatchCounters {
    std::int64_t Generation = 0;    // lblJikan: steps made in this match
    std::int64_t BlueCount = 0;     // lblSeibutubrue
    std::int64_t RedCount = 0;      // lblSeibutured
    std::int64_t HandCells = 0;     // lblShokibrue: cells the player may still place
    std::int64_t CellGainClock = 0; // lblJikanbrue: steps since the last hand-cell gain
    std::int64_t RedGainClock = 0;  // lblJikanred: steps since the last red reinforcement
    friend bool operator==(const MatchCounters&, const MatchCounters&) = default;
};

// The optional features of a match, each switched off by a setting of 0.
enum class MatchFeature { TimeLimit, CellGain, RedGain };

// The features as the last set-up of the counters left them: whether each is in force, and
// the numbers it was last put in force with. A feature never yet in force has no numbers, so
// a screen can keep showing what it showed before the first match.
struct MatchFeatures {
    struct Gain {
        std::int32_t Period = 0;
        std::int32_t Amount = 0; // hand cells for the player, the sprinkle level 0 .. 6 for red
        friend bool operator==(const Gain&, const Gain&) = default;
    };

    // Before the first set-up every feature counts as in force, as the screen is designed.
    bool TimeLimitOn = true;
    bool CellGainOn = true;
    bool RedGainOn = true;
    std::optional<std::int32_t> TimeLimit;
    std::optional<Gain> CellGain;
    std::optional<Gain> RedGain; // its amount is the level the sprinkles really have

    bool InForce(MatchFeature feature) const {
        switch (feature) {
        case MatchFeature::TimeLimit:
            return TimeLimitOn;
        case MatchFeature::CellGain:
            return CellGainOn;
        case MatchFeature::RedGain:
            return RedGainOn;
        }
        assert(false && "an unknown feature");
        return true;
    }
    friend bool operator==(const MatchFeatures&, const MatchFeatures&) = default;
};

// A match as it stands between two steps, apart from any screen: the board, the settings it
// is played with, the counters, the features in force, and whether red has had its first
// sprinkle. What red will sprinkle next is not in it: that is up to the random source a step
// is given. The rules of a match are functions over it (core/match/MatchRules.h).
//
// It is a plain value of about 2.5 KB, so a copy is the way to try out a future of a match:
// its steps run the same rules as the game's, without drawing anything or keeping a history.
// The program keeps the match in play in one (ProgramState::Match).
struct MatchState {
    ::kelvoran::Board Board;
    MatchSettings Settings; // the program's: all zeros until the settings screen first opens
    MatchCounters Counters;
    MatchFeatures Features;
    bool RedSeeded = false; // the match has had its first red sprinkle

    friend bool operator==(const MatchState&, const MatchState&) = default;
};

} // namespace kelvoran
