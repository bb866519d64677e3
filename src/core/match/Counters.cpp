#include "match/Match.h"

#include "settings/Numbers.h"

#include <cassert>

namespace kelvoran {

void Match::ResetCounters() {
    const MatchSettings& settings = state_.MatchSettings;
    SetRunning(false);
    counters_.Generation = 0;
    counters_.CellGainClock = 0;
    counters_.RedGainClock = 0;

    // A feature whose setting is 0 is off: its labels are hidden and keep their captions.
    timeLimitShown_ = settings.TimeLimit != 0;
    if (timeLimitShown_) {
        timeLimitCaption_ = "/ " + DecimalText(settings.TimeLimit);
    }

    counters_.HandCells = settings.InitialCells;

    cellGainShown_ = settings.CellGainPeriod != 0;
    if (cellGainShown_) {
        cellGainPeriodCaption_ = "/ " + DecimalText(settings.CellGainPeriod);
        cellGainAmountCaption_ = "(" + DecimalText(settings.CellGainAmount) + ")";
    }

    redGainShown_ = settings.RedGainPeriod != 0;
    if (redGainShown_) {
        redGainPeriodCaption_ = "/ " + DecimalText(settings.RedGainPeriod);
        // Shown as the level the reinforcements really have, 1 .. 7.
        redGainLevelCaption_ =
            "(LV " + DecimalText(std::int64_t{NearestLevel(settings.RedGainLevel)} + 1) + ")";
    }
}

void Match::AdvanceGainClocks() {
    const MatchSettings& settings = state_.MatchSettings;
    if (cellGainShown_ && counters_.CellGainClock >= settings.CellGainPeriod) {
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

std::string Match::Caption(CounterLabel label) const {
    switch (label) {
    case CounterLabel::lblJikan:
        return DecimalText(counters_.Generation);
    case CounterLabel::lblSeigen:
        return timeLimitCaption_;
    case CounterLabel::lblSeibutubrue:
        return DecimalText(counters_.BlueCount);
    case CounterLabel::lblShokibrue:
        return DecimalText(counters_.HandCells);
    case CounterLabel::lblRyoubrue:
        return cellGainAmountCaption_;
    case CounterLabel::lblJikanbrue:
        return DecimalText(counters_.CellGainClock);
    case CounterLabel::lblJikanbrue2:
        return cellGainPeriodCaption_;
    case CounterLabel::lblSeibutured:
        return DecimalText(counters_.RedCount);
    case CounterLabel::lblRyoured:
        return redGainLevelCaption_;
    case CounterLabel::lblJikanred:
        return DecimalText(counters_.RedGainClock);
    case CounterLabel::lblJikanred2:
        return redGainPeriodCaption_;
    }
    assert(false && "a counter label without a caption");
    return {};
}

bool Match::Shown(CounterGroup group) const {
    switch (group) {
    case CounterGroup::None:
        return true;
    case CounterGroup::TimeLimit:
        return timeLimitShown_;
    case CounterGroup::CellGain:
        return cellGainShown_;
    case CounterGroup::RedGain:
        return redGainShown_;
    }
    assert(false && "an unknown counter group");
    return true;
}

} // namespace kelvoran
