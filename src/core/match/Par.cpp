// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Par.h"

#include "core/match/MatchReplay.h"
#include "core/match/MatchRules.h"

namespace kelvoran {

// Plays a match in rounds and builds a challenge's record from that loop. Each round applies the
// player's presses first and steps the match after them, so a recorded press carries the counter
// as it stood before the step. ChallengePar sets the match up, hands the same match and random
// source to PlayOn, and reads the generation reached once it returns.
std::optional<MatchOutcome> PlayOn(MatchState& match, RandomSource& random, Player* player,
                                   std::int64_t generations, std::vector<RecordedPress>* presses,
                                   const std::atomic<bool>* stop) {
    // Relaxed order is enough: the flag only ends the loop, and no other data is read on the
    // strength of it.
    while (match.Counters.Generation < generations &&
           (stop == nullptr || !stop->load(std::memory_order_relaxed))) {
        if (player != nullptr) {
            for (const Place& place : player->Decide(match)) {
                const PressEffect effect = PressPlace(match, place);
                if (presses != nullptr &&
                    (effect == PressEffect::Placed || effect == PressEffect::TakenBack)) {
                    presses->push_back({match.Counters.Generation, place});
                }
            }
        }
        if (const std::optional<MatchOutcome> end = StepMatch(match, random).End) {
            return end;
        }
    }
    return std::nullopt;
}

MatchRecord ChallengePar(const Challenge& challenge, PlayerKind player, std::int64_t generations,
                         const std::atomic<bool>* stop) {
    MatchRecord record;
    record.From = challenge;
    MatchState match;
    SeededRandom random(challenge.Seed);
    // The challenge's match set up as every match of it is.
    RecordTeller start(record, match, random);
    if (start.Ended()) {
        record.Outcome = start.Ended();
        return record;
    }
    // The player gets a seed derived from the challenge's and never sees `random`, so its choices
    // draw nothing from the sprinkles' sequence.
    const std::unique_ptr<Player> playing = MakePlayer(player, PlayerSeed(challenge.Seed));
    record.Outcome = PlayOn(match, random, player == PlayerKind::None ? nullptr : playing.get(),
                            generations, &record.Presses, stop);
    record.Generation = match.Counters.Generation;
    return record;
}

} // namespace kelvoran
