// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chart/ChartWindow.h"
#include "screens/help/HelpWindow.h"
#include "screens/language/Translations.h"
#include "screens/settings/SettingsScreen.h"

#include "screens/PaintCounter.h"
#include "screens/ScreenFixture.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

class CompanionWindowsTest : public GameScreenFixture {
protected:
    void Activate() {
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    bool HasColour(const QImage& image, const QColor& colour) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(CompanionWindowsTest, CtrlGOpensAndClosesTheChart) {
    Open(DefaultSettings);
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(screen->Chart(), nullptr);
    EXPECT_TRUE(screen->Chart()->isVisible());
    EXPECT_TRUE(screen->Chart()->isWindow());
    EXPECT_EQ(screen->Chart()->windowTitle(), QStringLiteral("推移グラフ"));
    EXPECT_FALSE(screen->Chart()->isModal());
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(screen->Chart()->isVisible());

    // Pressed in the chart itself, Ctrl+G closes it as well.
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    screen->Chart()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen->Chart()));
    QTest::keyClick(screen->Chart(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(screen->Chart()->isVisible());
}

TEST_F(CompanionWindowsTest, ChartDrawsBothColoursAndTheTimeLimit) {
    Open(MatchSettings{5, 0, 0, 0, 0, 0, 0});
    Put({{{30, 30}, CellBlue},
         {{31, 30}, CellBlue},
         {{32, 30}, CellBlue},
         {{10, 10}, CellRed},
         {{11, 10}, CellRed},
         {{10, 11}, CellRed},
         {{11, 11}, CellRed}});
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) {
        CurrentMatch().StepGeneration();
    }
    QImage chart = screen->Chart()->grab().toImage();
    // The legend shows every colour by itself: the chart must show them without it.
    QPainter(&chart).fillRect(screen->Chart()->LegendArea(), Qt::black);
    EXPECT_TRUE(HasColour(chart, QColor(0, 0, 254)));     // blue, as the tiles' ring
    EXPECT_TRUE(HasColour(chart, QColor(254, 0, 0)));     // red
    EXPECT_TRUE(HasColour(chart, QColor(255, 255, 111))); // the time limit
}

TEST_F(CompanionWindowsTest, ChartRepaintsAfterAStepOnlyWhileShown) {
    Open(DefaultSettings);
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen->Chart()));
    QCoreApplication::processEvents();
    PaintCounter counter(*screen->Chart());

    CurrentMatch().StepGeneration();
    QCoreApplication::processEvents();
    EXPECT_GE(counter.Paints, 1);

    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    counter.Paints = 0;
    CurrentMatch().StepGeneration();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.Paints, 0);
}

TEST_F(CompanionWindowsTest, F1ShowsTheHelpWithEveryKey) {
    Open();
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_F1);
    ASSERT_NE(screen->Help(), nullptr);
    EXPECT_TRUE(screen->Help()->isVisible());
    const QString text = HelpWindow::Text();
    for (const char* key : {"Alt+R", "Alt+B", "Alt+E", "Alt+L", "Alt+S", "Alt+I", "Alt+K", "Ctrl+G",
                            "Ctrl+H", "Ctrl+D", "Ctrl+J", "Ctrl+R", "Ctrl+P", "F1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
    }
}

TEST_F(CompanionWindowsTest, ChartHasAxisTitlesAndALegendOfItsLinesAboveThePlot) {
    for (const InterfaceLanguage& language :
         {InterfaceLanguage::Japanese, InterfaceLanguage::English}) {
        const Translations translations(language);
        Open(MatchSettings{5, 0, 0, 0, 0, 0, 0});
        Activate();
        QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow& chart = *screen->Chart();
        const QImage shown = chart.grab().toImage();
        const QRect plot = chart.PlotArea();
        const QRect legend = chart.LegendArea();
        ASSERT_FALSE(legend.isEmpty());
        // No curve runs under the legend: it stands in the band above the plot.
        EXPECT_FALSE(plot.intersects(legend));
        EXPECT_TRUE(chart.rect().contains(legend));
        const QImage inLegend = shown.copy(legend);
        EXPECT_TRUE(HasColour(inLegend, QColor(0, 0, 254)));
        EXPECT_TRUE(HasColour(inLegend, QColor(254, 0, 0)));
        EXPECT_TRUE(HasColour(inLegend, QColor(255, 255, 111)));
        // The axis titles: text under the axis of generations, and above the axis of counts.
        const QImage below =
            shown.copy(plot.left() + plot.width() / 4, plot.bottom() + 18, plot.width() / 2, 16);
        const QImage above = shown.copy(plot.left() + 4, 0, plot.width() / 2, plot.top());
        for (const QImage* title : {&below, &above}) {
            bool drawn = false;
            for (int y = 0; y < title->height() && !drawn; ++y) {
                for (int x = 0; x < title->width() && !drawn; ++x) {
                    drawn = title->pixelColor(x, y) != QColor(Qt::black);
                }
            }
            EXPECT_TRUE(drawn);
        }
        screen.reset();
    }
}

