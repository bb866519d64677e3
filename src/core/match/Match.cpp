// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Match.h"

#include "core/board/GenerationRule.h"

namespace kelvoran {

namespace {

// The number of places on the board: a board wholly red is a lost match.
constexpr std::int64_t AllPlaces = Board::BoardWidth * Board::BoardHeight;

} // namespace

Match::Match(ProgramState& state, RandomSource& random, MatchView& view)
    : state_(state), random_(random), view_(view) {}

void Match::NewMatch() {
    // A first generation without red ends its match at once; the box is shown and the next
    // match is set up here, in a loop, rather than from inside the step that ended it.
    while (const std::optional<MatchOutcome> end = SetUpMatch()) {
        Announce(*end);
    }
    ResetCounters();
    history_.Start(counters_.Generation, counters_.BlueCount, counters_.RedCount);
    view_.Refresh();
}

std::optional<MatchOutcome> Match::SetUpMatch() {
    state_.Board.Clear();
    view_.ClearBoardPicture();
    state_.RedSeeded = false;
    SpawnRed();
    ResetCounters();
    // The sprinkle itself is never shown: the match starts from the generation grown out
    // of it, with the clocks set back to 0 afterwards.
    return StepWithoutEndTest();
}

void Match::StepGeneration() {
    if (const std::optional<MatchOutcome> end = StepWithoutEndTest()) {
        Announce(*end);
        NewMatch();
    }
}

void Match::TimerTick() {
    if (running_ && !announcingEnd_) {
        StepGeneration();
    }
}

void Match::CheckMatchEnd() {
    if (const std::optional<MatchOutcome> end = Rules().EndOfMatch()) {
        Announce(*end);
        NewMatch();
    }
}

std::optional<MatchOutcome> Match::StepWithoutEndTest() {
    const StepReport report = Rules().Step(random_);
    // The generation just made is current now; it is drawn and shown with its counters.
    view_.DrawGeneration(state_.Board, state_.Board.CurLayer());
    history_.Record(counters_.Generation, counters_.BlueCount, counters_.RedCount,
                    report.Reinforced);
    view_.Refresh();
    return report.End;
}

std::optional<MatchOutcome> MatchRules::EndOfMatch() const {
    if (counters_->RedCount == 0) {
        return MatchOutcome::Won;
    }
    if (counters_->RedCount == AllPlaces) {
        return MatchOutcome::Lost;
    }
    return std::nullopt;
}

StepReport MatchRules::Step(RandomSource& random) {
    StepReport report;
    report.Reinforced = AdvanceGainClocks(random);

    Board& board = *board_;
    const bool late = features_->TimeLimitOn && counters_->Generation > settings_->TimeLimit;
    NextGeneration(board, late);
    board.FlipLayer();

    MatchCounters& counters = *counters_;
    counters.Generation += 1;
    if (features_->CellGainOn) {
        counters.CellGainClock += 1;
    }
    if (features_->RedGainOn) {
        counters.RedGainClock += 1;
    }
    CountCells();
    report.End = EndOfMatch();
    return report;
}

MatchPosition Match::Snapshot() const {
    return {state_.Board, state_.MatchSettings, counters_, features_, state_.RedSeeded};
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

} // namespace kelvoran
