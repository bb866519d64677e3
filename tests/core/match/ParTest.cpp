// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Par.h"

#include "core/match/BulkPlay.h"
#include "core/match/MatchReplay.h"

#include <gtest/gtest.h>

#include <atomic>

namespace kelvoran {
namespace {

PlayerKind Named(const char* name) {
    return *PlayerNamed(name);
}

// The computer's par is its match of the challenge, told again by the record it leaves: the
// same every time, and the match that kelvoran-cli play gives its seed.
TEST(ParTest, TheParIsTheComputersMatchOfTheChallengeAndItsRecordTellsItAgain) {
    const struct {
        const char* Player;
        Challenge Of;
        std::int64_t Generations;
    } cases[] = {
        {"rollout", {DefaultSettings, 12345}, 600},
        {"random", {DefaultSettings, 12345}, 3000},
        {"none", {MatchSettings{100, 30, 100, 5, 6, 20, 6}, 8}, 3000},
        {"random", {MatchSettings{0, 100, 10, 20, 0, 0, 0}, 5}, 50},
    };
    for (const auto& c : cases) {
        const MatchRecord par = ChallengePar(c.Of, Named(c.Player), c.Generations);
        EXPECT_EQ(par, ChallengePar(c.Of, Named(c.Player), c.Generations)) << c.Player;
        EXPECT_EQ(par.From, c.Of);
        EXPECT_EQ(par.Presses.empty(), std::string_view(c.Player) == "none") << c.Player;

        const BulkMatch alone =
            PlayOneMatch(c.Of.Settings, c.Generations, c.Of.Seed, Named(c.Player));
        EXPECT_EQ(par.Generation, alone.Length) << c.Player;
        const BulkOutcome outcome = !par.Outcome ? BulkOutcome::StillRunning
                                    : *par.Outcome == MatchOutcome::Won
                                        ? BulkOutcome::RedDiedOut
                                        : BulkOutcome::RedFilledTheBoard;
        EXPECT_EQ(outcome, alone.Outcome) << c.Player;

        const auto checked = CheckRecord(par);
        ASSERT_TRUE(std::holds_alternative<CheckedRecord>(checked)) << c.Player;
        EXPECT_EQ(std::get<CheckedRecord>(checked).Verdict().Outcome, par.Outcome);
    }
    // The rollout player wins where the match left to itself is lost.
    EXPECT_EQ(ChallengePar({DefaultSettings, 12345}, Named("rollout"), 600).Outcome,
              MatchOutcome::Won);
    EXPECT_EQ(ChallengePar({DefaultSettings, 12345}, Named("none"), 3000).Outcome,
              MatchOutcome::Lost);
}

TEST(ParTest, AParStoppedEndsWhereItStandsStillRunning) {
    std::atomic<bool> stop{true};
    const Challenge challenge{DefaultSettings, 12345};
    const MatchRecord stopped = ChallengePar(challenge, Named("rollout"), 600, &stop);
    EXPECT_EQ(stopped.Outcome, std::nullopt);
    EXPECT_EQ(stopped.Generation, 0);
    EXPECT_TRUE(stopped.Presses.empty());
    // A stop never set changes nothing.
    stop = false;
    EXPECT_EQ(ChallengePar(challenge, Named("rollout"), 600, &stop),
              ChallengePar(challenge, Named("rollout"), 600));
}

} // namespace
} // namespace kelvoran