// However narrow or wide the chart is made, its legend keeps out of the plot and within the
// window, in as many rows as it needs, and clear of the count axis's title.
TEST_F(CompanionWindowsTest, ChartLegendKeepsOutOfThePlotAtEveryWidth) {
    for (const InterfaceLanguage& language :
         {InterfaceLanguage::Japanese, InterfaceLanguage::English}) {
        SCOPED_TRACE(language.Code);
        const Translations translations(language);
        Open(MatchSettings{5, 0, 0, 0, 0, 0, 0});
        Activate();
        QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
        ChartWindow& chart = *screen->Chart();
        for (const int width : {240, 300, 480, 900}) {
            SCOPED_TRACE(width);
            chart.resize(width, 300);
            chart.grab();
            const QRect plot = chart.PlotArea();
            const QRect legend = chart.LegendArea();
            ASSERT_FALSE(legend.isEmpty());
            EXPECT_FALSE(plot.intersects(legend));
            EXPECT_TRUE(chart.rect().contains(legend));
            EXPECT_GT(plot.height(), 100);
        }
        screen.reset();
    }
}

// The rows of the help's key tables: the key and what it does.
std::vector<std::pair<QString, QString>> KeyRows(const HelpWindow& help) {
    const auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("txtHelp"));
    EXPECT_NE(browser, nullptr);
    std::vector<std::pair<QString, QString>> rows;
    for (QTextFrame* frame : browser->document()->rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr || table->columns() != 2) {
            continue;
        }
        for (int row = 0; row < table->rows(); ++row) {
            const auto text = [&](int column) {
                QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
                cursor.setPosition(table->cellAt(row, column).lastPosition(),
                                   QTextCursor::KeepAnchor);
                return cursor.selectedText();
            };
            rows.emplace_back(text(0), text(1));
        }
    }
    return rows;
}

TEST_F(CompanionWindowsTest, HelpListsEveryKeyOfBothScreensInATableInBothLanguages) {
    for (const InterfaceLanguage& language :
         {InterfaceLanguage::Japanese, InterfaceLanguage::English}) {
        SCOPED_TRACE(language == InterfaceLanguage::Japanese ? "Japanese" : "English");
        const Translations translations(language);
        Open();
        SettingsScreen settings(state);
        HelpWindow help(nullptr);
        const std::vector<std::pair<QString, QString>> rows = KeyRows(help);
        const auto listed = [&](const QString& key, const QString& what) {
            return std::find(rows.begin(), rows.end(), std::pair(key, what)) != rows.end();
        };
        // Each button's own access key, as the button has it, with the command it gives.
        for (QWidget* window :
             {static_cast<QWidget*>(screen.get()), static_cast<QWidget*>(&settings)}) {
            for (const QPushButton* button : window->findChildren<QPushButton*>()) {
                const QString key = QKeySequence::mnemonic(button->text()).toString();
                ASSERT_FALSE(key.isEmpty()) << button->objectName().toStdString();
                EXPECT_TRUE(listed(key, button->accessibleName()))
                    << key.toStdString() << " " << button->accessibleName().toStdString();
            }
        }
        for (const char* key : {"Ctrl+G", "F1", "Tab"}) {
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
                return row.first == key;
            })) << key;
        }
        const bool japanese = language == InterfaceLanguage::Japanese;
        EXPECT_TRUE(listed(japanese ? QStringLiteral("矢印キー") : QStringLiteral("Arrow keys"),
                           japanese ? QStringLiteral("盤のカーソルを動かす（端から反対の端へ）")
                                    : QStringLiteral("Move the board's cursor (it wraps round "
                                                     "from one edge to the other)")));
        EXPECT_EQ(help.windowTitle(), japanese ? QStringLiteral("ケルヴォランの遊び方")
                                               : QStringLiteral("How to play Kelvoran"));
        screen.reset();
    }
}

