// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/player/Player.h"
#include "core/settings/MatchSettings.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The command lines kelvoran-cli understands, taken apart by CLI11: a command, then its
// options and file names in any order, each option's value as the next word, after an =
// (--seed=7) or glued to a short option (-n5), and -- before file names that start with a
// dash. A file name of - is standard input or standard output; the commands see to that.

namespace kelvoran {

struct CliCommand; // a row of CommandTable.h

// One command with what was given for it. The parser makes sure that a command has what its
// usage says it must have, and nothing it does not take.
struct CliRequest {
    const CliCommand* Command = nullptr;
    std::optional<std::string> Input;        // IN.dat, the pattern IN.rle of import, the replay
                                             // IN.kvr of replay, or the CODE of challenge
    std::optional<std::string> Output;       // -o
    std::optional<MatchSettings> Settings;   // --settings: a 32-bit number for each field
    std::optional<std::int64_t> Steps;       // -n: 0 to MostGenerations
    std::optional<std::uint64_t> Seed;       // --seed
    std::optional<Place> At;                 // --at: any two 32-bit numbers
    bool Late = false;                       // --late
    std::optional<std::int64_t> Matches;     // --matches: 1 or more
    std::optional<std::int64_t> Generations; // --generations: 0 to MostGenerations
    std::optional<unsigned> Jobs;            // --jobs: 1 or more
    std::optional<PlayerKind> Player;        // --player
    bool Json = false;                       // --json
    std::optional<std::string> Challenge;    // --challenge: the code as given, read by the
                                             // command, which says what is wrong with it
};

// The most matches one play command takes: their results are all kept until the end.
inline constexpr std::int64_t MostMatches = 10'000'000;
// The most generations a match is run for: a saved game holds its generation counter in 32
// bits, so that a match run any longer could never be saved or loaded.
inline constexpr std::int64_t MostGenerations = std::numeric_limits<std::int32_t>::max();
inline constexpr unsigned MostJobs = 1024;

// What is wrong with a command line, said in one line, and the command it is wrong for,
// when one was named.
struct UsageError {
    std::string Problem;
    const CliCommand* For = nullptr;
};

// A text that the command line asks for instead of a command (--help, COMMAND --help,
// --version), for standard output.
struct ShownText {
    std::string Text;
};

// The name of standard input or standard output where a file name is asked for.
inline constexpr std::string_view StandardStream = "-";

// Takes apart a command line, without the program's name.
std::variant<CliRequest, ShownText, UsageError> ParseCommandLine(std::span<const std::string> args);

} // namespace kelvoran
