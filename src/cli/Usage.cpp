// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Usage.h"

#include "cli/CommandTable.h"

#include <algorithm>
#include <cassert>

namespace kelvoran {

// Splits a command's usage text at blanks and turns it into a list of inputs and options, which
// UsageOf then searches for a single option. Brackets and parentheses are state carried from word
// to word, so one pair may enclose an option and its value. The grammar is checked by assertions
// alone: groups do not nest, and each must be closed by the end. The texts in the result are views
// into the usage, which must outlive them.
std::vector<UsageWord> UsageWords(const CliCommand& command) {
    std::vector<UsageWord> words;
    bool bracketed = false;
    std::size_t choices = 0;
    std::size_t choice = 0;             // the choice the words stand in, if any
    const CliOption* waiting = nullptr; // an option whose value comes next
    const std::string_view usage = command.Usage;
    constexpr std::string_view Blanks = " \n";
    for (std::size_t at = usage.find_first_not_of(Blanks); at != std::string_view::npos;
         at = usage.find_first_not_of(Blanks, at)) {
        std::string_view word = usage.substr(at, usage.find_first_of(Blanks, at) - at);
        at += word.size();
        if (word == "|") {
            assert(choice != 0 && !waiting);
            continue;
        }
        if (word.starts_with('[')) {
            assert(!bracketed && !choice && !waiting);
            bracketed = true;
            word.remove_prefix(1);
        } else if (word.starts_with('(')) {
            assert(!bracketed && !choice && !waiting);
            // Options in one pair of parentheses share this number: "(--matches N | --challenge
            // CODE)" as the first choice gives two entries with Choice 1, their Text "N" and
            // "CODE".
            choice = ++choices;
            word.remove_prefix(1);
        }
        const bool closes = word.ends_with(']');
        const bool chosen = word.ends_with(')');
        if (closes || chosen) {
            word.remove_suffix(1);
        }
        // A value makes no entry of its own but completes its option's, the last one added.
        if (waiting) {
            words.back().Text = word;
            waiting = nullptr;
        } else if (word.starts_with('-')) {
            const CliOption& option = OptionNamed(word);
            words.push_back({&option, {}, bracketed, choice});
            waiting = option.IsFlag() ? nullptr : &option;
        } else {
            assert(choice == 0 && "a choice is of options");
            words.push_back({nullptr, word, bracketed, 0});
        }
        // Groups end only after the word is stored, so that the closing word still counts as
        // inside.
        if (closes) {
            assert(bracketed && !waiting);
            bracketed = false;
        }
        if (chosen) {
            assert(choice != 0 && !waiting);
            choice = 0;
        }
    }
    assert(!bracketed && !choice && !waiting);
    // An input is what the command reads, or the word it takes; a file it reads must be given.
    assert(std::count_if(words.begin(), words.end(), [](const UsageWord& word) {
               return !word.Option;
           }) == (command.Input.empty() ? 0 : 1));
    assert(std::none_of(words.begin(), words.end(), [&](const UsageWord& word) {
        return !word.Option && word.Optional && !command.Reads.empty();
    }));
    return words;
}

std::optional<UsageWord> UsageOf(const CliCommand& command, const CliOption& option) {
    const std::vector<UsageWord> words = UsageWords(command);
    // Options are matched by address: an equal copy of one is not found.
    const auto found = std::find_if(words.begin(), words.end(),
                                    [&](const UsageWord& word) { return word.Option == &option; });
    if (found == words.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace kelvoran
