// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include "cli/CommandLine.h"
#include "cli/PlayReport.h"
#include "cli/PngFile.h"
#include "core/golly/GollyPattern.h"
#include "core/golly/GollyRule.h"
#include "core/match/BulkPlay.h"
#include "core/match/Match.h"
#include "core/match/MatchFile.h"
#include "core/savegame/SavedGame.h"
#include "pictures/BoardPicture.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <variant>

namespace kelvoran {

namespace {

constexpr std::string_view Program = "kelvoran-cli";

// --- Files ----------------------------------------------------------------------------

// What went wrong with a file, said in one line.
struct FileProblem {
    std::string Path;
    std::string Problem;
};

constexpr std::string_view StandardInput = "standard input";
constexpr std::string_view StandardOutput = "standard output";

// How a problem names the input or the output at path.
std::string InputName(const std::string& path) {
    return path == StandardStream ? std::string(StandardInput) : path;
}
std::string OutputName(const std::string& path) {
    return path == StandardStream ? std::string(StandardOutput) : path;
}

// The system's words for why the last call failed, when it said.
std::string LastErrorText() {
    return errno != 0 ? std::generic_category().message(errno) : "an input or output error";
}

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

std::string KindName(FileKind kind) {
    switch (kind) {
    case FileKind::Folder:
        return "a folder";
    case FileKind::CharacterDevice:
        return "a character device";
    case FileKind::BlockDevice:
        return "a block device";
    case FileKind::Pipe:
        return "a named pipe (FIFO)";
    case FileKind::Socket:
        return "a socket";
    case FileKind::Regular:
    case FileKind::Link:
    case FileKind::Other:
        break;
    }
    return "a special file";
}

std::string StepProblem(const FileFailure& failure) {
    switch (failure.Step) {
    case FileStep::Open:
        return "cannot open: " + failure.Reason;
    case FileStep::Find:
        return "cannot look it up: " + failure.Reason;
    case FileStep::NotAFile:
        return KindName(failure.Kind) + ", not a regular file";
    case FileStep::ReadOnlyFile:
        return "read-only, left as it was: " + failure.Reason;
    case FileStep::ReadOnlyFolder: {
        const std::filesystem::path folder = failure.Target.parent_path();
        return "the folder " + (folder.empty() ? std::string(".") : folder.string()) +
               " is read-only, no new file can be made there: " + failure.Reason;
    }
    case FileStep::Create:
        return "cannot create: " + failure.Reason;
    case FileStep::Permissions:
        return "cannot give the new file the old one's permissions: " + failure.Reason;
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

// The whole of an input: the file at path, or standard input for -, which is held to the
// same size as a file.
std::variant<std::string, FileProblem> ReadInput(const std::string& path, std::istream& in,
                                                 FileSystem& files) {
    if (path != StandardStream) {
        std::variant<std::string, FileFailure> bytes = ReadWholeFile(path, files);
        if (const auto* failure = std::get_if<FileFailure>(&bytes)) {
            return FileProblem{path, StepProblem(*failure)};
        }
        return std::move(std::get<std::string>(bytes));
    }
    std::string bytes;
    std::array<char, 64 * 1024> buffer{};
    errno = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > LargestFileRead - bytes.size()) {
            return FileProblem{std::string(StandardInput),
                               "cannot read: " + std::generic_category().message(EFBIG)};
        }
        bytes.append(buffer.data(), got);
    }
    if (in.bad()) {
        return FileProblem{std::string(StandardInput), "cannot read: " + LastErrorText()};
    }
    return bytes;
}

std::variant<SavedGame, FileProblem> ReadGame(const std::string& path, std::istream& in,
                                              FileSystem& files) {
    std::variant<std::string, FileProblem> bytes = ReadInput(path, in, files);
    if (auto* problem = std::get_if<FileProblem>(&bytes)) {
        return std::move(*problem);
    }
    SavedGameReading reading = ReadSavedGame(std::get<std::string>(bytes));
    if (auto* game = std::get_if<SavedGame>(&reading)) {
        return std::move(*game);
    }
    return FileProblem{InputName(path), WhyNotASavedGame(std::get<SavedGameFailure>(reading))};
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

std::variant<GollyPattern, FileProblem> ReadPattern(const std::string& path, std::istream& in,
                                                    FileSystem& files) {
    std::variant<std::string, FileProblem> bytes = ReadInput(path, in, files);
    if (auto* problem = std::get_if<FileProblem>(&bytes)) {
        return std::move(*problem);
    }
    GollyPatternReading reading = ReadGollyPattern(std::get<std::string>(bytes));
    if (auto* pattern = std::get_if<GollyPattern>(&reading)) {
        return std::move(*pattern);
    }
    return FileProblem{InputName(path), PatternProblem(std::get<GollyPatternFailure>(reading))};
}

// Writes bytes to standard output and makes sure that they got there.
std::optional<FileProblem> WriteOut(std::string_view bytes, std::ostream& out) {
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        return FileProblem{std::string(StandardOutput), "cannot write: " + LastErrorText()};
    }
    return std::nullopt;
}

// Makes the output at path hold exactly bytes: the file, whole or not at all, or standard
// output for -.
std::optional<FileProblem> WriteOutput(const std::string& path, std::string_view bytes,
                                       std::ostream& out, FileSystem& files) {
    if (path == StandardStream) {
        return WriteOut(bytes, out);
    }
    if (const std::optional<FileFailure> failure = WriteWholeFile(path, bytes, files)) {
        return FileProblem{path, StepProblem(*failure)};
    }
    return std::nullopt;
}

std::optional<FileProblem> SaveMatch(const std::string& path, const Match& match, std::ostream& out,
                                     FileSystem& files) {
    std::variant<std::string, CounterTooLarge> text = SavedMatchText(match);
    if (const auto* counter = std::get_if<CounterTooLarge>(&text)) {
        return FileProblem{OutputName(path),
                           "cannot save: " + ItemName(counter->Item) + " " +
                               std::to_string(counter->Value) +
                               " does not fit in 32 bits, so the game could not load it back"};
    }
    return WriteOutput(path, std::get<std::string>(text), out, files);
}

// --- The commands ---------------------------------------------------------------------

// Where a command reads and writes: its standard streams and the files.
struct Io {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    FileSystem& Files;
};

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
    std::variant<SavedGame, FileProblem> game = ReadGame(path, io.In, io.Files);
    if (auto* problem = std::get_if<FileProblem>(&game)) {
        return std::move(*problem);
    }
    auto match = std::make_unique<CliMatch>(LoadingState(), std::move(random), view);
    match->Game().LoadSavedGame(std::get<SavedGame>(game));
    return match;
}

using Outcome = std::variant<std::monostate, FileProblem>;

Outcome Done(std::optional<FileProblem> problem) {
    if (problem) {
        return std::move(*problem);
    }
    return {};
}

Outcome NewCommand(const CliRequest& request, Io& io) {
    ProgramState state;
    state.Match.Settings = request.Settings.value_or(DefaultSettings);
    UnseenView view;
    CliMatch match(std::move(state), RandomOf(request), view);
    match.Game().NewMatch();
    return Done(SaveMatch(*request.Output, match.Game(), io.Out, io.Files));
}

Outcome StepCommand(const CliRequest& request, Io& io) {
    UnseenView view;
    auto loaded = LoadMatch(*request.Input, RandomOf(request), view, io);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    Match& match = std::get<std::unique_ptr<CliMatch>>(loaded)->Game();

    std::optional<MatchOutcome> end;
    for (std::int64_t step = 0; step < request.Steps.value_or(1) && !end; ++step) {
        end = match.StepWithoutEndTest();
    }
    if (request.Output) {
        if (auto problem = SaveMatch(*request.Output, match, io.Out, io.Files)) {
            return *problem;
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
        return FileProblem{OutputName(*request.Output), "cannot make the PNG picture"};
    }
    return Done(WriteOutput(*request.Output, *bytes, io.Out, io.Files));
}

Outcome ExportCommand(const CliRequest& request, Io& io) {
    UnseenView view;
    auto loaded = LoadMatch(*request.Input, std::make_unique<SeededRandom>(0), view, io);
    if (auto* problem = std::get_if<FileProblem>(&loaded)) {
        return *problem;
    }
    const Board& board = std::get<std::unique_ptr<CliMatch>>(loaded)->Game().CurrentBoard();
    return Done(
        WriteOutput(*request.Output, WriteGollyPattern(board, request.Late), io.Out, io.Files));
}

Outcome ImportCommand(const CliRequest& request, Io& io) {
    std::variant<GollyPattern, FileProblem> pattern = ReadPattern(*request.Input, io.In, io.Files);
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
    return Done(SaveMatch(*request.Output, match.Game(), io.Out, io.Files));
}

Outcome PlayCommand(const CliRequest& request, Io& io) {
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

Outcome RuleCommand(const CliRequest& request, Io& io) {
    return Done(WriteOutput(request.Output.value_or(std::string(StandardStream)),
                            GollyRuleTable(request.Late), io.Out, io.Files));
}

Outcome RunCommand(const CliRequest& request, Io& io) {
    switch (request.Kind) {
    case Command::New:
        return NewCommand(request, io);
    case Command::Step:
        return StepCommand(request, io);
    case Command::Render:
        return RenderCommand(request, io);
    case Command::Export:
        return ExportCommand(request, io);
    case Command::Import:
        return ImportCommand(request, io);
    case Command::Rule:
        return RuleCommand(request, io);
    case Command::Play:
        return PlayCommand(request, io);
    }
    return {};
}

} // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err, FileSystem& files) {
    std::variant<CliRequest, ShownText, UsageError> parsed = ParseCommandLine(args);
    Outcome outcome;
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        err << Program << ": " << error->Problem << " (" << Program << ' '
            << (error->For ? std::string(CommandName(*error->For)) + " " : std::string())
            << "--help tells more)\n";
        return ExitUsage;
    }
    if (const auto* text = std::get_if<ShownText>(&parsed)) {
        out << text->Text;
    } else {
        Io io{in, out, err, files};
        outcome = RunCommand(std::get<CliRequest>(parsed), io);
    }
    // Whatever went to standard output must have got there: a full disk or a closed stream
    // is a failure like any other file's.
    if (std::holds_alternative<std::monostate>(outcome)) {
        outcome = Done(WriteOut({}, out));
    }
    if (const auto* problem = std::get_if<FileProblem>(&outcome)) {
        err << Program << ": " << problem->Path << ": " << problem->Problem << '\n';
        return ExitFileProblem;
    }
    return ExitDone;
}

} // namespace kelvoran
