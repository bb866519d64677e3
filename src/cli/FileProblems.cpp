// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileProblems.h"

#include "cli/CommandLine.h"
#include "cli/MessageText.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kelvoran {

namespace {

// Turns the data of a failed read, save or pattern into a FileProblem: the name of the input or
// output and a line of plain words. The public functions name the path by its role and choose the
// wording function for the kind of failure. A file failure passes through three layers: Why words
// the cause, StepProblem sets it in a sentence for the step that failed, and Problem adds where a
// backup is kept. Load and save failures are variants, tested for a file failure first. These
// names are looked up by a counter's index, so their order must be that of the indices ItemAt
// gives.
constexpr std::array<std::string_view, SavedCounterCount> CounterNames{
    "the generation counter", "the hand-cell count", "the hand-cell gain clock",
    "the red gain clock"};

// ItemAt splits the running number of an item into a kind and an index within that kind, and the
// index then picks the row, setting or counter. SaveProblem uses this bare name, while Item puts
// the number before it.
std::string ItemName(std::int32_t number) {
    const SavedItem item = ItemAt(number);
    // The cast makes a negative index a huge one, so at() below throws std::out_of_range for it
    // instead of reading outside a table.
    const auto index = static_cast<std::size_t>(item.Index);
    switch (item.Kind) {
    case SavedItemKind::Title:
        return "the title";
    case SavedItemKind::Row:
        // The index counts from 0 and the user's rows from 1: index 0 is "board row 1 of 50" and
        // index 49 is row 50.
        return "board row " + std::to_string(item.Index + 1) + " of 50";
    case SavedItemKind::Setting:
        return std::string(SettingsFieldTable.at(index).CliName);
    case SavedItemKind::Counter:
        return std::string(CounterNames.at(index));
    }
    // A kind that matches no case still gets a usable name from its number.
    return "item " + std::to_string(number);
}

// The number is printed as the failure carries it, with nothing added, unlike the row index in
// ItemName.
std::string Item(std::int32_t item) {
    return "item " + std::to_string(item) + " of " + std::to_string(SavedGameItemCount) + " (" +
           ItemName(item) + ")";
}

// The names carry their article because StepProblem puts them straight before its own words: "a
// socket, not a regular file".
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
    // These share the general words below. Naming them, rather than writing a default, lets a
    // compiler that checks switches over enums point out a kind added later.
    case FileKind::Regular:
    case FileKind::Link:
    case FileKind::Other:
        break;
    }
    return "a special file";
}

// Our words for the causes whose system words are not what a user should read, or that
// mean something of their own to the file code; the system's words for the rest.
std::string Why(const FileFailure& failure) {
    switch (failure.Error) {
    case ENOTDIR:
        return "a part of its path is not a folder";
    case EISDIR:
    case ENOTEMPTY:
        return "it is a folder";
    case ELOOP:
        return "its path leads through a loop of symbolic links, or through more than 40 of "
               "them";
    case ENXIO:
        return "a device or a named pipe took its place";
    case ETXTBSY:
        return "it is a program that is running";
    case ENOMEM:
        return "there is not enough memory";
    case EBADF:
        return "it is closed";
    case EPIPE:
        return "the program that reads it has ended";
    case ESTALE:
        return "it was removed or replaced meanwhile";
    case EEXIST:
        return "every name tried for the new file beside it is taken";
    case EFBIG:
        // Reading stops at the game's own limit; writing, at the one the process was given.
        return failure.Step == FileStep::Read || failure.Step == FileStep::Open
                   ? "it is larger than " + std::to_string(LargestFileRead >> 20) +
                         " MiB, the most kelvoran-cli reads"
                   : std::string("it would grow larger than this program may make a file");
    case EINVAL:
        if (failure.Step == FileStep::Create) {
            return "its file system takes no such name";
        }
        // At other steps this error has nothing to do with the name, so the system's reason is
        // given.
        break;
    default:
        break;
    }
    return failure.Reason;
}

