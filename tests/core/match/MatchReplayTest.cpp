// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchReplay.h"

#include "core/match/MatchFakes.h"
#include "core/match/PlayedMatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvoran {
namespace {

// A place of the current layer whose press does what is asked, if there is one.
std::optional<Place> PlaceFor(const MatchState& match, PressEffect effect, std::int64_t handCells) {
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            // The stock is passed apart from the match, so a caller can ask about a stock of its
            // own choosing.
            if (EffectOfPress(match.Board, handCells, {column, row}) == effect) {
                return Place{column, row};
            }
        }
    }
    return std::nullopt;
}

// One real lost match supplies the record. The tests alter a copy of it in one respect and look at
// the fault that the check reports, so what they find comes from that change alone.
class RecordCheckTest : public testing::Test {
protected:
    // A lost match with presses at several generations, and its check.
    RecordCheckTest() : played(QuicklyLost, 1, 3000), record(played.Record()) {}

    std::variant<CheckedRecord, RecordFault> Check(const MatchRecord& changed) {
        return CheckRecord(changed);
    }

    // The record with a press put in at a generation, after those of its generation.
    MatchRecord WithPress(RecordedPress press) const {
        MatchRecord changed = record;
        // Finds the first press of a later generation, which keeps the list in order: with presses
        // at 0, 0 and 3, a new one at 0 goes in at index 2. The list must already be sorted by
        // generation.
        const auto at =
            std::upper_bound(changed.Presses.begin(), changed.Presses.end(), press.Generation,
                             [](std::int64_t generation, const RecordedPress& p) {
                                 return generation < p.Generation;
                             });
        changed.Presses.insert(at, press);
        return changed;
    }

    std::size_t IndexOf(const MatchRecord& changed, RecordedPress press) const {
        // Gives the index of the first equal press, or the number of presses if there is none.
        return static_cast<std::size_t>(
            std::find(changed.Presses.begin(), changed.Presses.end(), press) -
            changed.Presses.begin());
    }

    RecordFault FaultOf(const MatchRecord& changed) {
        const auto checked = Check(changed);
        // This does not stop the test, so the next line checks again and returns an empty fault
        // where std::get would throw.
        EXPECT_TRUE(std::holds_alternative<RecordFault>(checked));
        return std::holds_alternative<RecordFault>(checked) ? std::get<RecordFault>(checked)
                                                            : RecordFault{};
    }

    // The match of the record just before the presses that came after a generation.
    MatchState Before(std::int64_t generation) const { return played.before.at(generation); }

    // Has to be declared before the record, which is initialised from it.
    PlayedMatch played;
    MatchRecord record;
};

TEST_F(RecordCheckTest, ALegalRecordIsCheckedAsWhatItIs) {
    ASSERT_EQ(record.Outcome, MatchOutcome::Lost);
    ASSERT_GT(record.Presses.size(), 10U);
    const auto checked = Check(record);
    ASSERT_TRUE(std::holds_alternative<CheckedRecord>(checked));
    EXPECT_EQ(std::get<CheckedRecord>(checked).Record(), record);
    EXPECT_EQ(std::get<CheckedRecord>(checked).Verdict().Outcome, MatchOutcome::Lost);
}

