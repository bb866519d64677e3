// SPDX-License-Identifier: GPL-3.0-or-later
#include "Soup.h"
#include "core/match/Match.h"
#include "core/match/MatchFakes.h"
#include "core/savegame/SavedGame.h"
#include "core/savegame/WholeFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>

namespace kelvoran {
namespace {

// A match in play on a soup board, as the save button finds it.
struct MatchInPlay {
    MatchInPlay() {
        state.Match.Board = Soup();
        state.Match.Settings = DefaultSettings;
        state.Match.RedSeeded = true;
        LoadPosition(match, SavedCounters{152, 35, 52, 152});
    }

    std::string Text() const {
        return WriteSavedGame(state.Match.Board, state.Match.Settings, match.CountersToSave());
    }

    ProgramState state;
    SeededRandom random{1};
    UnseenView view;
    Match match{state, random, view};
};

// A folder of the benchmark's own for the files it writes.
class BenchFolder {
public:
    BenchFolder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "kelvoran-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) != nullptr) {
            path_ = name;
        }
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    bool Made() const { return !path_.empty(); }
    std::filesystem::path File() const { return path_ / "match.dat"; }

private:
    std::filesystem::path path_;
};

// The save's text, made from the board, the settings and the counters.
void BM_SaveText(benchmark::State& benchState) {
    const MatchInPlay play;
    for (auto _ : benchState) {
        std::string text = play.Text();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SaveText);

// The whole save: the text, then the file replaced through a new file that is synced to the
// disk and renamed over the old one.
void BM_SaveToFile(benchmark::State& benchState) {
    const MatchInPlay play;
    const BenchFolder folder;
    if (!folder.Made()) {
        benchState.SkipWithError("no folder for the files");
        return;
    }
    for (auto _ : benchState) {
        if (WriteWholeFile(folder.File(), play.Text())) {
            benchState.SkipWithError("the save failed");
            return;
        }
    }
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

// The load from text in memory: read and checked whole, then put into the match.
void BM_LoadText(benchmark::State& benchState) {
    MatchInPlay play;
    const std::string text = play.Text();
    for (auto _ : benchState) {
        const SavedGameReading reading = ReadSavedGame(text);
        play.match.LoadSavedGame(std::get<SavedGame>(reading));
        benchmark::DoNotOptimize(play.state.Match.Board);
    }
}
BENCHMARK(BM_LoadText);

// The whole load: the file read, checked and put into the match.
void BM_LoadFromFile(benchmark::State& benchState) {
    MatchInPlay play;
    const BenchFolder folder;
    if (!folder.Made() || WriteWholeFile(folder.File(), play.Text())) {
        benchState.SkipWithError("no file to load");
        return;
    }
    for (auto _ : benchState) {
        const std::variant<std::string, FileFailure> bytes = ReadWholeFile(folder.File());
        const SavedGameReading reading = ReadSavedGame(std::get<std::string>(bytes));
        play.match.LoadSavedGame(std::get<SavedGame>(reading));
        benchmark::DoNotOptimize(play.state.Match.Board);
    }
}
BENCHMARK(BM_LoadFromFile);

} // namespace
} // namespace kelvoran
