// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvoran {

// A language the screens speak, by its code as the translation files name it: "ja", "en",
// "pt_BR". Japanese is the game's own: its texts are written in it, and every other language
// is a translation of them.
struct InterfaceLanguage {
    std::string Code;

    static const InterfaceLanguage Japanese;
    static const InterfaceLanguage English;

    friend bool operator==(const InterfaceLanguage&, const InterfaceLanguage&) = default;
};

inline const InterfaceLanguage InterfaceLanguage::Japanese{"ja"};
inline const InterfaceLanguage InterfaceLanguage::English{"en"};

// The variables of the environment that say which language the user reads, as the C library
// reads them for messages; a variable that is not set is empty.
struct LocaleVariables {
    std::string_view Language; // LANGUAGE: languages by preference, between colons
    std::string_view All;      // LC_ALL
    std::string_view Messages; // LC_MESSAGES
    std::string_view Lang;     // LANG
};

// Japanese when the user's first language is Japanese, and under the C or POSIX locale, which
// shows a program's own texts; for any other language that language when the game has a
// translation into it (`translated`: the codes of the translations it has, by territory as
// "pt_BR" or by language alone as "de"), else English. As in the C library, the locale for
// messages is the first of LC_ALL, LC_MESSAGES and LANG that is set, and LANGUAGE comes
// before it except under the C locale.
InterfaceLanguage ChooseLanguage(const LocaleVariables& variables,
                                 std::span<const std::string> translated);

// The choice for the environment this program runs in.
InterfaceLanguage LanguageOfEnvironment(std::span<const std::string> translated);

} // namespace kelvoran
