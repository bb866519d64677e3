// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "cli/CommandTable.h"
#include "cli/HelpText.h"
#include "cli/MessageText.h"
#include "cli/OptionTable.h"
#include "cli/TableTexts.h"
#include "cli/Usage.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvoran {

namespace {

// The words of one command's line as they were given, before their values are looked at:
// the input, and for each row of the option table its values, or for a flag the number of
// times it was given. Every option is taken any number of times here, so that the checks
// below can say which one was given twice.
struct GivenWords {
    std::vector<std::string> Input;
    std::vector<std::vector<std::string>> Values =
        std::vector<std::vector<std::string>>(OptionTable().size());
    std::vector<int> Flags = std::vector<int>(OptionTable().size());
};

std::size_t RowOf(const CliOption& option) {
    return static_cast<std::size_t>(&option - OptionTable().data());
}

// One word for each time the option is given: an option's value is always one word.
void TakeEach(CLI::Option* option) {
    option->expected(1)->take_all()->allow_extra_args(false);
}

// The subcommand of CLI11 for a command, with exactly the options its usage names.
CLI::App* AddCommand(CLI::App& app, const CliCommand& command, GivenWords& words) {
    CLI::App* added = app.add_subcommand(std::string(command.Name));
    if (!command.Input.empty()) {
        TakeEach(added->add_option("input", words.Input));
    }
    for (const UsageWord& word : UsageWords(command)) {
        if (!word.Option) {
            continue;
        }
        const CliOption& option = *word.Option;
        const std::string name(option.Name);
        if (option.IsFlag()) {
            added->add_flag(name, words.Flags[RowOf(option)]);
        } else {
            CLI::Option* taking = added->add_option(name, words.Values[RowOf(option)]);
            TakeEach(taking);
            taking->type_name(Filled(option.ValueName));
        }
    }
    return added;
}

// An option given more than once; flags are looked at first.
std::optional<std::string> GivenTwice(const GivenWords& words) {
    for (const bool flags : {true, false}) {
        for (const CliOption& option : OptionTable()) {
            const std::size_t row = RowOf(option);
            if (option.IsFlag() == flags &&
                (words.Flags[row] > 1 || words.Values[row].size() > 1)) {
                return std::string(option.Name) + " is given twice";
            }
        }
    }
    return std::nullopt;
}

bool Given(const GivenWords& words, const CliOption& option) {
    const std::size_t row = RowOf(option);
    return words.Flags[row] > 0 || !words.Values[row].empty();
}

// Options given together that are not taken together: two of one choice, or one and an
// option it takes the place of.
std::optional<std::string> GivenTogether(const CliCommand& command, const GivenWords& words) {
    const std::vector<UsageWord> usage = UsageWords(command);
    for (const UsageWord& first : usage) {
        for (const UsageWord& second : usage) {
            if (first.Choice != 0 && first.Choice == second.Choice && &first < &second &&
                Given(words, *first.Option) && Given(words, *second.Option)) {
                return std::string(first.Option->Name) + " and " +
                       std::string(second.Option->Name) + " are not taken together";
            }
        }
    }
    for (const CliOption& option : OptionTable()) {
        if (!Given(words, option) || option.Excludes.empty()) {
            continue;
        }
        for (const CliOption& other : OptionTable()) {
            if (Given(words, other) && option.TakesThePlaceOf(other)) {
                return std::string(option.Name) + " " + Filled(option.ValueName) + " " +
                       std::string(option.Because) + ": " + std::string(other.Name) +
                       " is not taken with it";
            }
        }
    }
    return std::nullopt;
}

// Each option's value, checked and put into the request, in the order of the table.
std::optional<std::string> TakeValues(const GivenWords& words, CliRequest& request) {
    for (const CliOption& option : OptionTable()) {
        const std::size_t row = RowOf(option);
        if (option.IsFlag()) {
            if (words.Flags[row] == 1) {
                option.Take({}, request);
            }
        } else if (!words.Values[row].empty()) {
            const std::string& value = words.Values[row].front();
            switch (option.Take(value, request)) {
            case ValueCheck::Taken:
                break;
            case ValueCheck::TooLarge:
                assert(!option.Largest.empty() && "a number with a limit says what it is");
                return std::string(option.Name) + " " + Escaped(value) +
                       " is too large: " + std::string(option.Largest);
            case ValueCheck::Refused:
                return std::string(option.Name) + " needs " + Filled(option.Expected) + ", not '" +
                       Escaped(value) + "'";
            }
        }
    }
    if (!words.Input.empty()) {
        request.Input = words.Input.front();
    }
    return std::nullopt;
}

// An option as a command that must have it says it is missing: "-o OUT.dat, the file to
// write".
std::string MissingOption(const UsageWord& word) {
    const CliOption& option = *word.Option;
    assert(!option.Missing.empty() && "an option a command must have says what it is");
    return std::string(option.Name) + " " + Filled(word.Text) + ", " + std::string(option.Missing);
}

// What the command must have and was not given: its input, then its options outside
// brackets, each said as the usage says it and with what it is; of a choice, every option.
std::optional<std::string> Missing(const CliCommand& command, const GivenWords& words) {
    const std::vector<UsageWord> usage = UsageWords(command);
    for (const UsageWord& word : usage) {
        if (word.Optional) {
            continue;
        }
        if (!word.Option) {
            if (words.Input.empty()) {
                return std::string(word.Text) + ", " + std::string(command.Input) + ", is missing";
            }
            continue;
        }
        if (word.Choice == 0) {
            if (!Given(words, *word.Option)) {
                return MissingOption(word) + ", is missing";
            }
            continue;
        }
        // A choice is said once, at its first option.
        if (&word != &*std::find_if(usage.begin(), usage.end(), [&](const UsageWord& each) {
                return each.Choice == word.Choice;
            })) {
            continue;
        }
        std::vector<std::string> each;
        bool given = false;
        for (const UsageWord& option : usage) {
            if (option.Choice == word.Choice) {
                each.push_back(MissingOption(option));
                given = given || Given(words, *option.Option);
            }
        }
        if (!given) {
            return Listed(each, ", or ") + ", is missing";
        }
    }
    return std::nullopt;
}

// The command's values, checked, from the words given for it.
std::variant<CliRequest, UsageError> RequestOf(const CliCommand& command, const GivenWords& words) {
    CliRequest request;
    request.Command = &command;
    std::optional<std::string> problem = GivenTwice(words);
    if (!problem) {
        problem = GivenTogether(command, words);
    }
    if (!problem) {
        problem = TakeValues(words, request);
    }
    if (!problem) {
        problem = Missing(command, words);
    }
    if (problem) {
        return UsageError{std::string(command.Name) + ": " + *problem, &command};
    }
    return request;
}

// Words of the command line in a message: each quoted and escaped, "'a', 'b' and 'c'".
std::string WordList(const std::vector<std::string>& words) {
    std::string list;
    for (std::size_t at = 0; at < words.size(); ++at) {
        if (at > 0) {
            list += at + 1 == words.size() ? " and " : ", ";
        }
        list += "'" + Escaped(words[at]) + "'";
    }
    return list;
}

// CLI11's own words for a problem, as one line that starts like ours. An option without its
// value is said as we say it, and so are words that no option or input takes, in the order
// they were given.
std::string ProblemOf(const CLI::ParseError& error, const CLI::App& app) {
    std::string problem = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        const std::vector<std::string> extra = app.remaining(true);
        if (!extra.empty()) {
            return WordList(extra) + (extra.size() == 1 ? " is" : " are") + " not expected";
        }
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
        problem.ends_with(" missing") && problem.find(" required ") != std::string::npos) {
        return problem.substr(0, problem.find(':')) + " needs a value";
    }
    while (!problem.empty() && problem.back() == '\n') {
        problem.pop_back();
    }
    if (!problem.empty() && problem[0] >= 'A' && problem[0] <= 'Z') {
        problem[0] = static_cast<char>(problem[0] - 'A' + 'a');
    }
    return Escaped(problem);
}

} // namespace

