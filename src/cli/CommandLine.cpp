// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/PlayerNames.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <string_view>

namespace kelvoran {

namespace {

// The options a command may be given, as bits of CommandRule::Options. -o is taken by
// every command that writes a file (all but play); those that need it say so in
// NeedsOutput.
enum OptionBit : unsigned {
    TakesSettings = 1U << 0,
    TakesSteps = 1U << 1,
    TakesSeed = 1U << 2,
    TakesLate = 1U << 3,
    TakesAt = 1U << 4,
    TakesPlay = 1U << 5, // --matches, --generations, --jobs, --json, --player
    WritesNothing = 1U << 6,
};

// What each command takes.
struct CommandRule {
    std::string_view Name;
    Command Kind;
    std::string_view Input; // what the command reads, or empty when it reads nothing
    bool NeedsOutput;
    unsigned Options;
};

constexpr std::string_view SavedGameInput = "the saved game to read";

constexpr std::array<CommandRule, 7> CommandRules{{
    {"new", Command::New, {}, true, TakesSettings | TakesSeed},
    {"step", Command::Step, SavedGameInput, false, TakesSteps | TakesSeed},
    {"render", Command::Render, SavedGameInput, true, 0},
    {"export", Command::Export, SavedGameInput, true, TakesLate},
    {"import", Command::Import, "the pattern to read", true, TakesSettings | TakesAt},
    {"rule", Command::Rule, {}, false, TakesLate},
    {"play", Command::Play, {}, false, TakesSettings | TakesSeed | TakesPlay | WritesNothing},
}};

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc{} || end != last || text.empty()) {
        return std::nullopt;
    }
    return number;
}

std::optional<MatchSettings> SettingsList(std::string_view text) {
    MatchSettings settings;
    std::size_t field = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<std::int32_t> number = WholeNumber<std::int32_t>(text.substr(0, comma));
        if (!number || field == SettingsFieldTable.size()) {
            return std::nullopt;
        }
        settings.*SettingsFieldTable[field++].Member = *number;
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (field != SettingsFieldTable.size()) {
        return std::nullopt;
    }
    return settings;
}

std::optional<Place> PlaceOf(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> column = WholeNumber<std::int32_t>(text.substr(0, comma));
    const std::optional<std::int32_t> row = WholeNumber<std::int32_t>(text.substr(comma + 1));
    if (!column || !row) {
        return std::nullopt;
    }
    return Place{*column, *row};
}

} // namespace

std::variant<CliRequest, UsageError> ParseCommandLine(std::span<const std::string> args) {
    assert(!args.empty());
    const auto found = std::find_if(CommandRules.begin(), CommandRules.end(),
                                    [&](const CommandRule& rule) { return args[0] == rule.Name; });
    if (found == CommandRules.end()) {
        return UsageError{"unknown command '" + args[0] + "'"};
    }
    const CommandRule& rule = *found;
    const std::string command(rule.Name);
    CliRequest request;
    request.Kind = rule.Kind;

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isOption = arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (rule.Input.empty() || request.Input) {
                return UsageError{command + ": unexpected argument '" + arg + "'"};
            }
            request.Input = arg;
            continue;
        }
        const auto takes = [&](unsigned option) { return (rule.Options & option) != 0; };
        const bool playOption = arg == "--matches" || arg == "--generations" || arg == "--jobs" ||
                                arg == "--json" || arg == "--player";
        const bool known =
            (arg == "-o" && !takes(WritesNothing)) ||
            (arg == "--settings" && takes(TakesSettings)) || (arg == "-n" && takes(TakesSteps)) ||
            (arg == "--seed" && takes(TakesSeed)) || (arg == "--late" && takes(TakesLate)) ||
            (arg == "--at" && takes(TakesAt)) || (playOption && takes(TakesPlay));
        if (!known) {
            return UsageError{command + ": unknown option '" + arg + "'"};
        }
        if (arg == "--late" || arg == "--json") {
            bool& flag = arg == "--late" ? request.Late : request.Json;
            if (flag) {
                return UsageError{command + ": " + arg + " is given twice"};
            }
            flag = true;
            continue;
        }
        if (i + 1 == args.size()) {
            return UsageError{command + ": " + arg + " needs a value"};
        }
        const std::string& value = args[++i];
        const auto once = [&](auto& slot, auto parsed,
                              const char* expected) -> std::optional<UsageError> {
            if (slot) {
                return UsageError{command + ": " + arg + " is given twice"};
            }
            if (!parsed) {
                return UsageError{command + ": " + arg + " needs " + expected + ", not '" + value +
                                  "'"};
            }
            slot = *parsed;
            return std::nullopt;
        };
        std::optional<UsageError> error;
        if (arg == "-o") {
            error = once(request.Output, std::optional<std::string>(value), "a file");
        } else if (arg == "--settings") {
            error = once(request.Settings, SettingsList(value),
                         "seven 32-bit whole numbers separated by commas");
        } else if (arg == "-n") {
            const std::optional<std::int64_t> steps = WholeNumber<std::int64_t>(value);
            error =
                once(request.Steps, steps && *steps >= 0 ? steps : std::optional<std::int64_t>(),
                     "a whole number of 0 or more");
        } else if (arg == "--matches") {
            const std::optional<std::int64_t> matches = WholeNumber<std::int64_t>(value);
            const bool fits = matches && *matches >= 1 && *matches <= MostMatches;
            error = once(request.Matches, fits ? matches : std::optional<std::int64_t>(),
                         "a whole number from 1 to 10000000");
        } else if (arg == "--generations") {
            const std::optional<std::int64_t> generations = WholeNumber<std::int64_t>(value);
            error =
                once(request.Generations,
                     generations && *generations >= 0 ? generations : std::optional<std::int64_t>(),
                     "a whole number of 0 or more");
        } else if (arg == "--jobs") {
            const std::optional<unsigned> jobs = WholeNumber<unsigned>(value);
            error = once(request.Jobs,
                         jobs && *jobs >= 1 && *jobs <= MostJobs ? jobs : std::optional<unsigned>(),
                         "a whole number from 1 to 1024");
        } else if (arg == "--player") {
            error = once(request.Player, PlayerNamed(value), "none, random or rollout");
        } else if (arg == "--at") {
            error = once(request.At, PlaceOf(value),
                         "a column and a row, two 32-bit whole numbers separated by a comma");
        } else {
            error = once(request.Seed, WholeNumber<std::uint64_t>(value),
                         "a whole number from 0 to 18446744073709551615");
        }
        if (error) {
            return *error;
        }
    }
    if (!rule.Input.empty() && !request.Input) {
        return UsageError{command + ": " + std::string(rule.Input) + " is missing"};
    }
    if (rule.NeedsOutput && !request.Output) {
        return UsageError{command + ": -o and the file to write are missing"};
    }
    if (request.Kind == Command::Play && !request.Matches) {
        return UsageError{command + ": --matches and the number of matches are missing"};
    }
    return request;
}

} // namespace kelvoran
