// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Challenge.h"
#include "core/match/MatchRecord.h"
#include "core/match/MatchReplay.h"
#include "core/savegame/WholeFile.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A replay: the record of a match (core/match/MatchRecord.h) as a small text file of its own,
// offered under the suffix ".kvr":
//
//     kelvoran replay 1           the format and its version
//     challenge 007BF6HA55        the challenge the match was set up from
//     0 12,30                     a press: the generation it came after, its column and row
//     0 13,30
//     152 40,2
//     won 734                     the end: "won G" or "lost G", or "running G" for a match
//                                 still under way at generation G when it was saved
//
// Every line ends with a line feed (a carriage return before it is taken too), so that a
// file cut short anywhere is noticed: its last line has no line end, or its end is missing.
// Numbers are plain decimal digits. A replay is read whole and checked line by line; what the
// presses did, every sprinkle and every generation follow from the rules, which tell the
// record again (core/match/MatchReplay.h). Its last board is the board a saved game taken at
// its end holds.

namespace kelvoran {

inline constexpr std::string_view ReplaySuffix = ".kvr";
inline constexpr std::string_view ReplayFormat = "kelvoran replay";
inline constexpr std::int64_t ReplayVersion = 1;

// The lines of a replay, numbered from 1: the format, the challenge, then the presses, then
// the end.
inline constexpr std::int64_t FormatLine = 1;
inline constexpr std::int64_t ChallengeLine = 2;
inline constexpr std::int64_t FirstPressLine = 3;

// The line that holds the part of a record a fault is in.
std::int64_t LineOf(const RecordFault& fault);

// The text of a record's replay: the same bytes for the same record, wherever it was made.
// None for a record without a challenge, which cannot be told again.
std::optional<std::string> ReplayText(const MatchRecord& record);

// Why the text of a file is no replay.
enum class ReplayProblem {
    NotAReplay,   // the first line is not "kelvoran replay 1": another kind of file (Text)
    LaterVersion, // the replay of a later version of the game (Version)
    NoLineEnd,    // the last line has no line end: the file is cut short within it
    EndsEarly,    // the file ends before the line that ends the record (Line: the missing one)
    NoChallenge,  // the second line is not "challenge CODE" (Text)
    BadCode,      // the second line's code is no challenge code (Code)
    NotAPress,    // a line that is neither a press "G C,R" nor an end (Text)
    TooLate,      // a press or an end at a generation beyond 2147483647, more than the game
                  // counts (Text)
    TooLong,      // a press or an end at a generation beyond LongestReplay, more than a
                  // replay is told to (Text)
    OffTheBoard,  // a press on a column or row beyond 0 .. 49 (Text)
    AfterTheEnd,  // a line after the one that ends the record (Text)
};

struct ReplayFailure {
    ReplayProblem Problem;
    std::int64_t Line = 0;    // the line it is on, from 1
    std::string Text;         // that line, without its line end
    std::int64_t Version = 0; // LaterVersion: the version the file says it has
    ChallengeCodeFailure Code{ChallengeCodeProblem::Empty}; // BadCode: what is wrong with it
};

// The most generations a record counts: a saved game holds its counter in 32 bits.
inline constexpr std::int64_t MostRecordedGenerations = 2147483647;
// The most generations a replay runs. Telling a record again steps its match through every
// generation up to the one the record ends at: a file that claims a match of two billion
// generations would keep whatever reads it busy for minutes, so one beyond a million (some
// fourteen hours of play at the fastest speed) is refused as it is read.
inline constexpr std::int64_t LongestReplay = 1'000'000;

// Whether a record's match ran past LongestReplay: its replay is neither saved nor linked.
inline bool LongerThanAReplay(const MatchRecord& record) {
    return record.Generation > LongestReplay;
}

// The record a replay's text holds, or its first line that cannot be read. The record is
// not told through the rules here: CheckRecord does that.
std::variant<MatchRecord, ReplayFailure> ReadReplay(std::string_view bytes);

// What keeps a record from being saved: it has no challenge, its match ran past the
// generations a replay is told to (it would be refused as it is read), or the file failed.
struct RecordWithoutChallenge {};
struct RecordTooLong {};
using ReplaySaveFailure = std::variant<RecordWithoutChallenge, RecordTooLong, FileFailure>;

// Writes the record's replay to the file at path, whole or not at all, as saved games are
// written (core/savegame/WholeFile.h).
[[nodiscard]] std::optional<ReplaySaveFailure> SaveReplayFile(const std::filesystem::path& path,
                                                              const MatchRecord& record,
                                                              FileSystem& files = SystemFiles());
// The same, to a stream that is no file of ours, such as standard output.
[[nodiscard]] std::optional<ReplaySaveFailure> SaveReplayTo(std::ostream& out,
                                                            const MatchRecord& record);

using ReplayLoadFailure = std::variant<FileFailure, ReplayFailure>;

// The record of the replay at path, read whole, or why it cannot be.
std::variant<MatchRecord, ReplayLoadFailure> ReadReplayFile(const std::filesystem::path& path,
                                                            FileSystem& files = SystemFiles());
// The same, from a stream that is no file of ours, such as standard input.
std::variant<MatchRecord, ReplayLoadFailure> ReadReplayFrom(std::istream& in);

} // namespace kelvoran
