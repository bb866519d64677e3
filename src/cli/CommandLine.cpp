#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <string_view>

namespace kelvoran {

namespace {

// What each command takes.
struct CommandRule {
    std::string_view Name;
    Command Kind;
    bool TakesInput;
    bool NeedsOutput;
    bool TakesSettings;
    bool TakesSteps;
    bool TakesSeed;
};

constexpr std::array<CommandRule, 3> CommandRules{{
    {"new", Command::New, false, true, true, false, true},
    {"step", Command::Step, true, false, false, true, true},
    {"render", Command::Render, true, true, false, false, false},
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
            if (!rule.TakesInput || request.Input) {
                return UsageError{command + ": unexpected argument '" + arg + "'"};
            }
            request.Input = arg;
            continue;
        }
        const bool known = arg == "-o" || (arg == "--settings" && rule.TakesSettings) ||
                           (arg == "-n" && rule.TakesSteps) || (arg == "--seed" && rule.TakesSeed);
        if (!known) {
            return UsageError{command + ": unknown option '" + arg + "'"};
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
        } else {
            error = once(request.Seed, WholeNumber<std::uint64_t>(value),
                         "a whole number from 0 to 18446744073709551615");
        }
        if (error) {
            return *error;
        }
    }
    if (rule.TakesInput && !request.Input) {
        return UsageError{command + ": the saved game to read is missing"};
    }
    if (rule.NeedsOutput && !request.Output) {
        return UsageError{command + ": -o and the file to write are missing"};
    }
    return request;
}

} // namespace kelvoran