std::variant<CliRequest, ShownText, UsageError>
ParseCommandLine(std::span<const std::string> args) {
    if (args.empty()) {
        return UsageError{"a command is missing"};
    }
    const auto named = [&](const CliCommand& command) { return args[0] == command.Name; };
    const bool looksLikeOption = args[0].size() > 1 && args[0][0] == '-';
    if (!looksLikeOption && std::none_of(CommandTable.begin(), CommandTable.end(), named)) {
        return UsageError{"unknown command '" + Escaped(args[0]) + "'"};
    }

    CLI::App app("", "kelvoran-cli");
    app.require_subcommand(0, 1);
    bool version = false;
    app.add_flag("--version", version);
    std::array<GivenWords, CommandTable.size()> words;
    std::array<CLI::App*, CommandTable.size()> commands{};
    for (std::size_t at = 0; at < CommandTable.size(); ++at) {
        commands[at] = AddCommand(app, CommandTable[at], words[at]);
    }
    // The command that was named, if any; CLI11 has seen it once it has parsed anything.
    const auto given = [&]() -> const CliCommand* {
        for (std::size_t at = 0; at < CommandTable.size(); ++at) {
            if (commands[at]->parsed()) {
                return &CommandTable[at];
            }
        }
        return nullptr;
    };

    // CLI11 takes the words last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        const CliCommand* command = given();
        return ShownText{command ? CommandHelp(*command) : CliHelp()};
    } catch (const CLI::ParseError& error) {
        const CliCommand* command = given();
        if (!command) {
            return UsageError{ProblemOf(error, app)};
        }
        return UsageError{std::string(command->Name) + ": " + ProblemOf(error, app), command};
    }
    if (version) {
        return ShownText{VersionText()};
    }
    const CliCommand* command = given();
    if (!command) {
        return UsageError{"a command is missing"};
    }
    std::variant<CliRequest, UsageError> request =
        RequestOf(*command, words[static_cast<std::size_t>(command - CommandTable.data())]);
    if (auto* error = std::get_if<UsageError>(&request)) {
        return std::move(*error);
    }
    return std::get<CliRequest>(request);
}

} // namespace kelvoran
