// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"
#include "core/match/MatchReplay.h"
#include "core/match/Par.h"
#include "core/match/ReplayFile.h"

#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <benchmark/benchmark.h>

namespace kelvoran {
namespace {

// A replay of 1,000 generations: a match of the default settings that blue, played by the
// player who spends every hand cell at random, keeps going until then.
const MatchRecord& ThousandGenerations() {
    static const MatchRecord record = [] {
        MatchRecord par = ChallengePar({DefaultSettings, 1}, *PlayerNamed("random"), 1000);
        assert(!par.Outcome && par.Generation == 1000 && !par.Presses.empty());
        return par;
    }();
    return record;
}

// Every generation told again through the rules, each press checked.
void BM_CheckRecord1000(benchmark::State& state) {
    const MatchRecord& record = ThousandGenerations();
    for (auto _ : state) {
        auto checked = CheckRecord(record);
        benchmark::DoNotOptimize(checked);
    }
    state.counters["presses"] = static_cast<double>(record.Presses.size());
}
BENCHMARK(BM_CheckRecord1000)->Unit(benchmark::kMillisecond);

// The same from the replay's text, as a file holds it.
void BM_ReadAndCheckReplay1000(benchmark::State& state) {
    const std::string text = *ReplayText(ThousandGenerations());
    for (auto _ : state) {
        auto checked = CheckRecord(std::get<MatchRecord>(ReadReplay(text)));
        benchmark::DoNotOptimize(checked);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadAndCheckReplay1000)->Unit(benchmark::kMillisecond);

// kelvoran-cli replay FILE, in-process: the command line, the file read whole, the check and
// the line printed.
void BM_CliReplay1000(benchmark::State& state) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "kelvoran-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no folder for the replay");
        return;
    }
    const std::filesystem::path path = std::filesystem::path(folder) / "match.kvr";
    std::ofstream(path, std::ios::binary) << *ReplayText(ThousandGenerations());
    const std::vector<std::string> args{"replay", path.string()};
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunCli(args, in, out, err);
        assert(status == 0);
        benchmark::DoNotOptimize(status);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CliReplay1000)->Unit(benchmark::kMillisecond);

// The rollout player's par for a challenge of the default settings.
void BM_RolloutPar(benchmark::State& state) {
    for (auto _ : state) {
        MatchRecord par = ChallengePar({DefaultSettings, 12345}, *PlayerNamed("rollout"), 10000);
        benchmark::DoNotOptimize(par);
    }
}
BENCHMARK(BM_RolloutPar)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvoran
