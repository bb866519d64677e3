// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/SavedGame.h"
#include "core/savegame/TestFolder.h"
#include "screens/ScreenFixture.h"
#include "screens/chart/ChartWindow.h"
#include "screens/help/HelpWindow.h"
#include "screens/language/Translations.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/widgets/Layout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

const InterfaceLanguage Languages[] = {InterfaceLanguage::Japanese, InterfaceLanguage::English};

// Any value other than Japanese counts as English. The names must differ, since they become part
// of the saved games' file names and of the recorded property names.
std::string NameOf(InterfaceLanguage language) {
    return language == InterfaceLanguage::Japanese ? "Japanese" : "English";
}

// The text a button shows of its caption: the access key's "&" is an underline.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after the "&" is taken as it is, so "(&R)" shows as "(R)" and "&&" as a
        // single "&". An "&" at the very end has nothing to underline and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// How much room a text needs in its control and how much the control gives it.
struct Fit {
    QString Text;
    // Measured as one line: the advance width of the text by the height of the font.
    QSize Needed;
    QSize Room;
};

Fit FitOf(const QPushButton& button) {
    QStyleOptionButton option;
    // initFrom copies the general state of the widget, such as its rectangle and font metrics, but
    // not the caption, which is set separately.
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    const QString shown = Shown(button.text());
    return {shown, QSize(metrics.horizontalAdvance(shown), metrics.height()), room.size()};
}

// contentsRect leaves out the frame, so a label of 49 by 17 with a one pixel frame has room for 47
// by 15.
Fit FitOf(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    return {label.text(), QSize(metrics.horizontalAdvance(label.text()), metrics.height()),
            label.contentsRect().size()};
}

// A list gives one Fit for each entry, all with the same room, because any entry can become the
// one displayed. The room is the edit field alone, without the arrow beside it.
std::vector<Fit> FitsOf(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const QRect room = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &list);
    const QFontMetrics metrics(list.font());
    std::vector<Fit> fits;
    for (int i = 0; i < list.count(); ++i) {
        fits.push_back({list.itemText(i),
                        QSize(metrics.horizontalAdvance(list.itemText(i)), metrics.height()),
                        room.size()});
    }
    return fits;
}

// Every text of a window is shown whole: no caption is wider or taller than the room its
// control gives it, and no label runs out of the window or into another control. What was
// measured is written down with the test's results.
void ExpectEveryTextFits(const QWidget& window, const std::string& language) {
    // Direct children only: their geometries share the window's coordinates and can be compared
    // with each other, and the inner parts of a combo box are not taken for controls.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Counts the measured texts and also numbers the recorded properties. The entries of one list
    // share an object name, and a property recorded twice under one key keeps only the last value.
    int measured = 0;
    const auto expectFits = [&](const QWidget& control, const Fit& fit) {
        SCOPED_TRACE(control.objectName().toStdString() + " \"" + fit.Text.toStdString() + "\"");
        EXPECT_LE(fit.Needed.width(), fit.Room.width());
        EXPECT_LE(fit.Needed.height(), fit.Room.height());
        testing::Test::RecordProperty(
            language + "." + control.objectName().toStdString() + "." + std::to_string(measured++),
            fit.Text.toStdString() + " " + std::to_string(fit.Needed.width()) + "/" +
                std::to_string(fit.Room.width()));
    };
    for (const QWidget* control : controls) {
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            expectFits(*button, FitOf(*button));
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            // An empty list adds nothing to the count of measured texts.
            for (const Fit& fit : FitsOf(*list)) {
                expectFits(*list, fit);
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
            expectFits(*label, FitOf(*label));
            // The trace inside expectFits ended when it returned, so the checks of the label's
            // place need their own.
            SCOPED_TRACE(label->objectName().toStdString() + " \"" + label->text().toStdString() +
                         "\"");
            const QRect at = label->geometry();
            EXPECT_TRUE(window.rect().contains(at));
            // The free stretch of its row: from the window's edge or the control before it to
            // the control after it or the other edge.
            int free = 0;
            int freeEnd = window.width();
            // Controls of every type count as obstacles here, also those without a text to measure
            // and those that are hidden.
            for (const QWidget* other : controls) {
                if (other == label) {
                    continue;
                }
                const QRect there = other->geometry();
                EXPECT_FALSE(at.intersects(there))
                    << "runs into " << other->objectName().toStdString();
                // Two controls share a row when their vertical spans overlap at all, even if their
                // tops differ. bottom() is the last pixel inside a rectangle, hence the inclusive
                // comparisons.
                if (there.top() <= at.bottom() && there.bottom() >= at.top()) {
                    // The label's centre decides the side. A neighbour at x 88 that is 49 wide
                    // ends at 136, so the free stretch starts at 137; one on the other side that
                    // starts at 208 ends it there.
                    if (there.right() < at.center().x()) {
                        free = std::max(free, there.right() + 1);
                    } else {
                        freeEnd = std::min(freeEnd, there.left());
                    }
                }
            }
            // The stretch is only recorded, not checked: it shows how far a longer translation
            // could still grow.
            testing::Test::RecordProperty(
                language + "." + label->objectName().toStdString() + ".row",
                "at " + std::to_string(at.left()) + ".." + std::to_string(at.right() + 1) + " in " +
                    std::to_string(free) + ".." + std::to_string(freeEnd));
        }
    }
    // Without this the test would pass on a window in which no text was found.
    EXPECT_GT(measured, 0);
}

