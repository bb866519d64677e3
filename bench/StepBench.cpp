// SPDX-License-Identifier: GPL-3.0-or-later
#include "Soup.h"
#include "core/match/BulkPlay.h"
#include "core/match/Match.h"
#include "screens/game/GameScreen.h"
#include "screens/services/FileDialogService.h"
#include "screens/services/MessageService.h"

#include <QApplication>

#include <algorithm>
#include <thread>

#include <benchmark/benchmark.h>

namespace kelvoran {
namespace {

class NoMessages : public MessageService {
public:
    void ShowMessage(QWidget*, const QString&, const QString&) override {}
    std::optional<QString> AskText(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};

class NoFiles : public FileDialogService {
public:
    QString ShowOpen(QWidget*, const FileDialogSetup&) override { return {}; }
    QString ShowSave(QWidget*, const FileDialogSetup&) override { return {}; }
};

ProgramState StateWith(const MatchSettings& settings) {
    ProgramState state;
    state.Match.Settings = settings;
    return state;
}

// A match without a screen, set up on some settings.
struct CoreInPlay {
    CoreInPlay(const MatchSettings& settings, RandomSource& random)
        : state(StateWith(settings)), match(state, random, view) {
        match.NewMatch();
    }
    ProgramState state;
    UnseenView view;
    Match match;
};

// The real game screen on some settings, shown offscreen.
struct ScreenInPlay {
    explicit ScreenInPlay(const MatchSettings& settings)
        : state(StateWith(settings)), screen(state, random, messages, files) {
        screen.show();
        QApplication::processEvents();
    }
    ProgramState state;
    SeededRandom random{1};
    NoMessages messages;
    NoFiles files;
    GameScreen screen;
};

// Every step starts again from the same soup (a copy of the board, about 1 us), so each
// measures the same work: both gains fire and red is reinforced at the top level.
constexpr MatchSettings Busy{1000, 30, 1, 5, 6, 1, 6};

void BM_CoreStep(benchmark::State& benchState) {
    SeededRandom random(1);
    CoreInPlay play(Busy, random);
    const Board soup = Soup();
    for (auto _ : benchState) {
        play.state.Match.Board = soup;
        play.match.StepGeneration();
        benchmark::DoNotOptimize(play.state.Match.Board);
    }
}
BENCHMARK(BM_CoreStep);

// One red reinforcement at the top level: 834 placements, drawn from the sequence the match
// follows as in the game, then the census.
void BM_SpawnRedLevel6(benchmark::State& benchState) {
    ClockSeededRandom random;
    CoreInPlay play(MatchSettings{0, 0, 0, 0, 6, 1, 6}, random);
    const Board soup = Soup();
    for (auto _ : benchState) {
        play.state.Match.Board = soup;
        SpawnRed(play.state.Match, random);
        benchmark::DoNotOptimize(play.state.Match.Board);
    }
}
BENCHMARK(BM_SpawnRedLevel6);

// The whole step on the real game screen, as in play: the rule, the board composed
// off-screen from tiles and copied, the labels, and the board picture repainted where it
// changed. A match of the default settings without a time limit, running on from step to
// step (a match won or lost is followed by a new one, as in the game).
void BM_StepWithDrawing(benchmark::State& benchState) {
    ScreenInPlay play(MatchSettings{0, 30, 100, 5, 5, 200, 0});
    for (auto _ : benchState) {
        play.screen.CurrentMatch().StepGeneration();
        benchmark::DoNotOptimize(play.state.Match.Board);
    }
}
BENCHMARK(BM_StepWithDrawing);

// The same with the population chart open beside the game: each step is painted, the chart
// with it, before the next one starts.
void BM_StepWithDrawingAndChart(benchmark::State& benchState) {
    ScreenInPlay play(DefaultSettings);
    play.screen.ToggleChart();
    QApplication::processEvents();
    for (auto _ : benchState) {
        play.screen.CurrentMatch().StepGeneration();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StepWithDrawingAndChart);

// The worst case: every step starts from the same soup, so nearly every tile changes and
// the whole board is copied and repainted.
void BM_StepWithDrawingEveryTileChanged(benchmark::State& benchState) {
    ScreenInPlay play(Busy);
    const Board soup = Soup();
    for (auto _ : benchState) {
        play.state.Match.Board = soup;
        play.screen.CurrentMatch().StepGeneration();
        benchmark::DoNotOptimize(play.state.Match.Board);
    }
}
BENCHMARK(BM_StepWithDrawingEveryTileChanged);

// Matches played in bulk, on 1, 2, ... threads: generations per second in all, and per
// thread.
void BM_BulkPlay(benchmark::State& benchState) {
    BulkPlayRequest request;
    request.Settings = MatchSettings{0, 30, 100, 5, 5, 200, 0};
    request.Matches = 64;
    request.Generations = 2000;
    request.Jobs = static_cast<unsigned>(benchState.range(0));
    std::int64_t generations = 0;
    for (auto _ : benchState) {
        generations += BulkPlay(request).TotalGenerations;
        ++request.Seed;
    }
    benchState.counters["generations/s"] =
        benchmark::Counter(static_cast<double>(generations), benchmark::Counter::kIsRate);
    benchState.counters["per thread"] =
        benchmark::Counter(static_cast<double>(generations) / static_cast<double>(request.Jobs),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BulkPlay)
    ->ArgName("jobs")
    ->DenseRange(1, 2)
    ->Arg(static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency())))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvoran

// The screens need an application; the board picture is drawn offscreen.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
