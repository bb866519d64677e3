// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/settings/Numbers.h"

namespace kelvoran {

namespace {

// The column or row under a pointer position: rounded to a whole pixel, halves to even, then
// divided by the tile size. No value when that falls off the board, as it can for a position
// within half a pixel of its far edge.
std::optional<std::int32_t> PlaceAt(float position, std::int32_t places) {
    const std::optional<std::int32_t> pixel = RoundToInt32(position);
    if (!pixel) {
        return std::nullopt;
    }
    const std::int32_t place = *pixel / 10;
    if (place < 0 || place >= places) {
        return std::nullopt;
    }
    return place;
}

} // namespace

Match::Match(ProgramState& state, RandomSource& random, MatchView& view)
    : state_(state.Match), random_(random), view_(view) {
    // The board, the settings and the first sprinkle are the program's; the counters and
    // the features are this match's, and start as the screen is designed.
    state_.Counters = MatchCounters{};
    state_.Features = MatchFeatures{};
}

// --- set-up and the step cycle ----------------------------------------------------------

void Match::NewMatch() {
    // A first generation without red ends its match at once; the box is shown and the next
    // match is set up here, in a loop, rather than from inside the step that ended it.
    while (const std::optional<MatchOutcome> end = SetUpMatch()) {
        Announce(*end);
    }
    ResetCounters();
    history_.Start(state_.Counters.Generation, state_.Counters.BlueCount, state_.Counters.RedCount);
    view_.Refresh();
}

std::optional<MatchOutcome> Match::SetUpMatch() {
    state_.Board.Clear();
    view_.ClearBoardPicture();
    state_.RedSeeded = false;
    SpawnRed(state_, random_);
    ResetCounters();
    // The sprinkle itself is never shown: the match starts from the generation grown out
    // of it, with the clocks set back to 0 afterwards.
    return StepWithoutEndTest();
}

void Match::ResetCounters() {
    SetRunning(false);
    ::kelvoran::ResetCounters(state_);
}

void Match::StepGeneration() {
    StepWithoutEndTest();
    CheckMatchEnd();
}

void Match::TimerTick() {
    if (running_ && !announcingEnd_) {
        StepGeneration();
    }
}

void Match::CheckMatchEnd() {
    if (const std::optional<MatchOutcome> end = EndOfMatch(state_)) {
        Announce(*end);
        NewMatch();
    }
}

std::optional<MatchOutcome> Match::StepWithoutEndTest() {
    const StepReport report = StepMatch(state_, random_);
    // The generation just made is current now; it is drawn and shown with its counters.
    view_.DrawGeneration(state_.Board, state_.Board.CurLayer());
    const MatchCounters& counters = state_.Counters;
    history_.Record(counters.Generation, counters.BlueCount, counters.RedCount, report.Reinforced);
    view_.Refresh();
    return report.End;
}

void Match::Announce(MatchOutcome outcome) {
    announcingEnd_ = true;
    view_.AnnounceEnd(outcome);
    announcingEnd_ = false;
}

void Match::SetRunning(bool running) {
    if (running != running_) {
        running_ = running;
        view_.RunningChanged(running);
    }
}

// --- presses on the board ---------------------------------------------------------------

void Match::PressOnBoard(float x, float y) {
    // Every press pauses the match, whatever it does to the board.
    SetRunning(false);

    const std::optional<std::int32_t> column = PlaceAt(x, Board::BoardWidth);
    const std::optional<std::int32_t> row = PlaceAt(y, Board::BoardHeight);
    if (!column || !row) {
        return;
    }
    PressPlace({*column, *row});
}

PressEffect Match::PressPlace(Place place) {
    const PressEffect effect = ::kelvoran::PressPlace(state_, place);
    switch (effect) {
    case PressEffect::Placed:
        view_.DrawCell(place.Column, place.Row, CellPending);
        break;
    case PressEffect::TakenBack:
        view_.DrawCell(place.Column, place.Row, CellEmpty);
        break;
    case PressEffect::NoHandCells:
        break;
    case PressEffect::OnBlue:
    case PressEffect::NearRed:
        // Refused before the board is looked at again: nothing is shown afresh.
        return effect;
    }
    view_.Refresh();
    return effect;
}

// --- saved games ------------------------------------------------------------------------

void Match::LoadSavedGame(const SavedGame& game) {
    Board& board = state_.Board;
    MatchCounters& counters = state_.Counters;
    const std::int32_t layer = board.CurLayer();
    counters.BlueCount = 0;
    counters.RedCount = 0;
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            const std::optional<CellCode> code = CodeOfDigit(game.Digit(column, row));
            if (!code) {
                continue;
            }
            board.SetCell(layer, column, row, *code);
            view_.DrawCell(column, row, *code);
            counters.BlueCount += *code == CellBlue ? 1 : 0;
            counters.RedCount += *code == CellRed ? 1 : 0;
        }
    }

    state_.Settings = game.Settings;
    // The labels of the features follow the settings just loaded; the clocks and the hand
    // cells then take the numbers the game was saved with.
    ResetCounters();
    counters.Generation = game.Counters.Generation;
    counters.HandCells = game.Counters.HandCells;
    counters.CellGainClock = game.Counters.CellGainClock;
    counters.RedGainClock = game.Counters.RedGainClock;
    history_.Start(counters.Generation, counters.BlueCount, counters.RedCount);
    view_.Refresh();
}

SavedCounters Match::CountersToSave() const {
    const MatchCounters& counters = state_.Counters;
    return {counters.Generation, counters.HandCells, counters.CellGainClock, counters.RedGainClock};
}

} // namespace kelvoran
