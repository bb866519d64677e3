// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/MatchFile.h"

#include <string>
#include <utility>

namespace kelvoran {

std::variant<std::string, CounterTooLarge> SavedMatchText(const Match& match) {
    const SavedCounters counters = match.CountersToSave();
    if (const std::optional<std::int32_t> item = UnreadableCounter(counters)) {
        return CounterTooLarge{*item, CounterAt(counters, *item - FirstCounterItem)};
    }
    return WriteSavedGame(match.CurrentBoard(), match.Settings(), counters);
}

std::optional<SaveFailure> SaveMatchFile(const std::filesystem::path& path, const Match& match,
                                         FileSystem& files) {
    std::variant<std::string, CounterTooLarge> text = SavedMatchText(match);
    if (const auto* tooLarge = std::get_if<CounterTooLarge>(&text)) {
        return *tooLarge;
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
