// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/Board.h"
#include "player/Player.h"
#include "settings/MatchSettings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

// The command lines kelvoran-cli understands, taken apart.

namespace kelvoran {

enum class Command { New, Step, Render, Export, Import, Rule, Play };

// One command with what was given for it. The parser makes sure that a command has what it
// needs (an input for step, render, export and import, an output for new, render, export and
// import) and nothing it does not take.
struct CliRequest {
    Command Kind = Command::New;
    std::optional<std::string> Input;        // IN.dat, or the pattern IN.rle of import
    std::optional<std::string> Output;       // -o
    std::optional<MatchSettings> Settings;   // --settings: any seven 32-bit numbers
    std::optional<std::int64_t> Steps;       // -n: 0 or more
    std::optional<std::uint64_t> Seed;       // --seed
    std::optional<Place> At;                 // --at: any two 32-bit numbers
    bool Late = false;                       // --late
    std::optional<std::int64_t> Matches;     // --matches: 1 or more
    std::optional<std::int64_t> Generations; // --generations: 0 or more
    std::optional<unsigned> Jobs;            // --jobs: 1 or more
    std::optional<PlayerKind> Player;        // --player
    bool Json = false;                       // --json
};

// The most matches one play command takes: their results are all kept until the end.
inline constexpr std::int64_t MostMatches = 10'000'000;
inline constexpr unsigned MostJobs = 1024;

// What is wrong with a command line, said in one line.
struct UsageError {
    std::string Problem;
};

// Takes apart a command line whose first word is the command; args is not empty.
std::variant<CliRequest, UsageError> ParseCommandLine(std::span<const std::string> args);

} // namespace kelvoran
