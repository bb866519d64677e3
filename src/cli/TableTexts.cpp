// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TableTexts.h"

#include "core/player/Player.h"

#include <array>
#include <cassert>
#include <vector>

namespace kelvoran {

namespace {

// The words of count things, between each two the separator, before the last one last:
// "A, B and C" of ", " and " and ".
template <typename Word>
std::string ListOf(std::size_t count, Word word, std::string_view separator,
                   std::string_view last) {
    std::string list;
    for (std::size_t at = 0; at < count; ++at) {
        if (at > 0) {
            list += at + 1 == count ? last : separator;
        }
        list += word(at);
    }
    return list;
}

std::string SettingLetters() {
    return ListOf(
        SettingsFieldTable.size(),
        [](std::size_t at) { return std::string(SettingsFieldTable[at].CliLetters); }, ",", ",");
}

std::string SettingCount() {
    constexpr std::array<std::string_view, 13> Words{"no",   "one",    "two",   "three", "four",
                                                     "five", "six",    "seven", "eight", "nine",
                                                     "ten",  "eleven", "twelve"};
    static_assert(SettingsFieldTable.size() < Words.size(), "a word for the number of settings");
    return std::string(Words[SettingsFieldTable.size()]);
}

std::string SettingList() {
    std::vector<std::string_view> said;
    for (const SettingsField& field : SettingsFieldTable) {
        if (!field.CliHelp.empty()) {
            said.push_back(field.CliHelp);
        }
    }
    return ListOf(
        said.size(), [&](std::size_t at) { return std::string(said[at]); }, ", ", " and ");
}

std::string PlayerNames() {
    const auto players = PlayerTypes();
    return ListOf(
        players.size(), [&](std::size_t at) { return std::string(players[at].Name); }, "|", "|");
}

std::string PlayerChoice() {
    const auto players = PlayerTypes();
    return ListOf(
        players.size(), [&](std::size_t at) { return std::string(players[at].Name); }, ", ",
        " or ");
}

// Nobody, the first player, plays when none is named.
std::string PlayedBy() {
    const auto players = PlayerTypes();
    return ListOf(
        players.size(),
        [&](std::size_t at) {
            return "by " + std::string(players[at].Help) + " (" + std::string(players[at].Name) +
                   (at == 0 ? ", unless told)" : ")");
        },
        ", ", ", or ");
}

struct Mark {
    std::string_view Name;
    std::string (*Text)();
};

constexpr std::array<Mark, 7> Marks{{
    {"@SETTINGS@", SettingLetters},
    {"@SETTING_COUNT@", SettingCount},
    {"@SETTING_LIST@", SettingList},
    {"@DEFAULTS@", [] { return SettingsText(DefaultSettings); }},
    {"@PLAYERS@", PlayerNames},
    {"@PLAYER_CHOICE@", PlayerChoice},
    {"@PLAYED_BY@", PlayedBy},
}};

} // namespace

std::string Filled(std::string_view text) {
    std::string filled(text);
    for (const Mark& mark : Marks) {
        if (filled.find(mark.Name) != std::string::npos) {
            filled = Replaced(std::move(filled), mark.Name, mark.Text());
        }
    }
    return filled;
}

std::string WithRuleFolder(std::string_view text) {
    return Replaced(std::string(text), "@RULES@", KELVORAN_DATA_FOLDER);
}

std::string Replaced(std::string text, std::string_view mark, std::string_view by) {
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + by.size())) {
        text.replace(at, mark.size(), by);
    }
    return text;
}

std::string SettingsText(const MatchSettings& settings) {
    return ListOf(
        SettingsFieldTable.size(),
        [&](std::size_t at) { return std::to_string(settings.*SettingsFieldTable[at].Member); },
        ",", ",");
}

std::string Refilled(std::string_view paragraph, std::size_t width) {
    const std::size_t indent = paragraph.find_first_not_of(' ');
    assert(indent != std::string_view::npos);
    std::vector<std::string> lines;
    std::string line;
    const auto fits = [&](std::string_view word) {
        return indent + line.size() + 1 + word.size() <= width;
    };
    constexpr std::string_view Blanks = " \n";
    for (std::size_t at = paragraph.find_first_not_of(Blanks); at != std::string_view::npos;
         at = paragraph.find_first_not_of(Blanks, at)) {
        const std::string_view word =
            paragraph.substr(at, paragraph.find_first_of(Blanks, at) - at);
        at += word.size();
        if (!line.empty() && !fits(word)) {
            std::string carried;
            const std::size_t space = line.rfind(' ');
            if (space != std::string::npos && line.find('-', space) != std::string::npos) {
                carried = line.substr(space + 1);
                line.erase(space);
            }
            lines.push_back(std::move(line));
            line = std::move(carried);
            if (!line.empty() && !fits(word)) {
                lines.push_back(std::move(line));
                line.clear();
            }
        }
        line += line.empty() ? "" : " ";
        line += word;
    }
    lines.push_back(std::move(line));
    std::string filled;
    for (const std::string& each : lines) {
        filled.append(indent, ' ');
        filled += each;
        filled += '\n';
    }
    return filled;
}

} // namespace kelvoran
