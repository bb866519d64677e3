// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include "BoardPicture.h"
#include "cli/CommandLine.h"
#include "cli/PlayReport.h"
#include "cli/PngFile.h"
#include "golly/GollyPattern.h"
#include "golly/GollyRule.h"
#include "match/BulkPlay.h"
#include "match/Match.h"
#include "match/MatchFile.h"
#include "savegame/SavedGame.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <variant>

namespace kelvoran {

namespace {

constexpr std::string_view Program = "kelvoran-cli";

constexpr std::string_view HelpText =
    R"(Usage: kelvoran-cli COMMAND ...

The game without a window. Every command reads and writes the game's own saved games.

  new -o OUT.dat [--settings T,I,CP,CA,RI,RP,RL] [--seed N]
      Sets up a new match as the game does when it opens, and saves it. The seven
      settings are the time limit, the hand cells at the start, the hand-cell gain period
      and amount, the initial red level, the red gain period and the red gain level;
      without --settings those the settings screen offers first: 1000,30,100,5,5,200,0.
      Any 32-bit numbers are taken, as a saved game may hold them.

  step IN.dat [-n N] [-o OUT.dat] [--seed N]
      Loads IN.dat as the load button does, onto an empty board, and runs N generation
      steps (1 unless told; 0 is allowed) as the step button does. A step that wins or
      loses the match is the last one. Saves the result to OUT.dat when asked, and prints
      "generation G blue B red R hand H", followed by " won" or " lost" when the match
      ended.

  render IN.dat -o OUT.png
      Draws the board of IN.dat as the game's board picture shows it, 500 x 500 pixels.

  export IN.dat -o OUT.rle [--late]
      Writes the board of IN.dat as a Golly pattern (multi-state RLE): blue and pending
      cells as state 1 (A), red cells as state 2 (B), on a 50 x 50 torus under the rule
      Kelvoran, which data/Kelvoran.rule holds. --late names KelvoranLate instead, the
      rule once the time limit has run out (red also spreads where it is crowded).

  import IN.rle -o OUT.dat [--settings T,I,CP,CA,RI,RP,RL] [--at X,Y]
      Places a Golly pattern of at most 50 x 50 cells on an empty board and saves it as
      a match about to start: counters at 0, the hand cells of the settings, which are
      those of new when --settings is not given. Two-state patterns (b, o) give blue
      cells; multi-state ones (., A, B) blue for state 1 and red for state 2. The rule
      the pattern names is not looked at. The pattern's top-left cell goes to column X,
      row Y (0,0 unless told), and it wraps around the edges of the board.

  rule [--late] [-o OUT.rule]
      Prints the rule file Kelvoran.rule for Golly (KelvoranLate.rule with --late), made
      from the game's rule; -o writes it to a file instead.

  play --matches N [--settings T,I,CP,CA,RI,RP,RL] [--generations G] [--seed S]
       [--player none|random|rollout] [--jobs J] [--json]
      Plays N matches, each set up as the game sets up a match (the settings of new when
      --settings is not given) and run until red dies out, red fills the board, or G
      generations (10000 unless told). Blue is played by nobody (none, unless told), by a
      player that spends every hand cell at random (random), or by the computer player of
      the game's Ctrl+D (rollout), which is asked before every generation. Prints how many
      ended each way and the median and spread of their lengths, as a table or as JSON.
      The matches run on J threads (every core unless told); for a given seed the result
      is the same whatever J is, and without --seed the seed comes from the clock and is
      printed.

