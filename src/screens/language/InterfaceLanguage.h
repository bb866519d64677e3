// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace kelvoran {

// The languages the screens speak. Japanese is the game's own: its texts are written in it,
// and the other languages are translations of them.
enum class InterfaceLanguage {
    Japanese,
    English,
};

// The variables of the environment that say which language the user reads, as the C library
// reads them for messages; a variable that is not set is empty.
struct LocaleVariables {
    std::string_view Language; // LANGUAGE: languages by preference, between colons
    std::string_view All;      // LC_ALL
    std::string_view Messages; // LC_MESSAGES
    std::string_view Lang;     // LANG
};

// Japanese when the user's first language is Japanese, and under the C or POSIX locale, which
// shows a program's own texts; English for every other language. As in the C library, the
// locale for messages is the first of LC_ALL, LC_MESSAGES and LANG that is set, and LANGUAGE
// comes before it except under the C locale.
InterfaceLanguage ChooseLanguage(const LocaleVariables& variables);

// The choice for the environment this program runs in.
InterfaceLanguage LanguageOfEnvironment();

} // namespace kelvoran
