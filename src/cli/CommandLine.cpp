// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/PlayerNames.h"

#include "cli/HelpText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <string_view>
#include <vector>

namespace kelvoran {

namespace {

// The options a command may be given, as bits of CommandRule::Options. A new option is a
// bit here, a word list in GivenWords, a row of ValueOptions or FlagOptions, and its check
// in RequestOf; CLI11 then takes it in every form for the commands with its bit.
enum OptionBit : unsigned {
    TakesOutput = 1U << 0, // -o
    TakesSettings = 1U << 1,
    TakesSteps = 1U << 2,
    TakesSeed = 1U << 3,
    TakesLate = 1U << 4,
    TakesAt = 1U << 5,
    TakesPlay = 1U << 6, // --matches, --generations, --jobs, --player, --json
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
    {"new", Command::New, {}, true, TakesOutput | TakesSettings | TakesSeed},
    {"step", Command::Step, SavedGameInput, false, TakesOutput | TakesSteps | TakesSeed},
    {"render", Command::Render, SavedGameInput, true, TakesOutput},
    {"export", Command::Export, SavedGameInput, true, TakesOutput | TakesLate},
    {"import", Command::Import, "the pattern to read", true, TakesOutput | TakesSettings | TakesAt},
    {"rule", Command::Rule, {}, false, TakesOutput | TakesLate},
    {"play", Command::Play, {}, false, TakesSettings | TakesSeed | TakesPlay},
}};

// The words of one command's line as they were given, before their values are looked at.
// Every option is taken any number of times here, so that the checks below can say which
// one was given twice.
struct GivenWords {
    std::vector<std::string> Input;
    std::vector<std::string> Output;
    std::vector<std::string> Settings;
    std::vector<std::string> Steps;
    std::vector<std::string> Seed;
    std::vector<std::string> At;
    std::vector<std::string> Matches;
    std::vector<std::string> Generations;
    std::vector<std::string> Jobs;
    std::vector<std::string> Player;
    int Late = 0;
    int Json = 0;
};

struct ValueOption {
    std::string_view Name;
    std::string_view ValueName; // how CLI11's own messages call the value
    OptionBit Bit;              // the commands that take the option have this bit
    std::vector<std::string> GivenWords::*Words;
};

constexpr std::array<ValueOption, 9> ValueOptions{{
    {"-o", "FILE", TakesOutput, &GivenWords::Output},
    {"--settings", "T,I,CP,CA,RI,RP,RL", TakesSettings, &GivenWords::Settings},
    {"-n", "N", TakesSteps, &GivenWords::Steps},
    {"--seed", "N", TakesSeed, &GivenWords::Seed},
    {"--at", "X,Y", TakesAt, &GivenWords::At},
    {"--matches", "N", TakesPlay, &GivenWords::Matches},
    {"--generations", "G", TakesPlay, &GivenWords::Generations},
    {"--jobs", "J", TakesPlay, &GivenWords::Jobs},
    {"--player", "none|random|rollout", TakesPlay, &GivenWords::Player},
}};

struct FlagOption {
    std::string_view Name;
    OptionBit Bit;
    int GivenWords::*Count;
};

constexpr std::array<FlagOption, 2> FlagOptions{{
    {"--late", TakesLate, &GivenWords::Late},
    {"--json", TakesPlay, &GivenWords::Json},
}};

// One word for each time the option is given: an option's value is always one word.
void TakeEach(CLI::Option* option) {
    option->expected(1)->take_all()->allow_extra_args(false);
}

// The subcommand of CLI11 for a command, with exactly the options the command takes.
CLI::App* AddCommand(CLI::App& app, const CommandRule& rule, GivenWords& words) {
    CLI::App* command = app.add_subcommand(std::string(rule.Name));
    if (!rule.Input.empty()) {
        TakeEach(command->add_option("input", words.Input));
    }
    for (const ValueOption& option : ValueOptions) {
        if ((rule.Options & option.Bit) != 0) {
            CLI::Option* added = command->add_option(std::string(option.Name), words.*option.Words);
            TakeEach(added);
            added->type_name(std::string(option.ValueName));
        }
    }
    for (const FlagOption& flag : FlagOptions) {
        if ((rule.Options & flag.Bit) != 0) {
            command->add_flag(std::string(flag.Name), words.*flag.Count);
        }
    }
    return command;
}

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

// The command's values, checked, from the words given for it.
std::variant<CliRequest, UsageError> RequestOf(const CommandRule& rule, const GivenWords& words) {
    const std::string command(rule.Name);
    CliRequest request;
    request.Kind = rule.Kind;

    for (const FlagOption& flag : FlagOptions) {
        if (words.*flag.Count > 1) {
            return UsageError{command + ": " + std::string(flag.Name) + " is given twice"};
        }
    }
    request.Late = words.Late == 1;
    request.Json = words.Json == 1;

    for (const ValueOption& option : ValueOptions) {
        if ((words.*option.Words).size() > 1) {
            return UsageError{command + ": " + std::string(option.Name) + " is given twice"};
        }
    }
    // The one value of an option, checked: an answer only when it was given and is wrong.
    const auto check = [&](const std::vector<std::string>& given, std::string_view name, auto& slot,
                           auto parsed, const char* expected) -> std::optional<UsageError> {
        if (given.empty()) {
            return std::nullopt;
        }
        const std::string& value = given.front();
        const auto result = parsed(std::string_view(value));
        if (!result) {
            return UsageError{command + ": " + std::string(name) + " needs " + expected +
                              ", not '" + value + "'"};
        }
        slot = *result;
        return std::nullopt;
    };
    const auto atLeast = [](auto least) {
        return [least](std::string_view text) {
            using Number = decltype(least);
            const std::optional<Number> number = WholeNumber<Number>(text);
            return number && *number >= least ? number : std::optional<Number>();
        };
    };
    const auto within = [](auto least, auto most) {
        return [least, most](std::string_view text) {
            using Number = decltype(least);
            const std::optional<Number> number = WholeNumber<Number>(text);
            return number && *number >= least && *number <= most ? number : std::optional<Number>();
        };
    };
    const auto anyText = [](std::string_view text) { return std::optional<std::string>(text); };
    const std::optional<UsageError> problems[] = {
        check(words.Output, "-o", request.Output, anyText, "a file"),
        check(words.Settings, "--settings", request.Settings, SettingsList,
              "seven 32-bit whole numbers separated by commas"),
        check(words.Steps, "-n", request.Steps, atLeast(std::int64_t{0}),
              "a whole number of 0 or more"),
        check(words.Seed, "--seed", request.Seed, WholeNumber<std::uint64_t>,
              "a whole number from 0 to 18446744073709551615"),
        check(words.At, "--at", request.At, PlaceOf,
              "a column and a row, two 32-bit whole numbers separated by a comma"),
        check(words.Matches, "--matches", request.Matches, within(std::int64_t{1}, MostMatches),
              "a whole number from 1 to 10000000"),
        check(words.Generations, "--generations", request.Generations, atLeast(std::int64_t{0}),
              "a whole number of 0 or more"),
        check(words.Jobs, "--jobs", request.Jobs, within(1U, MostJobs),
              "a whole number from 1 to 1024"),
        check(words.Player, "--player", request.Player, PlayerNamed, "none, random or rollout"),
    };
    for (const std::optional<UsageError>& problem : problems) {
        if (problem) {
            return *problem;
        }
    }

    if (!words.Input.empty()) {
        request.Input = words.Input.front();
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

// CLI11's own words for a problem, as one line that starts like ours. An option without
// its value is said as we say it.
std::string ProblemOf(const CLI::ParseError& error) {
    std::string problem = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
        problem.ends_with(" missing") && problem.find(" required ") != std::string::npos) {
        return problem.substr(0, problem.find(':')) + " needs a value";
    }
    problem.erase(std::remove(problem.begin(), problem.end(), '\n'), problem.end());
    if (!problem.empty() && problem[0] >= 'A' && problem[0] <= 'Z') {
        problem[0] = static_cast<char>(problem[0] - 'A' + 'a');
    }
    return problem;
}

} // namespace

std::string_view CommandName(Command command) {
    const auto rule = std::find_if(CommandRules.begin(), CommandRules.end(),
                                   [&](const CommandRule& each) { return each.Kind == command; });
    assert(rule != CommandRules.end());
    return rule->Name;
}

std::variant<CliRequest, ShownText, UsageError>
ParseCommandLine(std::span<const std::string> args) {
    if (args.empty()) {
        return UsageError{"a command is missing"};
    }
    const auto named = [&](const CommandRule& rule) { return args[0] == rule.Name; };
    const bool looksLikeOption = args[0].size() > 1 && args[0][0] == '-';
    if (!looksLikeOption && std::none_of(CommandRules.begin(), CommandRules.end(), named)) {
        return UsageError{"unknown command '" + args[0] + "'"};
    }

    CLI::App app("", "kelvoran-cli");
    app.require_subcommand(0, 1);
    bool version = false;
    app.add_flag("--version", version);
    std::array<GivenWords, CommandRules.size()> words;
    std::array<CLI::App*, CommandRules.size()> commands{};
    for (std::size_t at = 0; at < CommandRules.size(); ++at) {
        commands[at] = AddCommand(app, CommandRules[at], words[at]);
    }
    // The command that was named, if any; CLI11 has seen it once it has parsed anything.
    const auto given = [&]() -> const CommandRule* {
        for (std::size_t at = 0; at < CommandRules.size(); ++at) {
            if (commands[at]->parsed()) {
                return &CommandRules[at];
            }
        }
        return nullptr;
    };

    // CLI11 takes the words last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        const CommandRule* rule = given();
        return ShownText{rule ? CommandHelp(rule->Kind) : CliHelp()};
    } catch (const CLI::ParseError& error) {
        const CommandRule* rule = given();
        if (!rule) {
            return UsageError{ProblemOf(error)};
        }
        return UsageError{std::string(rule->Name) + ": " + ProblemOf(error), rule->Kind};
    }
    if (version) {
        return ShownText{"kelvoran-cli " KELVORAN_VERSION "\n"};
    }
    const CommandRule* rule = given();
    if (!rule) {
        return UsageError{"a command is missing"};
    }
    std::variant<CliRequest, UsageError> request =
        RequestOf(*rule, words[static_cast<std::size_t>(rule - CommandRules.data())]);
    if (auto* error = std::get_if<UsageError>(&request)) {
        error->For = rule->Kind;
        return std::move(*error);
    }
    return std::get<CliRequest>(request);
}

} // namespace kelvoran