  --help      Shows this text.
  --version   Shows the version.

The red sprinkles follow the clock; --seed N makes them the same at every run.

Exit status: 0 when done; 1 when a file cannot be read, is no saved game or pattern, or
cannot be written (one line on standard error says which and why); 2 when the command line
is wrong.
Nothing is ever left half-written.
)";

// --- Files ----------------------------------------------------------------------------

// What went wrong with a file, said in one line.
struct FileProblem {
    std::string Path;
    std::string Problem;
};

constexpr std::array<std::string_view, SettingsFieldTable.size()> SettingNames{
    "TimeLimit",       "InitialCells",  "CellGainPeriod", "CellGainAmount",
    "RedInitialLevel", "RedGainPeriod", "RedGainLevel"};
constexpr std::array<std::string_view, SavedCounterCount> CounterNames{
    "the generation counter", "the hand-cell count", "the hand-cell gain clock",
    "the red gain clock"};

std::string ItemName(std::int32_t number) {
    const SavedItem item = ItemAt(number);
    const auto index = static_cast<std::size_t>(item.Index);
    switch (item.Kind) {
    case SavedItemKind::Title:
        return "the title";
    case SavedItemKind::Row:
        return "board row " + std::to_string(item.Index + 1) + " of 50";
    case SavedItemKind::Setting:
        return std::string(SettingNames.at(index));
    case SavedItemKind::Counter:
        return std::string(CounterNames.at(index));
    }
    return "item " + std::to_string(number);
}

std::string Item(std::int32_t item) {
    return "item " + std::to_string(item) + " of " + std::to_string(SavedGameItemCount) + " (" +
           ItemName(item) + ")";
}

// A text from a file, fit for one line: quoted, other bytes than printable ASCII written
// as \xNN, and cut short when long.
std::string Quoted(std::string_view text) {
    constexpr std::size_t Longest = 40;
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < Longest; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            quoted += static_cast<char>(byte);
        } else {
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xf];
        }
    }
    quoted += '"';
    if (text.size() > Longest) {
        quoted += "...";
    }
    return quoted;
}

std::string StepProblem(const FileFailure& failure, bool writing) {
    switch (failure.Step) {
    case FileStep::Open:
        return (writing ? "cannot create: " : "cannot open: ") + failure.Reason;
    case FileStep::Read:
        return "cannot read: " + failure.Reason;
    case FileStep::Write:
        return "cannot write: " + failure.Reason;
    case FileStep::Flush:
        return "cannot bring it onto the disk: " + failure.Reason;
    case FileStep::Close:
        return "cannot close: " + failure.Reason;
    case FileStep::Rename:
        return "cannot replace the file there: " + failure.Reason;
    }
    return failure.Reason;
}

std::string WhyNotASavedGame(const SavedGameFailure& failure) {
    switch (failure.Problem) {
    case SavedGameProblem::WrongTitle:
        return "not a saved game: its first item is " + Quoted(failure.Text) + ", not \"" +
               std::string(SavedGameTitle) + "\"";
    case SavedGameProblem::EndsEarly:
        return "ends early: " + Item(failure.Item) + " is missing";
    case SavedGameProblem::InvalidNumber:
        return "invalid number " + Quoted(failure.Text) + " in " + Item(failure.Item) +
               ": it does not fit in 32 bits";
    }
    return "cannot be read";
}

std::variant<SavedGame, FileProblem> ReadGame(const std::string& path, FileSystem& files) {
    std::variant<SavedGame, LoadFailure> reading = ReadSavedGameFile(path, files);
    if (auto* game = std::get_if<SavedGame>(&reading)) {
        return std::move(*game);
    }
    const LoadFailure& failure = std::get<LoadFailure>(reading);
    if (const auto* file = std::get_if<FileFailure>(&failure)) {
        return FileProblem{path, StepProblem(*file, false)};
    }
    return FileProblem{path, WhyNotASavedGame(std::get<SavedGameFailure>(failure))};
}

std::string PatternProblem(const GollyPatternFailure& failure) {
    const std::string line = "line " + std::to_string(failure.Line) + ": ";
    switch (failure.Problem) {
    case GollyPatternProblem::NoHeader:
        return "not a pattern: it has no header line \"x = W, y = H\"";
    case GollyPatternProblem::BadHeader:
        return "not a pattern: " + line + Quoted(failure.Text) +
               " is no header line \"x = W, y = H\"";
    case GollyPatternProblem::TooLarge:
        return line + "the pattern is " + failure.Text + " cells, larger than the board of 50 x 50";
    case GollyPatternProblem::UnknownState:
        return line + "unknown state " + Quoted(failure.Text) +
               ": the game has b and o, or ., A (blue) and B (red)";
    case GollyPatternProblem::UnexpectedCharacter:
        return line + "unexpected character " + Quoted(failure.Text);
    case GollyPatternProblem::BadRunCount:
        return line + "a run count of 0, or with no cell after it";
    case GollyPatternProblem::OutsideSize:
        return line + "cells beyond the size " + failure.Text + " of the header";
    case GollyPatternProblem::NoEnd:
        return "ends early: the \"!\" that ends the pattern is missing";
    }
    return "cannot be read as a pattern";
}

