// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Match.h"
#include "core/savegame/SavedGame.h"
#include "core/savegame/WholeFile.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

// A match saved to a file and a saved game read back from one: the one way the game and
// kelvoran-cli do both. What goes wrong is said as data; each program words it for its user.

namespace kelvoran {

// A counter that a saved game could hold but the game could never load back: the reader
// takes no number beyond 32 bits.
struct CounterTooLarge {
    std::int32_t Item; // the counter's item in the saved game
    std::int64_t Value;
};

using SaveFailure = std::variant<CounterTooLarge, FileFailure>;

// The saved game of the match as it stands, its current layer, its settings and its
// counters: the bytes a save writes, or the counter that keeps it from being saved.
std::variant<std::string, CounterTooLarge> SavedMatchText(const Match& match);
// The same of a match's state, such as a replay's as it is shown.
std::variant<std::string, CounterTooLarge> SavedMatchText(const MatchState& match);

// Writes the match as it stands, its current layer, its settings and its counters, to the
// file at path, whole or not at all. Nothing is written when a counter is too large.
[[nodiscard]] std::optional<SaveFailure> SaveMatchFile(const std::filesystem::path& path,
                                                       const Match& match,
                                                       FileSystem& files = SystemFiles());
[[nodiscard]] std::optional<SaveFailure> SaveMatchFile(const std::filesystem::path& path,
                                                       const MatchState& match,
                                                       FileSystem& files = SystemFiles());

// The same, to a stream that is no file of ours, such as standard output: the bytes go out as
// a file's would, but a stream that fails may have taken part of them.
[[nodiscard]] std::optional<SaveFailure> SaveMatchTo(std::ostream& out, const Match& match);

using LoadFailure = std::variant<FileFailure, SavedGameFailure>;

// The saved game at path, read whole and checked, or why it cannot be: the file could not be
// read, or it is not a whole saved game. Nothing of a match changes here; the caller loads the
// game into one only when it is whole.
std::variant<SavedGame, LoadFailure> ReadSavedGameFile(const std::filesystem::path& path,
                                                       FileSystem& files = SystemFiles());

// The same, from a stream that is no file of ours, such as standard input.
std::variant<SavedGame, LoadFailure> ReadSavedGameFrom(std::istream& in);

} // namespace kelvoran
