// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/language/InterfaceLanguage.h"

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

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

} // namespace

InterfaceLanguage ChooseLanguage(const LocaleVariables& variables) {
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
    if (IsCLocale(first) || LanguagePart(first) == "ja") {
        return InterfaceLanguage::Japanese;
    }
    return InterfaceLanguage::English;
}

InterfaceLanguage LanguageOfEnvironment() {
    return ChooseLanguage(
        {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")});
}

} // namespace kelvoran