// What went wrong: with what the file is, or was to be, an input or an output.
std::string StepProblem(const FileFailure& failure, bool output) {
    // The cause is worded once for all steps, though some sentences below leave it out because
    // they already say what happened.
    const std::string why = Why(failure);
    switch (failure.Step) {
    case FileStep::Open:
        return "cannot open: " + why;
    case FileStep::Find:
        // This is tested before the kind, so a file that is gone is reported as gone whatever kind
        // the failure carries.
        if (failure.Error == ENOENT) {
            return "it went away while it was being saved; nothing was written";
        }
        if (failure.Kind == FileKind::Link) {
            return "a symbolic link took its place while it was being saved; nothing was "
                   "written";
        }
        return "cannot look it up: " + why;
    case FileStep::NotAFile:
        return KindName(failure.Kind) + ", not a regular file";
    case FileStep::ReadOnlyFile:
        return "not replaced, since it may not be written: " + why;
    case FileStep::ReadOnlyFolder: {
        // A bare name such as "out.dat" has an empty parent path, shown as "." below;
        // "saves/out.dat" gives "saves".
        const std::filesystem::path folder = failure.Target.parent_path();
        return "cannot make the new file that a save needs in the folder " +
               (folder.empty() ? std::string(".") : Escaped(folder.string())) + ": " + why;
    }
    case FileStep::Create:
        return "cannot create: " + why;
    case FileStep::Permissions:
        return "cannot give the new file the old one's permissions: " + why;
    case FileStep::Read:
        // Of a file to be saved, only the old one is read, when it is copied before it is
        // written in place.
        if (output && failure.Error == EACCES) {
            return "not replaced: it must be written in place, after a copy of it is made, and "
                   "it may be written but not read: " +
                   why;
        }
        return (output ? "cannot read it to make a copy: " : "cannot read: ") + why;
    case FileStep::Write:
        // Why has words for this error too, but here the user must also learn that nothing was
        // written.
        if (failure.Error == ESTALE) {
            return "another file took its place while it was being saved; nothing was written";
        }
        return "cannot write: " + why;
    case FileStep::Flush:
        // Replaced tells two flushes apart. Once the new file has taken the old one's place the
        // save has happened, so the message must not sound as if the old content were still there.
        if (failure.Replaced) {
            return "saved, but its folder could not be flushed to the disk, so a power cut "
                   "could still undo the save: " +
                   why;
        }
        return "cannot flush it to the disk: " + why;
    case FileStep::Close:
        return "cannot close: " + why;
    case FileStep::Rename:
        return "cannot put the new file in its place: " + why;
    }
    return why;
}

// What went wrong, and where the old content is when a file written in place could not get
// it back: nothing is lost, but the user must know where to look.
std::string Problem(const FileFailure& failure, bool output) {
    std::string problem = StepProblem(failure, output);
    if (!failure.Backup.empty()) {
        problem += "; its old content could not be put back, and is kept in " +
                   Escaped(failure.Backup.string());
    }
    return problem;
}

// Text holds what was found in the file and is quoted, while Item is used only where one
// particular item is missing or wrong.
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

// Text has a different meaning for each problem: for TooLarge and OutsideSize it is a size and is
// shown bare, and elsewhere it is the pattern's own characters and is quoted. A missing header or
// end mark has no line to point at, so those two messages leave the line out.
std::string WhyNotAPattern(const GollyPatternFailure& failure) {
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
        return line + "a run count of 0, or one with no cell after it";
    case GollyPatternProblem::OutsideSize:
        return line + "cells beyond the size " + failure.Text + " of the header";
    case GollyPatternProblem::NoEnd:
        return "ends early: the \"!\" that ends the pattern is missing";
    }
    return "cannot be read as a pattern";
}

} // namespace

std::string InputName(const std::string& path) {
    return path == StandardStream ? std::string("standard input") : Escaped(path);
}

std::string OutputName(const std::string& path) {
    return path == StandardStream ? std::string("standard output") : Escaped(path);
}

FileProblem InputProblem(const std::string& path, const FileFailure& failure) {
    return {InputName(path), Problem(failure, false)};
}

// Passing true changes how a failed read is worded: for an output it is the old file that could
// not be copied, not an input.
FileProblem OutputProblem(const std::string& path, const FileFailure& failure) {
    return {OutputName(path), Problem(failure, true)};
}

FileProblem LoadProblem(const std::string& path, const LoadFailure& failure) {
    if (const auto* file = std::get_if<FileFailure>(&failure)) {
        return InputProblem(path, *file);
    }
    return {InputName(path), WhyNotASavedGame(std::get<SavedGameFailure>(failure))};
}

FileProblem PatternProblem(const std::string& path, const GollyPatternFailure& failure) {
    return {InputName(path), WhyNotAPattern(failure)};
}

FileProblem SaveProblem(const std::string& path, const SaveFailure& failure) {
    if (const auto* file = std::get_if<FileFailure>(&failure)) {
        return OutputProblem(path, *file);
    }
    const auto& counter = std::get<CounterTooLarge>(failure);
    // For the generation counter at 5000000000 this gives "cannot save: the generation counter
    // 5000000000 does not fit in 32 bits, so the game could not load it back".
    return {OutputName(path), "cannot save: " + ItemName(counter.Item) + " " +
                                  std::to_string(counter.Value) +
                                  " does not fit in 32 bits, so the game could not load it back"};
}

// This only words the refusal; the caller compares the numbers. It must be called before the first
// step runs, since the message says that none was run.
FileProblem TooManyStepsProblem(const std::string& path, std::int64_t steps,
                                std::int64_t generation, std::int64_t most) {
    return {OutputName(path),
            "cannot save: " + std::to_string(steps) + " steps from generation " +
                std::to_string(generation) + " could take the generation counter past " +
                std::to_string(most) + ", more than a saved game holds, so none was run"};
}

// The problem is taken over as it stands, so a file name inside it must already be escaped by the
// caller to keep the message on one line.
FileProblem OutputProblem(const std::string& path, std::string problem) {
    return {OutputName(path), std::move(problem)};
}

} // namespace kelvoran
