// SPDX-License-Identifier: GPL-3.0-or-later
// Each command of kelvoran-cli: what it does once its command line has been taken apart.
#include "cli/CommandTable.h"

#include "cli/ChallengeCommands.h"
#include "cli/MessageText.h"
#include "cli/PlayReport.h"
#include "cli/PngFile.h"
#include "core/golly/GollyPattern.h"
#include "core/golly/GollyRule.h"
#include "core/match/BulkPlay.h"
#include "core/match/Match.h"
#include "core/match/MatchFile.h"
#include "pictures/BoardPicture.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

namespace kelvoran {

namespace {

// --- Inputs and outputs: a file, or standard input or output for - ----------------------

std::variant<SavedGame, LoadFailure> ReadGame(const std::string& path, Io& io) {
    return path == StandardStream ? ReadSavedGameFrom(io.In) : ReadSavedGameFile(path, io.Files);
}

std::variant<GollyPattern, FileProblem> ReadPattern(const std::string& path, Io& io) {
    std::variant<std::string, FileFailure> bytes =
        path == StandardStream ? ReadStream(io.In) : ReadWholeFile(path, io.Files);
    if (const auto* failure = std::get_if<FileFailure>(&bytes)) {
        return InputProblem(path, *failure);
    }
    GollyPatternReading reading = ReadGollyPattern(std::get<std::string>(bytes));
    if (const auto* failure = std::get_if<GollyPatternFailure>(&reading)) {
        return PatternProblem(path, *failure);
    }
    return std::move(std::get<GollyPattern>(reading));
}

// Makes the output at path hold exactly bytes: the file, whole or not at all, or standard
// output.
Outcome WriteOutput(const std::string& path, std::string_view bytes, Io& io) {
    const std::optional<FileFailure> failure =
        path == StandardStream ? WriteStream(io.Out, bytes) : WriteWholeFile(path, bytes, io.Files);
    if (failure) {
        return OutputProblem(path, *failure);
    }
    return {};
}

Outcome SaveMatch(const std::string& path, const Match& match, Io& io) {
    const std::optional<SaveFailure> failure =
        path == StandardStream ? SaveMatchTo(io.Out, match) : SaveMatchFile(path, match, io.Files);
    if (failure) {
        return SaveProblem(path, *failure);
    }
    return {};
}

// --- Matches ----------------------------------------------------------------------------

std::unique_ptr<RandomSource> RandomOf(const CliRequest& request) {
    if (request.Seed) {
        return std::make_unique<SeededRandom>(*request.Seed);
    }
    return std::make_unique<ClockSeededRandom>();
}

// A match of the command line with everything it works on.
class CliMatch {
public:
    CliMatch(ProgramState state, std::unique_ptr<RandomSource> random, MatchView& view)
        : state_(std::move(state)), random_(std::move(random)), match_(state_, *random_, view) {}