TEST_F(RecordCheckTest, APressTheRulesRefuseIsTheFaultWithWhatTheRulesSay) {
    // At generation 0 the hand cells are still there; later the player has spent them all,
    // and some of them stand as blue.
    std::int64_t spent = 1;
    // Stops at the first generation that has no hand cells left and a blue cell on the board. The
    // test with contains ends the search where the match does, and the assertion below reports
    // that case.
    while (played.before.contains(spent) && !(Before(spent).Counters.HandCells == 0 &&
                                              PlaceFor(Before(spent), PressEffect::OnBlue, 0))) {
        ++spent;
    }
    ASSERT_TRUE(played.before.contains(spent)) << "the player never spent every hand cell";
    // Generation spent serves twice: an empty place away from red is refused for want of hand
    // cells, while a blue one is refused as blue although the stock is empty too.
    const struct {
        std::int64_t Generation;
        PressEffect Effect;
    } cases[] = {
        {0, PressEffect::NearRed},
        {spent, PressEffect::NoHandCells},
        {spent, PressEffect::OnBlue},
    };
    for (const auto& c : cases) {
        const MatchState match = Before(c.Generation);
        const std::optional<Place> place = PlaceFor(match, c.Effect, match.Counters.HandCells);
        ASSERT_TRUE(place) << static_cast<int>(c.Effect);
        // After the presses of the record at that generation, which come first.
        const RecordedPress press{c.Generation, *place};
        // The same place is pressed after the recorded presses of that generation, so the refusal
        // has to hold on the board they leave as well.
        const MatchRecord changed = WithPress(press);
        const RecordFault fault = FaultOf(changed);
        EXPECT_EQ(fault.Part, RecordPart::Press);
        EXPECT_EQ(fault.Press, IndexOf(changed, press));
        EXPECT_EQ(fault.Problem, RecordProblem::Refused);
        EXPECT_EQ(fault.Effect, c.Effect);
    }
    // With hand cells in stock at generation 0, the refusal beside red cannot be due to an empty
    // stock.
    EXPECT_GT(Before(0).Counters.HandCells, 0);
}

TEST_F(RecordCheckTest, APressAfterTheEndIsTheFaultAndSaysWhereTheMatchEnded) {
    MatchRecord changed = record;
    changed.Presses.push_back({record.Generation + 5, {0, 0}});
    // The stated end moves along with the press, so the press does not lie behind the end that the
    // record itself gives.
    changed.Generation = record.Generation + 5;
    const RecordFault fault = FaultOf(changed);
    EXPECT_EQ(fault.Part, RecordPart::Press);
    // The added press is the last, so its index is the old number of presses.
    EXPECT_EQ(fault.Press, record.Presses.size());
    EXPECT_EQ(fault.Problem, RecordProblem::AfterTheEnd);
    EXPECT_EQ(fault.ActualOutcome, MatchOutcome::Lost);
    EXPECT_EQ(fault.ActualGeneration, record.Generation);

    // A press that came after the generation that ended it is after the end as well.
    changed.Presses.back().Generation = record.Generation;
    EXPECT_EQ(FaultOf(changed).Problem, RecordProblem::AfterTheEnd);
}

TEST_F(RecordCheckTest, AGenerationGoingBackwardsIsTheFault) {
    MatchRecord changed = record;
    const auto later = std::find_if(changed.Presses.begin(), changed.Presses.end(),
                                    [](const RecordedPress& p) { return p.Generation > 0; });
    ASSERT_NE(later, changed.Presses.end());
    // Read before the swap, after which the iterator points at the other press.
    const std::int64_t generation = later->Generation;
    // Swaps the values while the iterators stay in place. Generations 0, 0, 4 become 0, 4, 0, so
    // the fault lies at index 2, where later points, and the earlier generation is 4.
    std::iter_swap(later - 1, later);
    const RecordFault fault = FaultOf(changed);
    EXPECT_EQ(fault.Part, RecordPart::Press);
    EXPECT_EQ(fault.Press, static_cast<std::size_t>(later - changed.Presses.begin()));
    EXPECT_EQ(fault.Problem, RecordProblem::Backwards);
    EXPECT_EQ(fault.EarlierGeneration, generation);

    // An end before the last press is backwards too.
    changed = record;
    // With no outcome claimed, the fault can only be about the order.
    changed.Outcome = std::nullopt;
    changed.Generation = record.Presses.back().Generation - 1;
    const RecordFault end = FaultOf(changed);
    EXPECT_EQ(end.Part, RecordPart::End);
    // A fault of the end has no press of its own, so the index is one past the last press.
    EXPECT_EQ(end.Press, record.Presses.size());
    EXPECT_EQ(end.Problem, RecordProblem::Backwards);
}

