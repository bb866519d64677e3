// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/BulkPlay.h"

#include "core/match/Match.h"
#include "core/match/Par.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <thread>

namespace kelvoran {

namespace {

// The value at a fraction of the way through sorted lengths (nearest rank).
std::int64_t Rank(const std::vector<std::int64_t>& sorted, std::size_t numerator,
                  std::size_t denominator) {
    assert(!sorted.empty());
    const std::size_t index = (sorted.size() - 1) * numerator / denominator;
    return sorted[index];
}

} // namespace

std::uint64_t MatchSeed(std::uint64_t runSeed, std::int64_t match) {
    // splitmix64 of the run seed and the match number: neighbouring matches get unrelated
    // sequences.
    return MixBits(runSeed + 0x9E3779B97F4A7C15ull * (static_cast<std::uint64_t>(match) + 1));
}

BulkMatch PlayOneMatch(const MatchSettings& settings, std::int64_t generations, std::uint64_t seed,
                       PlayerKind playerKind) {
    ProgramState state;
    state.Match.Settings = settings;
    state.SettingsReady = true;
    SeededRandom random(seed);
    UnseenView view;
    Match match(state, random, view);
    // A match whose first generation has no red is set up again, as the game does after
    // its box; the match counted is the one that then starts.
    match.NewMatch();

    // From there on nothing is drawn and no history is kept: a copy of the match's state runs
    // the same rules on its own.
    MatchState position = match.Snapshot();
    const std::unique_ptr<Player> player = MakePlayer(playerKind, PlayerSeed(seed));
    const std::optional<MatchOutcome> end = PlayOn(
        position, random, playerKind == PlayerKind::None ? nullptr : player.get(), generations);
    if (!end) {
        return {BulkOutcome::StillRunning, position.Counters.Generation};
    }
    return {*end == MatchOutcome::Won ? BulkOutcome::RedDiedOut : BulkOutcome::RedFilledTheBoard,
            position.Counters.Generation};
}

BulkPlayResult BulkPlay(const BulkPlayRequest& request) {
    assert(request.Matches >= 0 && request.Generations >= 0);
    BulkPlayResult result;
    result.Matches.resize(static_cast<std::size_t>(request.Matches));

    // Each thread takes the next match not yet taken; every match has its own seed and its
    // own place in the result, so the order of the work changes nothing.
    std::atomic<std::int64_t> next{0};
    const auto work = [&] {
        for (std::int64_t i = next++; i < request.Matches; i = next++) {
            result.Matches[static_cast<std::size_t>(i)] = PlayOneMatch(
                request.Settings, request.Generations, MatchSeed(request.Seed, i), request.Player);
        }
    };
    const unsigned jobs = std::max(1u, request.Jobs);
    std::vector<std::jthread> threads;
    for (unsigned j = 1; j < jobs; ++j) {
        threads.emplace_back(work);
    }
    work();
    threads.clear();

    std::vector<std::int64_t> lengths;
    lengths.reserve(result.Matches.size());
    for (const BulkMatch& match : result.Matches) {
        switch (match.Outcome) {
        case BulkOutcome::RedDiedOut:
            ++result.RedDiedOut;
            break;
        case BulkOutcome::RedFilledTheBoard:
            ++result.RedFilledTheBoard;
            break;
        case BulkOutcome::StillRunning:
            ++result.StillRunning;
            break;
        }
        lengths.push_back(match.Length);
        result.TotalGenerations += match.Length;
    }
    if (!lengths.empty()) {
        std::sort(lengths.begin(), lengths.end());
        result.Shortest = lengths.front();
        result.LowerQuartile = Rank(lengths, 1, 4);
        result.Median = Rank(lengths, 1, 2);
        result.UpperQuartile = Rank(lengths, 3, 4);
        result.Longest = lengths.back();
    }
    return result;
}

} // namespace kelvoran