    Match& Game() { return match_; }

private:
    ProgramState state_;
    std::unique_ptr<RandomSource> random_;
    Match match_;
};

// The board a saved game is loaded onto: empty, in a match whose first sprinkle is done,
// so that places given as 4 to 9 stay empty and no first sprinkle is owed.
ProgramState LoadingState() {
    ProgramState state;
    state.Match.RedSeeded = true;
    return state;
}

// The saved game at path, loaded as the load button loads it onto an empty board.
std::variant<std::unique_ptr<CliMatch>, FileProblem>
LoadMatch(const std::string& path, std::unique_ptr<RandomSource> random, MatchView& view, Io& io) {
    std::variant<SavedGame, LoadFailure> game = ReadGame(path, io);
    if (const auto* failure = std::get_if<LoadFailure>(&game)) {
        return LoadProblem(path, *failure);
    }
    auto match = std::make_unique<CliMatch>(LoadingState(), std::move(random), view);
    match->Game().LoadSavedGame(std::get<SavedGame>(game));
    return match;
}

} // namespace

// --- The commands -----------------------------------------------------------------------

Outcome NewCommand(const CliRequest& request, Io& io) {
    auto given = ChallengeGiven(request, request.Challenge, true);
    if (auto* problem = std::get_if<UsageError>(&given)) {
        return std::move(*problem);
    }
    const std::optional<Challenge>& challenge = std::get<std::optional<Challenge>>(given);
    ProgramState state;
    state.Match.Settings = request.Settings.value_or(DefaultSettings);
    UnseenView view;
    CliMatch match(std::move(state), RandomOf(request), view);
    if (challenge) {
        match.Game().PlayChallenge(*challenge);
    } else {
        match.Game().NewMatch();
    }
    return SaveMatch(*request.Output, match.Game(), io);
}

Outcome StepCommand(const CliRequest& request, Io& io) {
    UnseenView view;
    auto loaded = LoadMatch(*request.Input, RandomOf(request), view, io);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    Match& match = std::get<std::unique_ptr<CliMatch>>(loaded)->Game();

    // Steps whose end no saved game could hold are not run at all, rather than for hours
    // only to be refused.
    const std::int64_t steps = request.Steps.value_or(1);
    const std::int64_t generation = match.Counters().Generation;
    if (request.Output && generation > MostGenerations - steps) {
        return TooManyStepsProblem(*request.Output, steps, generation, MostGenerations);
    }
    std::optional<MatchOutcome> end;
    for (std::int64_t step = 0; step < steps && !end; ++step) {
        end = match.StepWithoutEndTest();
    }
    if (request.Output) {
        if (Outcome saved = SaveMatch(*request.Output, match, io);
            !std::holds_alternative<std::monostate>(saved)) {
            return saved;
        }
    }
    // The line never goes into a saved game on standard output.
    std::ostream& said = request.Output == StandardStream ? io.Err : io.Out;
    const MatchCounters& counters = match.Counters();
    said << "generation " << counters.Generation << " blue " << counters.BlueCount << " red "
         << counters.RedCount << " hand " << counters.HandCells;
    if (end == MatchOutcome::Won) {
        said << " won";
    } else if (end == MatchOutcome::Lost) {
        said << " lost";
    }
    said << '\n';
    return {};
}

Outcome RenderCommand(const CliRequest& request, Io& io) {
    BoardPicture picture;
    // A load draws nothing at random.
    auto loaded = LoadMatch(*request.Input, std::make_unique<SeededRandom>(0), picture, io);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    // The whole picture is made in memory first, so that no half-written file is left.
    const std::optional<std::string> bytes = EncodePng(picture.Pixels());
    if (!bytes) {
        return OutputProblem(*request.Output, "cannot make the PNG picture");
    }
    return WriteOutput(*request.Output, *bytes, io);
}

Outcome ExportCommand(const CliRequest& request, Io& io) {
    UnseenView view;
    auto loaded = LoadMatch(*request.Input, std::make_unique<SeededRandom>(0), view, io);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    const Board& board = std::get<std::unique_ptr<CliMatch>>(loaded)->Game().CurrentBoard();
    return WriteOutput(*request.Output, WriteGollyPattern(board, request.Late), io);
}

Outcome ImportCommand(const CliRequest& request, Io& io) {
    std::variant<GollyPattern, FileProblem> pattern = ReadPattern(*request.Input, io);
    if (auto* problem = std::get_if<FileProblem>(&pattern)) {
        return *problem;
    }
    // A match about to start, as new leaves it but with the pattern for its board: no
    // sprinkle is owed, and the counters come from the settings.
    ProgramState state = LoadingState();
    state.Match.Settings = request.Settings.value_or(DefaultSettings);
    PlacePattern(std::get<GollyPattern>(pattern), request.At.value_or(Place{0, 0}),
                 state.Match.Board);
    UnseenView view;
    CliMatch match(std::move(state), std::make_unique<SeededRandom>(0), view); // nothing drawn
    match.Game().ResetCounters();
    return SaveMatch(*request.Output, match.Game(), io);
}

Outcome RuleCommand(const CliRequest& request, Io& io) {
    return WriteOutput(request.Output.value_or(std::string(StandardStream)),
                       GollyRuleTable(request.Late), io);
}

Outcome PlayCommand(const CliRequest& request, Io& io) {
    auto given = ChallengeGiven(request, request.Challenge, true);
    if (auto* problem = std::get_if<UsageError>(&given)) {
        return std::move(*problem);
    }
    if (const std::optional<Challenge>& challenge = std::get<std::optional<Challenge>>(given)) {
        return ParCommand(request, *challenge, io);
    }
    if (request.Output) {
        return CommandLineProblem(request, "-o " + Escaped(*request.Output) +
                                               ": only the one match of --challenge is written "
                                               "as a replay, not --matches");
    }
    BulkPlayRequest play;
    play.Settings = request.Settings.value_or(DefaultSettings);
    play.Matches = *request.Matches;
    play.Generations = request.Generations.value_or(10000);
    play.Seed = request.Seed.value_or(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    play.Jobs = request.Jobs.value_or(std::max(1U, std::thread::hardware_concurrency()));
    play.Player = request.Player.value_or(PlayerKind::None);
    const BulkPlayResult result = BulkPlay(play);
    io.Out << (request.Json ? PlayJson(play, result) : PlayTable(play, result));
    return {};
}

} // namespace kelvoran