std::variant<GollyPattern, FileProblem> ReadPattern(const std::string& path, FileSystem& files) {
    const std::variant<std::string, FileFailure> bytes = ReadWholeFile(path, files);
    if (const auto* failure = std::get_if<FileFailure>(&bytes)) {
        return FileProblem{path, StepProblem(*failure, false)};
    }
    GollyPatternReading reading = ReadGollyPattern(std::get<std::string>(bytes));
    if (auto* pattern = std::get_if<GollyPattern>(&reading)) {
        return std::move(*pattern);
    }
    return FileProblem{path, PatternProblem(std::get<GollyPatternFailure>(reading))};
}

std::optional<FileProblem> WriteFile(const std::string& path, std::string_view bytes,
                                     FileSystem& files) {
    if (const std::optional<FileFailure> failure = WriteWholeFile(path, bytes, files)) {
        return FileProblem{path, StepProblem(*failure, true)};
    }
    return std::nullopt;
}

std::optional<FileProblem> SaveMatch(const std::string& path, const Match& match,
                                     FileSystem& files) {
    const std::optional<SaveFailure> failure = SaveMatchFile(path, match, files);
    if (!failure) {
        return std::nullopt;
    }
    if (const auto* counter = std::get_if<CounterTooLarge>(&*failure)) {
        return FileProblem{
            path, "cannot save: " + ItemName(counter->Item) + " " + std::to_string(counter->Value) +
                      " does not fit in 32 bits, so the game could not load it back"};
    }
    return FileProblem{path, StepProblem(std::get<FileFailure>(*failure), true)};
}

// --- The commands ---------------------------------------------------------------------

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
    state.RedSeeded = true;
    return state;
}

// The saved game at path, loaded as the load button loads it onto an empty board.
std::variant<std::unique_ptr<CliMatch>, FileProblem> LoadMatch(const std::string& path,
                                                               std::unique_ptr<RandomSource> random,
                                                               MatchView& view, FileSystem& files) {
    std::variant<SavedGame, FileProblem> game = ReadGame(path, files);
    if (auto* problem = std::get_if<FileProblem>(&game)) {
        return std::move(*problem);
    }
    auto match = std::make_unique<CliMatch>(LoadingState(), std::move(random), view);
    match->Game().LoadSavedGame(std::get<SavedGame>(game));
    return match;
}

using Outcome = std::variant<std::monostate, FileProblem>;

Outcome NewCommand(const CliRequest& request, FileSystem& files) {
    ProgramState state;
    state.MatchSettings = request.Settings.value_or(DefaultSettings);
    UnseenView view;
    CliMatch match(std::move(state), RandomOf(request), view);
    match.Game().NewMatch();
    if (auto problem = SaveMatch(*request.Output, match.Game(), files)) {
        return *problem;
    }
    return {};
}

Outcome StepCommand(const CliRequest& request, std::ostream& out, FileSystem& files) {
    UnseenView view;
    auto loaded = LoadMatch(*request.Input, RandomOf(request), view, files);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    Match& match = std::get<std::unique_ptr<CliMatch>>(loaded)->Game();

    std::optional<MatchOutcome> end;
    for (std::int64_t step = 0; step < request.Steps.value_or(1) && !end; ++step) {
        end = match.StepWithoutEndTest();
    }
    if (request.Output) {
        if (auto problem = SaveMatch(*request.Output, match, files)) {
            return *problem;
        }
    }
    const MatchCounters& counters = match.Counters();
    out << "generation " << counters.Generation << " blue " << counters.BlueCount << " red "
        << counters.RedCount << " hand " << counters.HandCells;
    if (end == MatchOutcome::Won) {
        out << " won";
    } else if (end == MatchOutcome::Lost) {
        out << " lost";
    }
    out << '\n';
    return {};
}