TEST_F(RecordCheckTest, AnEndOtherThanTheMatchsIsTheFaultWithTheMatchsOwn) {
    // Each row pairs what the record claims with what the match does. In the third the loss is
    // claimed one generation early, where the match is still running, so the actual outcome there
    // is none. In the last the match is over long before the claimed generation.
    const struct {
        std::optional<MatchOutcome> Said;
        std::int64_t SaidAt;
        std::optional<MatchOutcome> Actual;
        std::int64_t ActualAt;
    } cases[] = {
        {MatchOutcome::Won, record.Generation, MatchOutcome::Lost, record.Generation},
        {MatchOutcome::Lost, record.Generation + 1, MatchOutcome::Lost, record.Generation},
        {MatchOutcome::Lost, record.Generation - 1, std::nullopt, record.Generation - 1},
        {std::nullopt, record.Generation, MatchOutcome::Lost, record.Generation},
        {std::nullopt, record.Generation + 100, MatchOutcome::Lost, record.Generation},
    };
    for (const auto& c : cases) {
        MatchRecord changed = record;
        changed.Outcome = c.Said;
        changed.Generation = c.SaidAt;
        const RecordFault fault = FaultOf(changed);
        EXPECT_EQ(fault.Part, RecordPart::End) << c.SaidAt;
        EXPECT_EQ(fault.Problem, RecordProblem::EndDiffers) << c.SaidAt;
        EXPECT_EQ(fault.ActualOutcome, c.Actual) << c.SaidAt;
        EXPECT_EQ(fault.ActualGeneration, c.ActualAt) << c.SaidAt;
    }
    // Where it still ran, a record may end at any generation.
    MatchRecord running = record;
    running.Outcome = std::nullopt;
    running.Generation = record.Generation - 1;
    // The same early generation as in the third case above, but without a claimed loss, so nothing
    // contradicts the match.
    EXPECT_TRUE(std::holds_alternative<CheckedRecord>(Check(running)));
}

TEST_F(RecordCheckTest, ARecordWithoutAMatchToTellIsTheChallengesFault) {
    MatchRecord loaded = record;
    loaded.From = std::nullopt;
    const RecordFault none = FaultOf(loaded);
    EXPECT_EQ(none.Part, RecordPart::Challenge);
    EXPECT_EQ(none.Problem, RecordProblem::NoChallenge);

    // A challenge whose first generation has no red: a lone cell dies at once.
    ScriptedRandom lone;
    lone.Sprinkles.push_back({{1, 1}});
    // The scripted source stands in for the seeded one, so the lone cell replaces the sprinkle
    // that the record's seed would give.
    const auto checked = CheckRecord(record, lone);
    ASSERT_TRUE(std::holds_alternative<RecordFault>(checked));
    EXPECT_EQ(std::get<RecordFault>(checked).Part, RecordPart::Challenge);
    EXPECT_EQ(std::get<RecordFault>(checked).Problem, RecordProblem::WonBeforeStart);
    // A single seed shows that the challenge was set up once and not tried again.
    EXPECT_EQ(lone.SeedsGiven, std::vector<std::optional<std::uint64_t>>{record.From->Seed});
}

TEST(RecordPositionTest, AGenerationsPositionComesBeforeThePressesAfterIt) {
    MatchRecord record;
    record.Presses = {{0, {1, 1}}, {0, {2, 2}}, {3, {3, 3}}, {7, {4, 4}}};
    EXPECT_EQ(AtGeneration(record, 0), (RecordPosition{0, 0}));
    EXPECT_EQ(AtGeneration(record, 1), (RecordPosition{1, 2}));
    // The press at generation 3 is not counted yet, as it comes after this position. From
    // generation 4 on it is, which makes three.
    EXPECT_EQ(AtGeneration(record, 3), (RecordPosition{3, 2}));
    EXPECT_EQ(AtGeneration(record, 4), (RecordPosition{4, 3}));
    EXPECT_EQ(AtGeneration(record, 9), (RecordPosition{9, 4}));
    record.From = Challenge{DefaultSettings, 1};
    // Keeps the first three presses and drops the one at generation 7. The end becomes generation
    // 4 with no outcome, as in a match still running.
    const MatchRecord upTo = RecordUpTo(record, {4, 3});
    EXPECT_EQ(upTo, (MatchRecord{record.From, {{0, {1, 1}}, {0, {2, 2}}, {3, {3, 3}}}, {}, 4}));
}

} // namespace
} // namespace kelvoran
