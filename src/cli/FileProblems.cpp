// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FileProblems.h"

#include "cli/CommandLine.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kelvoran {

namespace {

// How a problem names the input or the output at path.
std::string InputName(const std::string& path) {
    return path == StandardStream ? std::string("standard input") : path;
}
std::string OutputName(const std::string& path) {
    return path == StandardStream ? std::string("standard output") : path;
}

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
        return std::string(SettingsFieldTable.at(index).CliName);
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
        return line + "a run count of 0, or with no cell after it";
    case GollyPatternProblem::OutsideSize:
        return line + "cells beyond the size " + failure.Text + " of the header";
    case GollyPatternProblem::NoEnd:
        return "ends early: the \"!\" that ends the pattern is missing";
    }
    return "cannot be read as a pattern";
}

} // namespace

FileProblem InputProblem(const std::string& path, const FileFailure& failure) {
    return {InputName(path), StepProblem(failure)};
}

FileProblem OutputProblem(const std::string& path, const FileFailure& failure) {
    return {OutputName(path), StepProblem(failure)};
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
    return {OutputName(path), "cannot save: " + ItemName(counter.Item) + " " +
                                  std::to_string(counter.Value) +
                                  " does not fit in 32 bits, so the game could not load it back"};
}

FileProblem OutputProblem(const std::string& path, std::string problem) {
    return {OutputName(path), std::move(problem)};
}

} // namespace kelvoran
