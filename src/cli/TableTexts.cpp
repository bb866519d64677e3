// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TableTexts.h"

#include "core/player/Player.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <utility>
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

// A word with a hyphen between two letters or digits, as "hand-cell": it never ends a line,
// where it would read as a word broken in two.
bool Hyphenated(std::string_view word) {
    const auto alphanumeric = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9');
    };
    for (std::size_t at = 1; at + 1 < word.size(); ++at) {
        if (word[at] == '-' && alphanumeric(word[at - 1]) && alphanumeric(word[at + 1])) {
            return true;
        }
    }
    return false;
}

// The file name -, with the punctuation after it ("-)."): it never starts a line, where it
// would read as a dash, and the option before it goes along.
bool LoneDash(std::string_view word) {
    return word.starts_with('-') && word.find_first_not_of("-.,;:)") == std::string_view::npos;
}

// Whether a terminal shows the character two columns wide, as it does the Japanese scripts,
// the other East Asian ones and the full-width forms.
bool Wide(std::uint32_t code) {
    constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 9> Ranges{{
        {0x1100, 0x115f},   // Hangul initials
        {0x2e80, 0x303e},   // CJK radicals, symbols and punctuation
        {0x3041, 0x33ff},   // kana, CJK compatibility
        {0x3400, 0x4dbf},   // CJK ideographs, extension A
        {0x4e00, 0xa4cf},   // CJK ideographs, Yi
        {0xac00, 0xd7a3},   // Hangul syllables
        {0xf900, 0xfaff},   // CJK compatibility ideographs
        {0xff00, 0xff60},   // full-width forms
        {0x20000, 0x3fffd}, // CJK ideographs beyond the first plane
    }};
    return std::any_of(Ranges.begin(), Ranges.end(), [&](const auto& range) {
        return code >= range.first && code <= range.second;
    });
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

std::string Listed(const std::vector<std::string>& words, std::string_view last) {
    return ListOf(
        words.size(), [&](std::size_t at) { return words[at]; }, ", ", last);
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
        return indent + Columns(line) + 1 + Columns(word) <= width;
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
            if (space != std::string::npos &&
                (Hyphenated(std::string_view(line).substr(space + 1)) || LoneDash(word))) {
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

std::size_t Columns(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at]);
        const std::size_t length = first < 0x80 ? 1 : first < 0xe0 ? 2 : first < 0xf0 ? 3 : 4;
        std::uint32_t code = length == 1 ? first : first & (0x7fu >> length);
        for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
            code = (code << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3fu);
        }
        columns += Wide(code) ? 2 : 1;
        at += length;
    }
    return columns;
}

} // namespace kelvoran
