// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/Match.h"

#include "settings/MatchSettings.h"

#include <cassert>

namespace kelvoran {

bool MatchFeatures::InForce(MatchFeature feature) const {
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

void Match::ResetCounters() {
    const MatchSettings& settings = state_.MatchSettings;
    SetRunning(false);
    counters_.Generation = 0;
    counters_.CellGainClock = 0;
    counters_.RedGainClock = 0;

    // A feature whose setting is 0 is off, and keeps the numbers it last had.
    features_.TimeLimitOn = settings.TimeLimit != 0;
    if (features_.TimeLimitOn) {
        features_.TimeLimit = settings.TimeLimit;
    }

    counters_.HandCells = settings.InitialCells;

    features_.CellGainOn = settings.CellGainPeriod != 0;
    if (features_.CellGainOn) {
        features_.CellGain = MatchFeatures::Gain{settings.CellGainPeriod, settings.CellGainAmount};
    }

    features_.RedGainOn = settings.RedGainPeriod != 0;
    if (features_.RedGainOn) {
        // The level the reinforcements really have.
        features_.RedGain =
            MatchFeatures::Gain{settings.RedGainPeriod, NearestLevel(settings.RedGainLevel)};
    }
}

void Match::AdvanceGainClocks() {
    const MatchSettings& settings = state_.MatchSettings;
    if (features_.CellGainOn && counters_.CellGainClock >= settings.CellGainPeriod) {
        counters_.CellGainClock = 0;
        counters_.HandCells += settings.CellGainAmount;
    }
    // No switch is looked at here: with reinforcement off the clock stays at 0, so this
    // comes round at every step, and SpawnRed itself declines.
    if (counters_.RedGainClock >= settings.RedGainPeriod) {
        counters_.RedGainClock = 0;
        SpawnRed();
    }
}

} // namespace kelvoran
