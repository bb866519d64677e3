// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/language/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <cassert>
#include <cstring>
#include <utility>

namespace kelvoran {

namespace {

// The game's translations are built into the program, one file a language.
const char* const TranslationFolder = ":/translations";
const char* const TranslationPrefix = "kelvoran_";
// Only the listing needs this suffix: QTranslator::load tries the name it is given with ".qm"
// added by itself.
const char* const TranslationSuffix = ".qm";

} // namespace

std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> languages;
    const QStringList files =
        QDir(QString::fromLatin1(TranslationFolder))
            .entryList({QString::fromLatin1(TranslationPrefix) + QStringLiteral("*") +
                        QString::fromLatin1(TranslationSuffix)},
                       QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The filter matched both ends, so cutting them by length is in range: "kelvoran_pt_BR.qm"
        // loses 9 characters in front and 3 behind, which leaves "pt_BR".
        const QString code = file.mid(static_cast<qsizetype>(std::strlen(TranslationPrefix)))
                                 .chopped(static_cast<qsizetype>(std::strlen(TranslationSuffix)));
        languages.push_back(code.toStdString());
    }
    return languages;
}

Translations::Translations(InterfaceLanguage language) : language_(std::move(language)) {
    const QString code = QString::fromStdString(language_.Code);
    // "ja" skips this step and loads only Qt's texts, "en" loads only the game's, and "de" loads
    // both.
    if (language_ != InterfaceLanguage::Japanese) {
        // A build without the translation it offers is broken, not the player's system.
        gameInstalled_ = game_.load(QString::fromLatin1(TranslationPrefix) + code,
                                    QString::fromLatin1(TranslationFolder)) &&
                         QCoreApplication::installTranslator(&game_);
        assert(gameInstalled_ && "the game's translations are built into the program");
    }
    // Qt's own texts are English.
    if (language_ != InterfaceLanguage::English) {
        // A failed load skips the installing and leaves the flag false, which is no error here.
        // QTranslator also tries shorter names, so "qtbase_de_AT" can end at "qtbase_de".
        qtInstalled_ = qt_.load(QStringLiteral("qtbase_") + code,
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                       QCoreApplication::installTranslator(&qt_);
    }
}

// The body runs before the members are destroyed, so the application lets go of each installed
// translator while it still exists.
Translations::~Translations() {
    if (gameInstalled_) {
        QCoreApplication::removeTranslator(&game_);
    }
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
    }
}

} // namespace kelvoran