// Whether a text holds kana, kanji or full-width forms.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The first range also covers Japanese punctuation such as "、", and the last covers
        // full-width brackets and half-width katakana. Curly quotation marks lie outside all
        // three, so English texts may use them.
        if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) ||
            (u >= 0xff00 && u <= 0xffef)) {
            return true;
        }
    }
    return false;
}

// Every text of a window and its controls that a player reads or hears.
QStringList TextsOf(const QWidget& window) {
    QStringList texts{window.windowTitle(), window.accessibleName(),
                      window.accessibleDescription()};
    // Goes down through all levels, unlike the measuring above. Empty texts may be collected too,
    // as they hold no Japanese.
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        texts << control->accessibleName() << control->accessibleDescription();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            texts << button->text();
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < list->count(); ++i) {
                texts << list->itemText(i);
            }
        }
    }
    return texts;
}

void ExpectNoJapanese(const QStringList& texts) {
    for (const QString& text : texts) {
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
    }
}

class BothLanguagesTest : public GameScreenFixture {
protected:
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    void OpenSettings() {
        settings = std::make_unique<SettingsScreen>(state);
        settings->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settings.get()));
    }

    // Called at the end of each turn while its Translations still exists, so that the next turn
    // builds both screens anew in its own language.
    void Close() {
        screen.reset();
        settings.reset();
    }

    std::unique_ptr<SettingsScreen> settings;
};

TEST_F(BothLanguagesTest, EveryCaptionFitsItsControlInBothLanguages) {
    for (const InterfaceLanguage& language : Languages) {
        SCOPED_TRACE(NameOf(language));
        // Made before the screens, so that they are built and measured with this language in
        // place.
        const Translations translations(language);
        Open(DefaultSettings);
        OpenSettings();
        ExpectEveryTextFits(*screen, NameOf(language) + ".Form1");
        ExpectEveryTextFits(*settings, NameOf(language) + ".Form2");
        Close();
    }
}

TEST_F(BothLanguagesTest, TheEnglishScreensHoldNoJapanese) {
    const Translations english(InterfaceLanguage::English);
    Open(DefaultSettings);
    OpenSettings();
    // The chart and the help are opened first so that their windows are there to be read below.
    screen->ToggleChart();
    screen->ShowHelp();
    ExpectNoJapanese(TextsOf(*screen));
    ExpectNoJapanese(TextsOf(*settings));
    ExpectNoJapanese(TextsOf(*screen->Chart()));
    ExpectNoJapanese(TextsOf(*screen->Help()));
    // TextsOf reads captions only from labels, buttons and lists, so the help's text is checked
    // directly.
    ExpectNoJapanese({HelpWindow::Text()});
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Kelvoran"));
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Kelvoran"));
}

