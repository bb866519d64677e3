// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchRules.h"

#include "core/board/GenerationRule.h"
#include "core/board/RowMasks.h"
#include "core/settings/Numbers.h"

#include <cassert>
#include <cmath>

namespace kelvoran {

namespace {

// The number of places on the board: a board wholly red is a lost match.
constexpr std::int64_t AllPlaces = Board::BoardWidth * Board::BoardHeight;

} // namespace

// --- the red sprinkle and the census ---------------------------------------------------

std::int32_t SprinklePlacements(std::int32_t level) {
    const std::int32_t divisor = LevelDivisors[static_cast<std::size_t>(NearestLevel(level))];
    const std::int32_t places = Board::BoardWidth * Board::BoardHeight;
    const std::optional<std::int32_t> amount =
        RoundToInt32(static_cast<double>(places) / static_cast<double>(divisor));
    assert(amount.has_value());
    // The amount counts from 0 up to and including itself.
    return *amount + 1;
}

bool SpawnRed(MatchState& match, RandomSource& random) {
    if (match.RedSeeded && !match.Features.RedGainOn) {
        return false;
    }
    const std::int32_t level =
        match.RedSeeded ? match.Settings.RedGainLevel : match.Settings.RedInitialLevel;
    const std::int32_t placements = SprinklePlacements(level);

    random.BeginSprinkle();
    Board& board = match.Board;
    const std::int32_t layer = board.CurLayer();
    for (std::int32_t i = 0; i < placements; ++i) {
        // The column is drawn first, then the row. Whatever the place held becomes red.
        const auto column =
            static_cast<std::int32_t>(std::floor(random.NextUnit() * Board::BoardWidth));
        const auto row =
            static_cast<std::int32_t>(std::floor(random.NextUnit() * Board::BoardHeight));
        board.SetCell(layer, column, row, CellRed);
    }
    CountCells(match);
    const bool reinforcement = match.RedSeeded;
    match.RedSeeded = true;
    return reinforcement;
}

void CountCells(MatchState& match) {
    // Pending cells are not counted: they turn blue only at the next step.
    const Board& board = match.Board;
    match.Counters.BlueCount = board.Count(board.CurLayer(), CellBlue);
    match.Counters.RedCount = board.Count(board.CurLayer(), CellRed);
}

// --- the counters and the gains --------------------------------------------------------

void ResetCounters(MatchState& match) {
    const MatchSettings& settings = match.Settings;
    MatchCounters& counters = match.Counters;
    MatchFeatures& features = match.Features;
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

bool AdvanceGainClocks(MatchState& match, RandomSource& random) {
    const MatchSettings& settings = match.Settings;
    MatchCounters& counters = match.Counters;
    if (match.Features.CellGainOn && counters.CellGainClock >= settings.CellGainPeriod) {
        counters.CellGainClock = 0;
        counters.HandCells += settings.CellGainAmount;
    }
    // No switch is looked at here: with reinforcement off the clock stays at 0, so this
    // comes round at every step, and SpawnRed itself declines.
    if (counters.RedGainClock >= settings.RedGainPeriod) {
        counters.RedGainClock = 0;
        return SpawnRed(match, random);
    }
    return false;
}

// --- the set-up, the step and the end test ---------------------------------------------

StepReport SetUpMatch(MatchState& match, RandomSource& random) {
    match.Board.Clear();
    match.RedSeeded = false;
    SpawnRed(match, random);
    ResetCounters(match);
    // The sprinkle itself is never shown: the match starts from the generation grown out of
    // it.
    return StepMatch(match, random);
}

StepReport StepMatch(MatchState& match, RandomSource& random) {
    StepReport report;
    report.Reinforced = AdvanceGainClocks(match, random);

    Board& board = match.Board;
    const bool late =
        match.Features.TimeLimitOn && match.Counters.Generation > match.Settings.TimeLimit;
    NextGeneration(board, late);
    board.FlipLayer();

    MatchCounters& counters = match.Counters;
    counters.Generation += 1;
    if (match.Features.CellGainOn) {
        counters.CellGainClock += 1;
    }
    if (match.Features.RedGainOn) {
        counters.RedGainClock += 1;
    }
    CountCells(match);
    report.End = EndOfMatch(match);
    return report;
}

std::optional<MatchOutcome> RunMatch(MatchState& match, std::int64_t steps, RandomSource& random) {
    for (std::int64_t i = 0; i < steps; ++i) {
        if (const std::optional<MatchOutcome> end = StepMatch(match, random).End) {
            return end;
        }
    }
    return std::nullopt;
}

std::optional<MatchOutcome> EndOfMatch(const MatchState& match) {
    if (match.Counters.RedCount == 0) {
        return MatchOutcome::Won;
    }
    if (match.Counters.RedCount == AllPlaces) {
        return MatchOutcome::Lost;
    }
    return std::nullopt;
}

// --- the press on a place --------------------------------------------------------------

PressEffect EffectOfPress(const Board& board, std::int64_t handCells, Place place) {
    const std::int32_t layer = board.CurLayer();
    const CellCode pressed = board.Cell(layer, place.Column, place.Row);
    if (pressed == CellBlue) {
        return PressEffect::OnBlue;
    }
    // Nothing may be placed or taken back within one place of a red cell.
    for (std::int32_t dr = -1; dr <= 1; ++dr) {
        for (std::int32_t dc = -1; dc <= 1; ++dc) {
            const std::int32_t c = Board::WrapColumn(place.Column + dc);
            const std::int32_t r = Board::WrapRow(place.Row + dr);
            if (board.Cell(layer, c, r) == CellRed) {
                return PressEffect::NearRed;
            }
        }
    }
    if (pressed == CellPending) {
        return PressEffect::TakenBack;
    }
    return handCells > 0 ? PressEffect::Placed : PressEffect::NoHandCells;
}

PressEffect PressPlace(MatchState& match, Place place) {
    const PressEffect effect = EffectOfPress(match, place);
    Board& board = match.Board;
    if (effect == PressEffect::Placed) {
        board.SetCell(board.CurLayer(), place.Column, place.Row, CellPending);
        match.Counters.HandCells -= 1;
    } else if (effect == PressEffect::TakenBack) {
        board.SetCell(board.CurLayer(), place.Column, place.Row, CellEmpty);
        match.Counters.HandCells += 1;
    }
    return effect;
}

std::array<Board::RowBits, Board::BoardHeight> PlaceableRows(const Board::Layer& layer) {
    // Each red cell and the eight places around it, across the joined edges.
    const RowMask nearRed = Grown(layer.Red);
    std::array<Board::RowBits, Board::BoardHeight> placeable{};
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        const Board::RowBits taken = layer.Blue[row] | layer.Red[row] | layer.Pending[row];
        placeable[row] = ~(nearRed[row] | taken) & Board::RowMask;
    }
    return placeable;
}

} // namespace kelvoran
