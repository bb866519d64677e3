// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/MatchFile.h"

#include <string>
#include <utility>

namespace kelvoran {

std::optional<SaveFailure> SaveMatchFile(const std::filesystem::path& path, const Match& match,
                                         FileSystem& files) {
    const SavedCounters counters = match.CountersToSave();
    if (const std::optional<std::int32_t> item = UnreadableCounter(counters)) {
        return CounterTooLarge{*item, CounterAt(counters, *item - FirstCounterItem)};
    }
    const std::string text = WriteSavedGame(match.CurrentBoard(), match.Settings(), counters);
    if (std::optional<FileFailure> failure = WriteWholeFile(path, text, files)) {
        return std::move(*failure);
    }
    return std::nullopt;
}

std::variant<SavedGame, LoadFailure> ReadSavedGameFile(const std::filesystem::path& path,
                                                       FileSystem& files) {
    std::variant<std::string, FileFailure> bytes = ReadWholeFile(path, files);
    if (auto* failure = std::get_if<FileFailure>(&bytes)) {
        return LoadFailure{std::move(*failure)};
    }
    SavedGameReading reading = ReadSavedGame(std::get<std::string>(bytes));
    if (auto* failure = std::get_if<SavedGameFailure>(&reading)) {
        return LoadFailure{std::move(*failure)};
    }
    return std::move(std::get<SavedGame>(reading));
}

} // namespace kelvoran
