// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/settings/MatchSettings.h"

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

void MatchRules::ResetCounters() {
    const MatchSettings& settings = *settings_;
    MatchCounters& counters = *counters_;
    MatchFeatures& features = *features_;
    counters.Generation = 0;
    counters.CellGainClock = 0;
    counters.RedGainClock = 0;

    // A feature whose setting is 0 is off, and keeps the numbers it last had.
    features.TimeLimitOn = settings.TimeLimit != 0;
    if (features.TimeLimitOn) {
        features.TimeLimit = settings.TimeLimit;
    }

    counters.HandCells = settings.InitialCells;

    features.CellGainOn = settings.CellGainPeriod != 0;
    if (features.CellGainOn) {
        features.CellGain = MatchFeatures::Gain{settings.CellGainPeriod, settings.CellGainAmount};
    }

    features.RedGainOn = settings.RedGainPeriod != 0;
    if (features.RedGainOn) {
        // The level the reinforcements really have.
        features.RedGain =
            MatchFeatures::Gain{settings.RedGainPeriod, NearestLevel(settings.RedGainLevel)};
    }
}

bool MatchRules::AdvanceGainClocks(RandomSource& random) {
    const MatchSettings& settings = *settings_;
    MatchCounters& counters = *counters_;
    if (features_->CellGainOn && counters.CellGainClock >= settings.CellGainPeriod) {
        counters.CellGainClock = 0;
        counters.HandCells += settings.CellGainAmount;
    }
    // No switch is looked at here: with reinforcement off the clock stays at 0, so this
    // comes round at every step, and SpawnRed itself declines.
    if (counters.RedGainClock >= settings.RedGainPeriod) {
        counters.RedGainClock = 0;
        return SpawnRed(random);
    }
    return false;
}

void Match::ResetCounters() {
    SetRunning(false);
    Rules().ResetCounters();
}

void Match::AdvanceGainClocks() {
    Rules().AdvanceGainClocks(random_);
}

} // namespace kelvoran
