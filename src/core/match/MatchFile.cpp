// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/MatchFile.h"

#include <string>
#include <utility>

namespace kelvoran {

std::variant<std::string, CounterTooLarge> SavedGameText(const Match& match) {
    const SavedCounters counters = match.CountersToSave();
    if (const std::optional<std::int32_t> item = UnreadableCounter(counters)) {
        return CounterTooLarge{*item, CounterAt(counters, *item - FirstCounterItem)};
    }
    return WriteSavedGame(match.CurrentBoard(), match.Settings(), counters);
}

std::optional<SaveFailure> SaveMatchFile(const std::filesystem::path& path, const Match& match,
                                         FileSystem& files) {
    std::variant<std::string, CounterTooLarge> text = SavedGameText(match);
    if (const auto* counter = std::get_if<CounterTooLarge>(&text)) {
        return *counter;
    }
    if (std::optional<FileFailure> failure =
            WriteWholeFile(path, std::get<std::string>(text), files)) {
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
