// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchRules.h"

#include <cstdint>
#include <optional>

namespace kelvoran {

// A match as it stands between two steps, apart from any screen: what a player sees of it
// (the board, the counters, the settings and the features in force) and whether red has had
// its first sprinkle. What red will sprinkle next is not in it: that is up to the random
// source a step is given.
//
// It is a plain value of about 2.5 KB, so a copy is the way to try out a future of a match:
// its steps run the same rules as the game's, without drawing anything or keeping a history.
struct MatchPosition {
    ::kelvoran::Board Board;
    MatchSettings Settings;
    MatchCounters Counters;
    MatchFeatures Features;
    bool RedSeeded = true;

    MatchRules Rules() { return {Board, Settings, Counters, Features, RedSeeded}; }

    // One step; gives how the match ended, if this step ended it.
    std::optional<MatchOutcome> Step(RandomSource& random) { return Rules().Step(random).End; }
    // Steps until `steps` more have been made or the match has ended; gives how it ended.
    std::optional<MatchOutcome> Run(std::int64_t steps, RandomSource& random);

    // A press on a place, as a press on the board makes it; what it did, or would do.
    PressEffect Press(Place place) { return Rules().Press(place); }
    PressEffect EffectOfPress(Place place) const {
        return ::kelvoran::EffectOfPress(Board, Counters.HandCells, place);
    }

    friend bool operator==(const MatchPosition&, const MatchPosition&) = default;
};

} // namespace kelvoran
