// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchFile.h"

#include <string>
#include <string_view>
#include <utility>

namespace kelvoran {

// Turns a match into saved-game bytes and back, with files and streams going through the same two
// helpers. Saving builds the whole text first, stops if a counter could not be read back, and only
// then hands the bytes to the writer. Loading takes in the bytes, parses them, and passes on the
// failure of whichever stage went wrong. The overloads that take a Match work on its Snapshot.
std::variant<std::string, CounterTooLarge> SavedMatchText(const MatchState& match) {
    const MatchCounters& running = match.Counters;
    const SavedCounters counters{running.Generation, running.HandCells, running.CellGainClock,
                                 running.RedGainClock};
    if (const std::optional<std::int32_t> item = UnreadableCounter(counters)) {
        // Items count from FirstCounterItem but CounterAt counts from 0, so the first counter's
        // item gives index 0.
        return CounterTooLarge{*item, CounterAt(counters, *item - FirstCounterItem)};
    }
    return WriteSavedGame(match.Board, match.Settings, counters);
}

std::variant<std::string, CounterTooLarge> SavedMatchText(const Match& match) {
    return SavedMatchText(match.Snapshot());
}

namespace {

// Writes the match's saved game where write puts bytes, unless a counter keeps it from
// being saved.
template <typename Write>
std::optional<SaveFailure> SaveMatchWith(const MatchState& match, Write write) {
    std::variant<std::string, CounterTooLarge> text = SavedMatchText(match);
    if (const auto* tooLarge = std::get_if<CounterTooLarge>(&text)) {
        return *tooLarge;
    }
    // An empty result from write means success; a failure is moved on as the SaveFailure.
    if (std::optional<FileFailure> failure = write(std::get<std::string>(text))) {
        return std::move(*failure);
    }
    return std::nullopt;
}

// Taken by value so that a failure can be moved out of it. ReadSavedGame sees only the bytes of a
// read that succeeded.
std::variant<SavedGame, LoadFailure> SavedGameOf(std::variant<std::string, FileFailure> bytes) {
    if (auto* failure = std::get_if<FileFailure>(&bytes)) {
        return LoadFailure{std::move(*failure)};
    }
    SavedGameReading reading = ReadSavedGame(std::get<std::string>(bytes));
    if (auto* failure = std::get_if<SavedGameFailure>(&reading)) {
        return LoadFailure{std::move(*failure)};
    }
    return std::move(std::get<SavedGame>(reading));
}

} // namespace

std::optional<SaveFailure> SaveMatchFile(const std::filesystem::path& path, const MatchState& match,
                                         FileSystem& files) {
    return SaveMatchWith(
        match, [&](std::string_view bytes) { return WriteWholeFile(path, bytes, files); });
}

std::optional<SaveFailure> SaveMatchFile(const std::filesystem::path& path, const Match& match,
                                         FileSystem& files) {
    return SaveMatchFile(path, match.Snapshot(), files);
}

std::optional<SaveFailure> SaveMatchTo(std::ostream& out, const Match& match) {
    // The temporary snapshot lives until the end of this whole expression, so it outlasts the
    // write.
    return SaveMatchWith(match.Snapshot(),
                         [&](std::string_view bytes) { return WriteStream(out, bytes); });
}

std::variant<SavedGame, LoadFailure> ReadSavedGameFile(const std::filesystem::path& path,
                                                       FileSystem& files) {
    return SavedGameOf(ReadWholeFile(path, files));
}

std::variant<SavedGame, LoadFailure> ReadSavedGameFrom(std::istream& in) {
    return SavedGameOf(ReadStream(in));
}

} // namespace kelvoran
