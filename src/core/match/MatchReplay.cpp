// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchReplay.h"

#include <algorithm>
#include <cassert>

namespace kelvoran {

// --- The engine -----------------------------------------------------------------------------

RecordTeller::RecordTeller(const MatchRecord& record, MatchState& state, RandomSource& random)
    : record_(record), state_(state), random_(random) {
    assert(record.From.has_value());
    state_.Settings = record.From->Settings;
    // The seed has to be in force before SetUpMatch, which draws the first sprinkle. Otherwise the
    // board would not be the one the challenge stands for.
    [[maybe_unused]] const std::optional<std::uint64_t> followed =
        random_.BeginMatch(record.From->Seed);
    assert(followed == record.From->Seed && "the source follows the challenge's seed");
    // As the live match sets a match up: the first generation, then the clocks back to 0.
    ended_ = SetUpMatch(state_, random_).End;
    // The set-up's own step leaves the generation at 1, and the reset brings it back to 0, where
    // position_ starts. The end found by that step is kept in ended_.
    ResetCounters(state_);
}

// The count of presses made doubles as the index of the next one. The pointer leads into the
// caller's record, so it is good only while that record lives.
const RecordedPress* RecordTeller::NextPress() const {
    if (position_.Presses == record_.Presses.size()) {
        return nullptr;
    }
    return &record_.Presses[position_.Presses];
}

PressEffect RecordTeller::MakeNextPress() {
    const RecordedPress* press = NextPress();
    assert(press != nullptr);
    // The count moves on even when the rules refuse the press, so the caller must look at the
    // effect.
    ++position_.Presses;
    return PressPlace(state_, press->At);
}

StepReport RecordTeller::Step() {
    const StepReport report = StepMatch(state_, random_);
    // The generation is read back from the match's counters, so position and state cannot drift
    // apart.
    position_.Generation = state_.Counters.Generation;
    ended_ = report.End;
    return report;
}

// --- The check ------------------------------------------------------------------------------

namespace {

RecordFault Fault(RecordPart part, std::size_t press, RecordProblem problem) {
    RecordFault fault{};
    fault.Part = part;
    fault.Press = press;
    fault.Problem = problem;
    return fault;
}

bool Changes(PressEffect effect) {
    return effect == PressEffect::Placed || effect == PressEffect::TakenBack;
}

// Steps the match on to a generation, unless it ends before.
void StepTo(RecordTeller& teller, std::int64_t generation) {
    // A generation already reached makes no step: from 3, a target of 5 steps twice and a target
    // of 3 not at all.
    while (!teller.Ended() && teller.Position().Generation < generation) {
        teller.Step();
    }
}

} // namespace

std::variant<CheckedRecord, RecordFault> CheckRecord(MatchRecord record, RandomSource& random) {
    if (!record.From) {
        return Fault(RecordPart::Challenge, 0, RecordProblem::NoChallenge);
    }
    MatchState state;
    RecordTeller teller(record, state, random);
    if (teller.Ended()) {
        return Fault(RecordPart::Challenge, 0, RecordProblem::WonBeforeStart);
    }

    std::int64_t spent = 0;
    // Starting from 0 also turns away a negative generation. Equal generations pass, so presses at
    // 4, 4, 2 fail at press 2 with an earlier generation of 4.
    std::int64_t earlier = 0;
    for (std::size_t at = 0; at < record.Presses.size(); ++at) {
        const RecordedPress& press = record.Presses[at];
        if (press.Generation < earlier) {
            RecordFault fault = Fault(RecordPart::Press, at, RecordProblem::Backwards);
            fault.EarlierGeneration = earlier;
            return fault;
        }
        earlier = press.Generation;
        StepTo(teller, press.Generation);
        // Tested after stepping, so a press at the very generation that ended the match is refused
        // too: won at 12, a press at 12 comes after the end.
        if (teller.Ended()) {
            RecordFault fault = Fault(RecordPart::Press, at, RecordProblem::AfterTheEnd);
            fault.ActualOutcome = teller.Ended();
            fault.ActualGeneration = teller.Position().Generation;
            return fault;
        }
        const PressEffect effect = teller.MakeNextPress();
        if (!Changes(effect)) {
            RecordFault fault = Fault(RecordPart::Press, at, RecordProblem::Refused);
            fault.Effect = effect;
            return fault;
        }
        // Five cells placed and two taken back give 3. Hand cells gained along the way do not
        // enter into it.
        spent += effect == PressEffect::Placed ? 1 : -1;
    }

    const std::size_t presses = record.Presses.size();
    // Without this test StepTo would simply do nothing, and the fault would be reported as a
    // differing end.
    if (record.Generation < earlier) {
        RecordFault fault = Fault(RecordPart::End, presses, RecordProblem::Backwards);
        fault.EarlierGeneration = earlier;
        return fault;
    }
    StepTo(teller, record.Generation);
    const std::optional<MatchOutcome> ended = teller.Ended();
    const std::int64_t generation = teller.Position().Generation;
    // A record said to be running at 50 whose match is lost at 40 differs in both, and the fault
    // carries the loss and 40.
    if (ended != record.Outcome || generation != record.Generation) {
        RecordFault fault = Fault(RecordPart::End, presses, RecordProblem::EndDiffers);
        fault.ActualOutcome = ended;
        fault.ActualGeneration = generation;
        return fault;
    }
    const RecordVerdict verdict{ended, generation, spent};
    // The move comes last because the teller refers to this same record. The verdict holds copies
    // taken before it.
    return CheckedRecord(std::move(record), verdict);
}

std::variant<CheckedRecord, RecordFault> CheckRecord(MatchRecord record) {
    // The 0 is only a starting value: the teller hands over the challenge's seed before anything
    // is drawn.
    SeededRandom random(0);
    return CheckRecord(std::move(record), random);
}

// --- Playing back ---------------------------------------------------------------------------

RecordPlayback::RecordPlayback(const CheckedRecord& record)
    : record_(record), teller_(record_.Record(), state_, random_) {}

// Equality is enough because a checked record's presses are in order and none is left behind by a
// step.
bool RecordPlayback::PressDue() const {
    const RecordedPress* press = teller_.NextPress();
    return press != nullptr && press->Generation == teller_.Position().Generation;
}

RecordedPress RecordPlayback::MakePress() {
    assert(PressDue());
    // Copied before the press is made, since NextPress then moves on to the following one.
    const RecordedPress press = *teller_.NextPress();
    [[maybe_unused]] const PressEffect effect = teller_.MakeNextPress();
    assert(effect == PressEffect::Placed || effect == PressEffect::TakenBack);
    return press;
}

StepReport RecordPlayback::Step() {
    assert(Position().Generation < record_.Record().Generation);
    // A press left unmade here would fall behind the generation and never be due again.
    while (PressDue()) {
        MakePress();
    }
    return teller_.Step();
}

bool RecordPlayback::Finished() const {
    // A checked record's match ends exactly where the record does.
    return teller_.NextPress() == nullptr &&
           teller_.Position().Generation == record_.Record().Generation;
}

void RecordPlayback::AdvanceTo(RecordPosition position) {
    const MatchRecord& record = record_.Record();
    assert(position.Generation <= record.Generation && position.Presses <= record.Presses.size());
    // With presses at 0, 2, 2 and a target of generation 2 with two presses, this makes a press,
    // two steps and a press, leaving the third due. It only goes forward.
    for (;;) {
        const RecordPosition now = Position();
        if (now.Presses < position.Presses && PressDue()) {
            MakePress();
        } else if (now.Generation < position.Generation) {
            // A position is one the match passes through: every press due before a step is
            // made before it.
            assert(!PressDue());
            teller_.Step();
        } else {
            break;
        }
    }
    assert(Position() == position);
}

bool HasAMatch(const Challenge& challenge) {
    MatchRecord record;
    record.From = challenge;
    MatchState state;
    SeededRandom random(challenge.Seed);
    // Building the teller already runs the set-up, so no step or press is needed.
    return !RecordTeller(record, state, random).Ended();
}

RecordPosition AtGeneration(const MatchRecord& record, std::int64_t generation) {
    // Presses at 0, 2, 2, 5 give 1 for generation 2. The count serves as a position because the
    // presses are in order.
    const auto before =
        std::count_if(record.Presses.begin(), record.Presses.end(),
                      [&](const RecordedPress& press) { return press.Generation < generation; });
    return {generation, static_cast<std::size_t>(before)};
}

// Each call plays from the set-up onward, so a later position costs more steps.
MatchState MatchAt(const CheckedRecord& record, RecordPosition position) {
    RecordPlayback playback(record);
    playback.AdvanceTo(position);
    return playback.State();
}

MatchRecord RecordUpTo(const MatchRecord& record, RecordPosition position) {
    MatchRecord upTo;
    upTo.From = record.From;
    // The position may not count more presses than the record has, or the range would run past its
    // end.
    upTo.Presses.assign(record.Presses.begin(),
                        record.Presses.begin() + static_cast<std::ptrdiff_t>(position.Presses));
    upTo.Generation = position.Generation;
    return upTo;
}

} // namespace kelvoran