TEST_F(BothLanguagesTest, TheEndOfAMatchAndAFailedLoadAreToldInEnglish) {
    const Translations english(InterfaceLanguage::English);
    Open(DefaultSettings);
    Put({{{30, 30}, CellRed}});
    random.Sprinkles.push_back(Block(40, 40));
    // The only red cell is gone after this step, which brings the first of the three messages.
    CurrentMatch().StepGeneration();
    // Past the time limit a full board of red stays red.
    state.Match.Board.FillLayer(state.Match.Board.CurLayer(), CellRed);
    LoadPosition(CurrentMatch(), SavedCounters{DefaultSettings.TimeLimit + 5, 0, 0, 0});
    CurrentMatch().StepGeneration();
    TestFolder folder;
    // The answer has to be waiting before the click that asks for a file. The folder holds no such
    // file, so the load fails and brings the third message.
    files.Answers.push_back(QString::fromStdString((folder / "missing.dat").string()));
    QTest::mouseClick(Find<QPushButton>("cmdLoad"), Qt::LeftButton);

    // The messages are read by index below, so a wrong count must end the test here.
    ASSERT_EQ(messages.Shown.size(), 3u);
    EXPECT_EQ(messages.Shown[0], (ScriptedMessages::Message{"No enemy is left!", "You win"}));
    EXPECT_EQ(messages.Shown[1],
              (ScriptedMessages::Message{"The enemy has filled the board.", "Game over"}));
    // Only the beginning is compared, because the rest of the text may vary with the folder of the
    // test.
    EXPECT_TRUE(messages.Shown[2].Text.startsWith(QStringLiteral("Could not load “")))
        << messages.Shown[2].Text.toStdString();
    EXPECT_EQ(messages.Shown[2].Title, QStringLiteral("Kelvoran"));
    for (const ScriptedMessages::Message& message : messages.Shown) {
        ExpectNoJapanese({message.Text, message.Title});
    }
    ASSERT_EQ(files.Requests.size(), 1u);
    EXPECT_EQ(files.Requests[0].Setup.FilterDescription, QStringLiteral("Saved games (*.dat)"));
    EXPECT_EQ(files.Requests[0].Setup.FilterPattern, QStringLiteral("*.dat"));
}

TEST_F(BothLanguagesTest, ASavedGameIsTheSameInEitherLanguage) {
    TestFolder folder;
    std::vector<std::string> saved;
    for (const InterfaceLanguage& language : Languages) {
        SCOPED_TRACE(NameOf(language));
        const Translations translations(language);
        Open(DefaultSettings);
        Put({{{6, 1}, CellBlue}, {{23, 1}, CellPending}, {{0, 49}, CellRed}});
        LoadPosition(CurrentMatch(), SavedCounters{152, 35, 52, 152});
        // One file for each language, so the second save does not replace the first.
        const std::filesystem::path path = folder / (NameOf(language) + ".dat");
        files.Answers.push_back(QString::fromStdString(path.string()));
        QTest::mouseClick(Find<QPushButton>("cmdSave"), Qt::LeftButton);
        saved.push_back(TestFolder::Content(path));
        // The file written through the screen must match what the writer gives directly for the
        // same board, settings and counters.
        EXPECT_EQ(saved.back(), WriteSavedGame(state.Match.Board, DefaultSettings,
                                               SavedCounters{152, 35, 52, 152}));
        Close();
    }
    // The expected content above is made anew under each language, so a writer that depended on
    // the language could still pass there. Comparing the two files rules that out.
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_TRUE(messages.Shown.empty());
}

} // namespace
} // namespace kelvoran
