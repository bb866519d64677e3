// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/language/InterfaceLanguage.h"

#include <algorithm>
#include <cstdlib>

namespace kelvoran {

namespace {

// The language of a locale name such as "ja_JP.UTF-8" or "de_DE@euro": the part before the
// territory, the code set and the modifier.
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsCLocale(std::string_view locale) {
    const std::string_view language = LanguagePart(locale);
    return language == "C" || language == "POSIX";
}

// The first language of a LANGUAGE list; empty when the list names none.
std::string_view FirstOfList(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) {
            return entry;
        }
        if (colon == std::string_view::npos) {
            break;
        }
        list.remove_prefix(colon + 1);
    }
    return {};
}

// The language and territory of a locale name: "pt_BR" of "pt_BR.UTF-8".
std::string_view LanguageAndTerritory(std::string_view locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

} // namespace

InterfaceLanguage ChooseLanguage(const LocaleVariables& variables,
                                 std::span<const std::string> translated) {
    std::string_view locale = "C";
    for (const std::string_view set : {variables.All, variables.Messages, variables.Lang}) {
        if (!set.empty()) {
            locale = set;
            break;
        }
    }
    // Under the C locale the C library passes over LANGUAGE and every program shows its own
    // texts; a list may also name C for them.
    std::string_view first = locale;
    if (!IsCLocale(locale)) {
        const std::string_view listed = FirstOfList(variables.Language);
        if (!listed.empty()) {
            first = listed;
        }
    }
    if (IsCLocale(first) || LanguagePart(first) == InterfaceLanguage::Japanese.Code) {
        return InterfaceLanguage::Japanese;
    }
    // A translation for the territory comes before one for the language alone.
    for (const std::string_view wanted : {LanguageAndTerritory(first), LanguagePart(first)}) {
        if (std::find(translated.begin(), translated.end(), wanted) != translated.end()) {
            return {std::string(wanted)};
        }
    }
    return InterfaceLanguage::English;
}

InterfaceLanguage LanguageOfEnvironment(std::span<const std::string> translated) {
    return ChooseLanguage(
        {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")},
        translated);
}

} // namespace kelvoran
