// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/language/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

const InterfaceLanguage Japanese = InterfaceLanguage::Japanese;
const InterfaceLanguage English = InterfaceLanguage::English;

// The game as it is built: English is its one translation.
const std::vector<std::string> EnglishOnly{"en"};

struct Case {
    const char* Language;
    const char* All;
    const char* Messages;
    const char* Lang;
    InterfaceLanguage Expected;
};

// LANGUAGE, LC_ALL, LC_MESSAGES, LANG; an empty one is not set.
const Case Cases[] = {
    // Nothing set is the C locale: the game as it always was.
    {"", "", "", "", Japanese},
    {"", "", "", "C", Japanese},
    {"", "", "", "POSIX", Japanese},
    {"", "", "", "C.UTF-8", Japanese},
    {"", "", "", "C.utf8", Japanese},
    // Japanese by the locale, in any code set and territory.
    {"", "", "", "ja_JP.UTF-8", Japanese},
    {"", "", "", "ja_JP.eucJP", Japanese},
    {"", "", "", "ja", Japanese},
    // Any other language is English.
    {"", "", "", "en_US.UTF-8", English},
    {"", "", "", "en_GB", English},
    {"", "", "", "de_DE.UTF-8", English},
    {"", "", "", "de_DE@euro", English},
    {"", "", "", "fr_FR.UTF-8", English},
    {"", "", "", "zh_CN.UTF-8", English},
    {"", "", "", "jam_JM", English}, // Jamaican, not Japanese
    // LC_ALL comes before LC_MESSAGES, which comes before LANG.
    {"", "ja_JP.UTF-8", "", "en_US.UTF-8", Japanese},
    {"", "en_US.UTF-8", "", "ja_JP.UTF-8", English},
    {"", "", "ja_JP.UTF-8", "en_US.UTF-8", Japanese},
    {"", "", "en_US.UTF-8", "ja_JP.UTF-8", English},
    {"", "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", English},
    {"", "C", "", "ja_JP.UTF-8", Japanese},
    {"", "C.UTF-8", "", "de_DE.UTF-8", Japanese},
    // LANGUAGE comes first: its first language decides.
    {"ja", "", "", "en_US.UTF-8", Japanese},
    {"ja_JP:en_US", "", "", "en_US.UTF-8", Japanese},
    {"en_US:ja", "", "", "ja_JP.UTF-8", English},
    {"de:ja", "", "", "ja_JP.UTF-8", English},
    {"ja", "de_DE.UTF-8", "", "", Japanese},
    {":ja:en", "", "", "en_US.UTF-8", Japanese}, // an empty entry names nothing
    {":", "", "", "ja_JP.UTF-8", Japanese},      // nor does a list of them
    {"C", "", "", "en_US.UTF-8", Japanese},      // C names the game's own texts
    // Under the C locale LANGUAGE counts for nothing, as in the C library.
    {"en_US", "", "", "", Japanese},
    {"en_US", "", "", "C", Japanese},
    {"de", "C.UTF-8", "", "ja_JP.UTF-8", Japanese},
    {"en", "", "", "POSIX", Japanese},
};

TEST(InterfaceLanguageTest, FollowsTheUsersFirstLanguageAndTheCLocale) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.Language + " LC_ALL=" + c.All +
                     " LC_MESSAGES=" + c.Messages + " LANG=" + c.Lang);
        EXPECT_EQ(ChooseLanguage({c.Language, c.All, c.Messages, c.Lang}, EnglishOnly), c.Expected);
    }
}

// With more translations, a language the game has is spoken, by territory before language;
// one it lacks is English, and Japanese and the C locale stay Japanese.
struct TranslatedCase {
    const char* Language;
    const char* Lang;
    const char* Expected;
};

TEST(InterfaceLanguageTest, SpeaksAnyLanguageItHasATranslationFor) {
    const std::vector<std::string> translated{"de", "en", "pt", "pt_BR"};
    const TranslatedCase cases[] = {
        {"", "de_DE.UTF-8", "de"}, {"", "de_AT@euro", "de"},  {"", "pt_BR.UTF-8", "pt_BR"},
        {"", "pt_PT.UTF-8", "pt"}, {"", "fr_FR.UTF-8", "en"}, {"", "en_GB", "en"},
        {"", "ja_JP.UTF-8", "ja"}, {"", "C.UTF-8", "ja"},     {"de:ja", "ja_JP.UTF-8", "de"},
        {"fr:de", "de_DE", "en"}, // the first language decides
        {"de", "C", "ja"},        // LANGUAGE counts for nothing under C
        {"", "dex_DE", "en"},     // a language is matched whole
    };
    for (const TranslatedCase& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.Language + " LANG=" + c.Lang);
        EXPECT_EQ(ChooseLanguage({c.Language, "", "", c.Lang}, translated).Code, c.Expected);
    }
}

// The variable as it was, put back when the test ends.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            value_ = value;
        }
    }
    ~SavedVariable() {
        if (value_) {
            ::setenv(name_, value_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    SavedVariable(const SavedVariable&) = delete;
    SavedVariable& operator=(const SavedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(InterfaceLanguageTest, ReadsTheVariablesOfTheEnvironment) {
    const SavedVariable language("LANGUAGE");
    const SavedVariable all("LC_ALL");
    const SavedVariable messages("LC_MESSAGES");
    const SavedVariable lang("LANG");
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.Language + " LC_ALL=" + c.All +
                     " LC_MESSAGES=" + c.Messages + " LANG=" + c.Lang);
        const std::pair<const char*, const char*> variables[] = {{"LANGUAGE", c.Language},
                                                                 {"LC_ALL", c.All},
                                                                 {"LC_MESSAGES", c.Messages},
                                                                 {"LANG", c.Lang}};
        for (const auto& [name, value] : variables) {
            if (*value == '\0') {
                ::unsetenv(name);
            } else {
                ::setenv(name, value, 1);
            }
        }
        EXPECT_EQ(LanguageOfEnvironment(EnglishOnly), c.Expected);
    }
}

} // namespace
} // namespace kelvoran