Outcome RenderCommand(const CliRequest& request, FileSystem& files) {
    BoardPicture picture;
    // A load draws nothing at random.
    auto loaded = LoadMatch(*request.Input, std::make_unique<SeededRandom>(0), picture, files);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    // The whole picture is made in memory first, so that no half-written file is left.
    const std::optional<std::string> bytes = EncodePng(picture.Pixels());
    if (!bytes) {
        return FileProblem{*request.Output, "cannot make the PNG picture"};
    }
    if (auto problem = WriteFile(*request.Output, *bytes, files)) {
        return *problem;
    }
    return {};
}

Outcome ExportCommand(const CliRequest& request, FileSystem& files) {
    UnseenView view;
    auto loaded = LoadMatch(*request.Input, std::make_unique<SeededRandom>(0), view, files);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    const Board& board = std::get<std::unique_ptr<CliMatch>>(loaded)->Game().CurrentBoard();
    if (auto problem = WriteFile(*request.Output, WriteGollyPattern(board, request.Late), files)) {
        return *problem;
    }
    return {};
}

Outcome ImportCommand(const CliRequest& request, FileSystem& files) {
    std::variant<GollyPattern, FileProblem> pattern = ReadPattern(*request.Input, files);
    if (auto* problem = std::get_if<FileProblem>(&pattern)) {
        return *problem;
    }
    // A match about to start, as new leaves it but with the pattern for its board: no
    // sprinkle is owed, and the counters come from the settings.
    ProgramState state = LoadingState();
    state.MatchSettings = request.Settings.value_or(DefaultSettings);
    PlacePattern(std::get<GollyPattern>(pattern), request.At.value_or(Place{0, 0}), state.Board);
    UnseenView view;
    CliMatch match(std::move(state), std::make_unique<SeededRandom>(0), view); // nothing drawn
    match.Game().ResetCounters();
    if (auto problem = SaveMatch(*request.Output, match.Game(), files)) {
        return *problem;
    }
    return {};
}

Outcome PlayCommand(const CliRequest& request, std::ostream& out) {
    BulkPlayRequest play;
    play.Settings = request.Settings.value_or(DefaultSettings);
    play.Matches = *request.Matches;
    play.Generations = request.Generations.value_or(10000);
    play.Seed = request.Seed.value_or(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    play.Jobs = request.Jobs.value_or(std::max(1U, std::thread::hardware_concurrency()));
    play.Player = request.Player.value_or(PlayerKind::None);
    const BulkPlayResult result = BulkPlay(play);
    out << (request.Json ? PlayJson(play, result) : PlayTable(play, result));
    return {};
}

Outcome RuleCommand(const CliRequest& request, std::ostream& out, FileSystem& files) {
    const std::string table = GollyRuleTable(request.Late);
    if (!request.Output) {
        out << table;
        return {};
    }
    if (auto problem = WriteFile(*request.Output, table, files)) {
        return *problem;
    }
    return {};
}

} // namespace

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           FileSystem& files) {
    const auto usage = [&](const std::string& problem) {
        err << Program << ": " << problem << " (" << Program << " --help tells more)\n";
        return ExitUsage;
    };
    if (args.empty()) {
        return usage("a command is missing");
    }
    if (args[0] == "--help") {
        out << HelpText;
        return ExitDone;
    }
    if (args[0] == "--version") {
        out << Program << ' ' << KELVORAN_VERSION << '\n';
        return ExitDone;
    }
    const std::variant<CliRequest, UsageError> parsed = ParseCommandLine(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        return usage(error->Problem);
    }
    const CliRequest& request = std::get<CliRequest>(parsed);

    Outcome outcome;
    switch (request.Kind) {
    case Command::New:
        outcome = NewCommand(request, files);
        break;
    case Command::Step:
        outcome = StepCommand(request, out, files);
        break;
    case Command::Render:
        outcome = RenderCommand(request, files);
        break;
    case Command::Export:
        outcome = ExportCommand(request, files);
        break;
    case Command::Import:
        outcome = ImportCommand(request, files);
        break;
    case Command::Rule:
        outcome = RuleCommand(request, out, files);
        break;
    case Command::Play:
        outcome = PlayCommand(request, out);
        break;
    }
    if (const auto* problem = std::get_if<FileProblem>(&outcome)) {
        err << Program << ": " << problem->Path << ": " << problem->Problem << '\n';
        return ExitFileProblem;
    }
    return ExitDone;
}

} // namespace kelvoran
