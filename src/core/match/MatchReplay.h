// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchRecord.h"
#include "core/match/MatchRules.h"
#include "core/match/MatchState.h"
#include "core/match/RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

// A record's match told again through the rules: checked whole (is it a legal match, and
// what came of it), played back generation by generation, or taken up at any point. It is
// set up from its challenge by the set-up the live match uses (SetUpMatch), its sprinkles
// follow the challenge's seed as the game's do, and its presses and steps are the rules' own,
// so a record comes out the same wherever it is told.

namespace kelvoran {

// Where a record's match stands as it is told: after how many steps, with how many of the
// record's presses made. At generation G, the presses that came after generation G are made
// one by one before its next step.
struct RecordPosition {
    std::int64_t Generation = 0;
    std::size_t Presses = 0;
    friend bool operator==(const RecordPosition&, const RecordPosition&) = default;
};

// The engine the check, the playback and the live match's take-over share: the record's
// match on a state and a random source the caller keeps. It looks at nothing the record
// says about its end; the check does.
class RecordTeller {
public:
    // Sets the record's match up from its challenge: generation 0, no press made. The record
    // has a challenge, and the random source follows its seed (RandomSource::BeginMatch).
    RecordTeller(const MatchRecord& record, MatchState& state, RandomSource& random);

    RecordPosition Position() const { return position_; }
    // How the match has ended, if it has: a first generation without red ends it at the
    // set-up.
    const std::optional<MatchOutcome>& Ended() const { return ended_; }
    // The record's next press not made yet, if any is left.
    const RecordedPress* NextPress() const;
    // Makes the next press on the board as it stands, whatever generation it names, and
    // gives what the rules made of it.
    PressEffect MakeNextPress();
    // One generation step.
    StepReport Step();

private:
    const MatchRecord& record_;
    MatchState& state_;
    RandomSource& random_;
    RecordPosition position_;
    std::optional<MatchOutcome> ended_;
};

// What a legal record's match came to.
struct RecordVerdict {
    std::optional<MatchOutcome> Outcome; // none: still running after its last generation
    std::int64_t Generation = 0;         // where it ended, or where the record ends
    std::int64_t HandCellsSpent = 0;     // cells placed, less those taken back
    friend bool operator==(const RecordVerdict&, const RecordVerdict&) = default;
};

// The part of a record that is not a legal match.
enum class RecordPart { Challenge, Press, End };

enum class RecordProblem {
    NoChallenge,    // the record has no challenge to be told from (Challenge)
    WonBeforeStart, // the challenge's first generation has no red: no match (Challenge)
    Backwards,      // a press, or the end, at a generation before the press ahead of it
    AfterTheEnd,    // a press after the match was won or lost (ActualOutcome, ActualGeneration)
    Refused,        // a press the rules refuse (Effect: NoHandCells, OnBlue or NearRed)
    EndDiffers,     // the match does not end as the record says (ActualOutcome, none while
                    // it goes on, at ActualGeneration)
};

struct RecordFault {
    RecordPart Part;
    std::size_t Press = 0; // which press, from 0, for Press; the presses before the end, for End
    RecordProblem Problem;
    PressEffect Effect = PressEffect::Placed;
    std::optional<MatchOutcome> ActualOutcome;
    std::int64_t ActualGeneration = 0;
    std::int64_t EarlierGeneration = 0; // Backwards: the generation of the press ahead
    friend bool operator==(const RecordFault&, const RecordFault&) = default;
};

// A record that has been told through the rules and is a legal match, with what came of it.
// Only CheckRecord makes one, so whatever takes one may play it without checking again.
class CheckedRecord {
public:
    const MatchRecord& Record() const { return record_; }
    const Challenge& From() const { return *record_.From; }
    const RecordVerdict& Verdict() const { return verdict_; }

private:
    friend std::variant<CheckedRecord, RecordFault> CheckRecord(MatchRecord record,
                                                                RandomSource& random);
    CheckedRecord(MatchRecord record, RecordVerdict verdict)
        : record_(std::move(record)), verdict_(verdict) {}

    MatchRecord record_;
    RecordVerdict verdict_;
};

// Tells the record's match through the rules, from its challenge to where it ends: every
// press made at its generation and done as the rules allow, none after the match's end,
// their generations in order, and the end as it says. Gives the checked record, or the first
// part of it that is not a legal match. The random source is told to follow the
// challenge's seed; the game's are SeedSequences, and any will do (a scripted one for tests).
std::variant<CheckedRecord, RecordFault> CheckRecord(MatchRecord record, RandomSource& random);
// The same with a source of the game's own.
std::variant<CheckedRecord, RecordFault> CheckRecord(MatchRecord record);

// A checked record's match played back step by step, as a screen shows it: from the first
// generation of its challenge, each press at its generation, to its end.
class RecordPlayback {
public:
    explicit RecordPlayback(const CheckedRecord& record);
    RecordPlayback(const RecordPlayback&) = delete;
    RecordPlayback& operator=(const RecordPlayback&) = delete;

    // The match as it stands now.
    const MatchState& State() const { return state_; }
    RecordPosition Position() const { return teller_.Position(); }
    // Whether the record's next press comes at the generation that stands now.
    bool PressDue() const;
    // Makes that press and gives it, so that a screen draws its cell.
    RecordedPress MakePress();
    // One generation, while one is left before the record's end: the presses due at this one
    // made first, then the step.
    StepReport Step();
    // The record's end is reached: its match won or lost, or its last generation made and
    // every press of it made.
    bool Finished() const;
    // Plays on, without a step beyond the record's end, to a position of the record.
    void AdvanceTo(RecordPosition position);

private:
    CheckedRecord record_;
    MatchState state_;
    SeededRandom random_{0};
    RecordTeller teller_;
};

// Whether a challenge has a match to play: one whose first generation has no red is won
// before it starts, every time it is played, and no record can be made of it.
bool HasAMatch(const Challenge& challenge);

// The position at generation G of a record, before the presses that came after it.
RecordPosition AtGeneration(const MatchRecord& record, std::int64_t generation);

// The record's match at a position: the same board, counters and features as the match
// that was recorded had there.
MatchState MatchAt(const CheckedRecord& record, RecordPosition position);

// The record of a match taken up at a position: its challenge and its presses up to there,
// still running at that generation.
MatchRecord RecordUpTo(const MatchRecord& record, RecordPosition position);

} // namespace kelvoran
