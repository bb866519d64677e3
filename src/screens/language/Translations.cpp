// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/language/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cassert>

namespace kelvoran {

namespace {

// The English texts are built into the program (translations/kelvoran_en.ts).
const char* const EnglishTexts = ":/translations/kelvoran_en.qm";

} // namespace

Translations::Translations(InterfaceLanguage language) : language_(language) {
    switch (language) {
    case InterfaceLanguage::Japanese:
        qtInstalled_ = qt_.load(QStringLiteral("qtbase_ja"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                       QCoreApplication::installTranslator(&qt_);
        break;
    case InterfaceLanguage::English:
        // A build without its own translation is broken, not the player's system.
        gameInstalled_ = game_.load(QString::fromLatin1(EnglishTexts)) &&
                         QCoreApplication::installTranslator(&game_);
        assert(gameInstalled_ && "the English texts are built into the program");
        break;
    }
}

Translations::~Translations() {
    if (gameInstalled_) {
        QCoreApplication::removeTranslator(&game_);
    }
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
    }
}

} // namespace kelvoran