TEST_F(CompanionWindowsTest, CompanionsGoWithTheGameScreen) {
    Open();
    Activate();
    QTest::keyClick(screen.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(screen.get(), Qt::Key_F1);
    screen->hide();
    EXPECT_FALSE(screen->Chart()->isVisible());
    EXPECT_FALSE(screen->Help()->isVisible());
}

// The keys a manual page lists under its keys' heading: the words after each .TP's .B.
std::set<QString> KeysOfManualPage(const QString& path, const QString& heading) {
    QFile page(path);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    std::set<QString> keys;
    bool inKeys = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral(".SH "))) {
            inKeys = lines[i] == QStringLiteral(".SH ") + heading;
        } else if (inKeys && lines[i] == QStringLiteral(".TP") && i + 1 < lines.size() &&
                   lines[i + 1].startsWith(QStringLiteral(".B "))) {
            keys.insert(lines[i + 1].mid(3));
        }
    }
    return keys;
}

// The keys the help lists in the interface language: the rows of keys, not the headings over
// them nor a screen's row that spans both columns.
std::set<QString> KeysOfHelp() {
    HelpWindow help(nullptr);
    std::set<QString> keys;
    for (const auto& [key, what] : KeyRows(help)) {
        if (!key.isEmpty() && key != what && what != HelpWindow::tr("はたらき")) {
            keys.insert(key);
        }
    }
    return keys;
}

QString Joined(const std::set<QString>& keys) {
    return QStringList(keys.begin(), keys.end()).join(QStringLiteral(" | "));
}

// The manual page of each language lists exactly the keys the help of that interface lists,
// so that neither falls behind when a key is added or its letter changes.
TEST_F(CompanionWindowsTest, EachManualPageListsTheKeysOfItsInterface) {
    struct Page {
        InterfaceLanguage Language;
        const char* Path;
        const char* Heading;
    };
    const Page pages[] = {{InterfaceLanguage::Japanese, "ja/kelvoran.6", "キー"},
                          {InterfaceLanguage::English, "kelvoran.6", "KEYS"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.Path);
        const Translations translations(page.Language);
        const std::set<QString> helpKeys = KeysOfHelp();
        ASSERT_FALSE(helpKeys.empty());
        const std::set<QString> pageKeys =
            KeysOfManualPage(QStringLiteral(KELVORAN_MAN_FOLDER "/") + QString::fromUtf8(page.Path),
                             QString::fromUtf8(page.Heading));
        EXPECT_EQ(Joined(pageKeys).toStdString(), Joined(helpKeys).toStdString());
    }
}

// The keys of the player's README: the first two columns of its table of keys, the key in
// the Japanese interface and in the English one. A row's further lines start with spaces.
std::pair<std::set<QString>, std::set<QString>> KeysOfReadme(const QString& path) {
    QFile readme(path);
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(QLatin1Char('\n'));
    std::pair<std::set<QString>, std::set<QString>> keys;
    const qsizetype heading = lines.indexOf(QStringLiteral("Keys"));
    EXPECT_GE(heading, 0);
    const QRegularExpression columns(QStringLiteral("^  (\\S.*?)  +(\\S.*?)  +\\S"));
    bool inTable = false;
    for (qsizetype i = heading + 1; heading >= 0 && i < lines.size(); ++i) {
        if (inTable && !lines[i].startsWith(QLatin1Char(' '))) {
            break; // the next section
        }
        const QRegularExpressionMatch row = columns.match(lines[i]);
        if (!row.hasMatch()) {
            continue;
        }
        if (row.captured(1).startsWith(QLatin1Char('-'))) {
            inTable = true; // the line under the column headings
            continue;
        }
        if (inTable) {
            keys.first.insert(row.captured(1));
            keys.second.insert(row.captured(2));
        }
    }
    return keys;
}

// The README installed for players lists the keys of both interfaces' help: the English
// column exactly those of the English help, the Japanese column every shortcut and access key
// of the Japanese help (the keys the Japanese help names in words, as 矢印キー, are the same
// keys, which the README names in English).
TEST_F(CompanionWindowsTest, ThePlayersReadmeListsTheKeysOfBothInterfaces) {
    const auto [japanese, english] = KeysOfReadme(QStringLiteral(KELVORAN_PLAYER_README));
    {
        const Translations translations(InterfaceLanguage::English);
        EXPECT_EQ(Joined(english).toStdString(), Joined(KeysOfHelp()).toStdString());
    }
    const Translations translations(InterfaceLanguage::Japanese);
    const std::set<QString> helpKeys = KeysOfHelp();
    for (const QString& key : helpKeys) {
        const bool inWords =
            std::any_of(key.begin(), key.end(), [](QChar c) { return c.unicode() > 0x7f; });
        if (!inWords) {
            EXPECT_TRUE(japanese.count(key) == 1) << key.toStdString();
        }
    }
    for (const QString& key : japanese) {
        EXPECT_TRUE(helpKeys.count(key) == 1 || english.count(key) == 1) << key.toStdString();
    }
}

} // namespace
} // namespace kelvoran
