// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/language/InterfaceLanguage.h"

#include <QTranslator>

#include <string>
#include <vector>

namespace kelvoran {

// The languages the game has been translated into: one for each translation file built into
// it (translations/kelvoran_LANGUAGE.ts), by the code the file is named with. Adding a
// language to the game is adding its file.
std::vector<std::string> TranslatedLanguages();

// The translations of one interface language, installed into the application for as long as
// this object lives: the game's own texts, which need a translation in every language but
// Japanese, and Qt's, for the dialogs, buttons and menus Qt draws itself, which need one in
// every language but English. It needs the application set up.
class Translations {
public:
    explicit Translations(InterfaceLanguage language);
    ~Translations();

    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    InterfaceLanguage Language() const { return language_; }
    // Whether Qt's translation for the language was found and installed: the system may not
    // have it, and Qt's dialogs then speak English.
    bool HasQtTranslation() const { return qtInstalled_; }

private:
    InterfaceLanguage language_;
    QTranslator game_;
    QTranslator qt_;
    bool gameInstalled_ = false;
    bool qtInstalled_ = false;
};

} // namespace kelvoran
