// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/language/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// The texts of a text box's own menu, as Qt makes it.
QStringList ContextMenuTexts() {
    QLineEdit box(QStringLiteral("50"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text());
        }
    }
    return texts;
}

// Texts Qt shows in its own dialogs, buttons and menus.
struct QtText {
    const char* Context;
    const char* Source;
};
const QtText QtTexts[] = {
    {"QFileDialog", "Look in:"},    {"QFileDialog", "&Open"},     {"QFileDialog", "&Save"},
    {"QFileDialog", "File &name:"}, {"QPlatformTheme", "Cancel"}, {"QLineEdit", "Select All"},
    {"QLineEdit", "&Copy"},         {"QLineEdit", "&Paste"},
};

TEST(TranslationsTest, UnderJapaneseQtsOwnDialogsAndMenusSpeakJapanese) {
    const QStringList english = ContextMenuTexts();
    {
        const Translations japanese(InterfaceLanguage::Japanese);
        ASSERT_TRUE(japanese.HasQtTranslation()) << "Qt's Japanese translation is not installed";
        for (const QtText& text : QtTexts) {
            const QString shown = QCoreApplication::translate(text.Context, text.Source);
            EXPECT_NE(shown, QString::fromLatin1(text.Source))
                << text.Context << " " << text.Source;
            EXPECT_FALSE(shown.isEmpty()) << text.Source;
        }
        const QStringList menu = ContextMenuTexts();
        ASSERT_EQ(menu.size(), english.size());
        for (qsizetype i = 0; i < menu.size(); ++i) {
            EXPECT_NE(menu[i], english[i]) << english[i].toStdString();
        }
        // The game's own texts are Japanese already: they need nothing of Qt's.
        EXPECT_EQ(QCoreApplication::translate("kelvoran::GameScreen", "ケルヴォラン"),
                  QStringLiteral("ケルヴォラン"));
    }
    // Gone with the object: Qt speaks English again.
    EXPECT_EQ(ContextMenuTexts(), english);
}

TEST(TranslationsTest, UnderEnglishTheGamesTextsAreTranslatedAndQtsStayAsTheyAre) {
    const QStringList qtEnglish = ContextMenuTexts();
    {
        const Translations english(InterfaceLanguage::English);
        EXPECT_FALSE(english.HasQtTranslation());
        EXPECT_EQ(QCoreApplication::translate("kelvoran::GameScreen", "ケルヴォラン"),
                  QStringLiteral("Kelvoran"));
        EXPECT_EQ(QCoreApplication::translate("kelvoran::SettingsScreen", "普通"),
                  QStringLiteral("Normal"));
        EXPECT_EQ(ContextMenuTexts(), qtEnglish);
    }
    EXPECT_EQ(QCoreApplication::translate("kelvoran::GameScreen", "ケルヴォラン"),
              QStringLiteral("ケルヴォラン"));
}

// The languages offered are the translation files in the sources, each built into the game and
// each one it can speak: adding a language is adding its file.
TEST(TranslationsTest, EveryTranslationFileInTheSourcesIsALanguageTheGameSpeaks) {
    const QStringList files =
        QDir(QStringLiteral(KELVORAN_TRANSLATION_FOLDER))
            .entryList({QStringLiteral("kelvoran_*.ts")}, QDir::Files, QDir::Name);
    std::vector<std::string> expected;
    for (const QString& file : files) {
        expected.push_back(file.mid(9).chopped(3).toStdString());
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(TranslatedLanguages(), expected);
    for (const std::string& code : TranslatedLanguages()) {
        SCOPED_TRACE(code);
        const Translations translations(InterfaceLanguage{code});
        EXPECT_NE(QCoreApplication::translate("kelvoran::GameScreen", "ケルヴォラン"),
                  QStringLiteral("ケルヴォラン"));
    }
}

} // namespace
} // namespace kelvoran
