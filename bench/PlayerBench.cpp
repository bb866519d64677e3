// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/BulkPlay.h"
#include "core/match/Match.h"
#include "core/player/RolloutPlayer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

namespace kelvoran {
namespace {

constexpr MatchSettings Harder{1000, 30, 100, 5, 6, 200, 3};
constexpr MatchSettings Hardest{1000, 30, 100, 5, 6, 200, 6};

// A fixed set of positions in which the rollout player has a decision to make (three hand
// cells or more): every third such position of the matches it plays from fixed seeds, on
// the default settings, on harder ones and on the hardest of the difficulty table. The same
// set at every run.
const std::vector<MatchState>& DecisionPositions() {
    static const std::vector<MatchState> positions = [] {
        std::vector<MatchState> found;
        for (const MatchSettings& settings : {DefaultSettings, Harder, Hardest}) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                ProgramState state;
                state.Match.Settings = settings;
                SeededRandom random(MatchSeed(424242, static_cast<std::int64_t>(seed)));
                UnseenView view;
                Match match(state, random, view);
                match.NewMatch();
                MatchState position = match.Snapshot();
                RolloutPlayer player(seed);
                std::int64_t thinking = 0;
                while (position.Counters.Generation < 1500) {
                    if (position.Counters.HandCells >= RolloutPlayer::ShapeCells &&
                        thinking++ % 3 == 0) {
                        found.push_back(position);
                    }
                    for (const Place& place : player.Decide(position)) {
                        PressPlace(position, place);
                    }
                    if (StepMatch(position, random).End) {
                        break;
                    }
                }
            }
        }
        return found;
    }();
    return positions;
}

// One decision of the rollout player on each position of the set, each timed alone: the
// mean, the 95th percentile and the worst, on the one core the benchmark runs on.
void BM_RolloutDecision(benchmark::State& benchState) {
    const std::vector<MatchState>& positions = DecisionPositions();
    RolloutPlayer player(7);
    std::vector<double> seconds;
    for (auto _ : benchState) {
        for (const MatchState& position : positions) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(player.Decide(position));
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(seconds.begin(), seconds.end());
    double total = 0;
    for (const double s : seconds) {
        total += s;
    }
    const auto ms = [](double s) { return benchmark::Counter(s * 1000); };
    benchState.counters["positions"] = static_cast<double>(positions.size());
    benchState.counters["mean_ms"] = ms(total / static_cast<double>(seconds.size()));
    benchState.counters["p95_ms"] = ms(seconds[seconds.size() * 95 / 100]);
    benchState.counters["worst_ms"] = ms(seconds.back());
}
BENCHMARK(BM_RolloutDecision)->Unit(benchmark::kMillisecond)->Iterations(3);

// A step of a match as the game makes it (the history kept, a view told) beside the step of a
// position, which a player's futures make: default settings without a time limit, the match
// running on (started afresh when it ends).
constexpr MatchSettings Endless{0, 30, 100, 5, 5, 200, 0};

void BM_MatchStep(benchmark::State& benchState) {
    ProgramState state;
    state.Match.Settings = Endless;
    SeededRandom random(1);
    UnseenView view;
    Match match(state, random, view);
    match.NewMatch();
    for (auto _ : benchState) {
        if (match.StepWithoutEndTest()) {
            match.NewMatch();
        }
        benchmark::DoNotOptimize(state.Match.Board);
    }
}
BENCHMARK(BM_MatchStep);

void BM_PositionStep(benchmark::State& benchState) {
    ProgramState state;
    state.Match.Settings = Endless;
    SeededRandom random(1);
    UnseenView view;
    Match match(state, random, view);
    match.NewMatch();
    const MatchState start = match.Snapshot();
    MatchState position = start;
    for (auto _ : benchState) {
        if (StepMatch(position, random).End) {
            position = start;
        }
        benchmark::DoNotOptimize(position.Board);
    }
}
BENCHMARK(BM_PositionStep);

// Matches played in bulk by a player, on one thread and on every core: how much faster the
// whole run is on more threads. Without a player 2,000 matches of the default settings, with
// the rollout player 150 (its matches cost about a thousand times as much).
void BM_BulkPlayWithPlayer(benchmark::State& benchState) {
    BulkPlayRequest request;
    request.Player = PlayerKind{static_cast<std::size_t>(benchState.range(0))};
    request.Jobs = static_cast<unsigned>(benchState.range(1));
    request.Matches = request.Player == PlayerKind::None ? 2000 : 150;
    std::int64_t matches = 0;
    for (auto _ : benchState) {
        benchmark::DoNotOptimize(BulkPlay(request).TotalGenerations);
        matches += request.Matches;
    }
    benchState.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}
const auto Cores = static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency()));
// A player by its row in the registry, the benchmark's argument.
const auto Nobody = static_cast<std::int64_t>(PlayerKind::None.Row);
const auto Rollout = static_cast<std::int64_t>(PlayerNamed("rollout").value().Row);
BENCHMARK(BM_BulkPlayWithPlayer)
    ->ArgNames({"player", "jobs"})
    ->Args({Nobody, 1})
    ->Args({Nobody, Cores})
    ->Args({Rollout, 1})
    ->Args({Rollout, Cores})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvoran
