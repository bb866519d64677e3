// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/settings/Numbers.h"

#include <cassert>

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
    std::optional<std::uint64_t> seed;
    for (;;) {
        if (challenge_) {
            state_.Settings = challenge_->Settings;
        }
        seed = random_.BeginMatch(challenge_ ? std::optional(challenge_->Seed) : std::nullopt);
        const std::optional<MatchOutcome> end = SetUpMatch();
        if (!end) {
            break;
        }
        Announce(*end);
        // The same challenge would end the same way again: a match of its settings with a new
        // seed follows instead.
        challenge_.reset();
    }
    ResetCounters();
    record_ = MatchRecord{};
    if (seed) {
        record_.From = Challenge{state_.Settings, *seed};
    }
    history_.Start(state_.Counters.Generation, state_.Counters.BlueCount, state_.Counters.RedCount);
    view_.Refresh();
}

void Match::PlayChallenge(const Challenge& challenge) {
    challenge_ = challenge;
    NewMatch();
}

std::optional<MatchOutcome> Match::SetUpMatch() {
    view_.ClearBoardPicture();
    SetRunning(false);
    const StepReport report = ::kelvoran::SetUpMatch(state_, random_);
    view_.DrawGeneration(state_.Board, state_.Board.CurLayer());
    const MatchCounters& counters = state_.Counters;
    history_.Record(counters.Generation, counters.BlueCount, counters.RedCount, report.Reinforced);
    view_.Refresh();
    return report.End;
}

void Match::PlayOnFrom(const CheckedRecord& record, RecordPosition position) {
    challenge_.reset();
    view_.ClearBoardPicture();
    SetRunning(false);
    // The record's match told again on this match's own state and random source, so that
    // the sprinkles to come are the record's too.
    RecordTeller teller(record.Record(), state_, random_);
    const MatchCounters& counters = state_.Counters;
    history_.Start(counters.Generation, counters.BlueCount, counters.RedCount);
    while (teller.Position() != position) {
        const RecordedPress* press = teller.NextPress();
        if (teller.Position().Presses < position.Presses &&
            press->Generation == teller.Position().Generation) {
            teller.MakeNextPress();
        } else {
            assert(teller.Position().Generation < position.Generation && !teller.Ended());
            const StepReport report = teller.Step();
            history_.Record(counters.Generation, counters.BlueCount, counters.RedCount,
                            report.Reinforced);
        }
    }
    // A match is taken up while it goes on: a playback that reached a won or lost end has
    // nothing left to play on.
    assert(!teller.Ended());
    record_ = RecordUpTo(record.Record(), position);
    view_.DrawGeneration(state_.Board, state_.Board.CurLayer());
    view_.Refresh();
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
        // Whatever ended the match (a step, or a loaded game stepped on), its record says so.
        record_.Outcome = end;
        record_.Generation = state_.Counters.Generation;
        lastEnded_ = record_;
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
    record_.Generation = counters.Generation;
    if (report.End) {
        record_.Outcome = report.End;
    }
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

std::optional<PressEffect> Match::PressOnBoard(float x, float y) {
    // Every press pauses the match, whatever it does to the board.
    SetRunning(false);

    const std::optional<std::int32_t> column = PlaceAt(x, Board::BoardWidth);
    const std::optional<std::int32_t> row = PlaceAt(y, Board::BoardHeight);
    if (!column || !row) {
        return std::nullopt;
    }
    return PressPlace({*column, *row});
}

PressEffect Match::PressPlace(Place place) {
    const PressEffect effect = ::kelvoran::PressPlace(state_, place);
    const bool changed = effect == PressEffect::Placed || effect == PressEffect::TakenBack;
    if (changed && !record_.Outcome) {
        record_.Presses.push_back({state_.Counters.Generation, place});
    }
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
    challenge_.reset();
    record_ = MatchRecord{};
    record_.Generation = counters.Generation;
    history_.Start(counters.Generation, counters.BlueCount, counters.RedCount);
    view_.Refresh();
}

SavedCounters Match::CountersToSave() const {
    const MatchCounters& counters = state_.Counters;
    return {counters.Generation, counters.HandCells, counters.CellGainClock, counters.RedGainClock};
}

} // namespace kelvoran
