// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings/SettingsScreen.h"

#include "pictures/Tiles.h"
#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/QtPixels.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace kelvoran {
namespace {

// Drives a real settings screen with key, mouse and clipboard events and compares what its widgets
// show with the ProgramState record behind them. The fixture owns both, and the screen reads the
// record as it opens, so a test prepares the state first and calls Open or OpenOn before it looks
// up a widget. Text in a box is judged at each change, while the record takes over the boxes and
// lists when the start button is pressed. The tests of the layout tables need no screen: one
// builds the controls on a bare window, the other only reads the tables.
class SettingsScreenTest : public testing::Test {
protected:
    void Open() {
        // Opening again in the same test replaces the screen but keeps the state, so the next
        // screen finds what the last one left in the record.
        screen = std::make_unique<SettingsScreen>(state);
        screen->show();
        // A failed ASSERT leaves only this function, which has to return void for it; the test
        // body goes on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        // QApplication::focusWidget() is null until one of the program's windows is active, and
        // the tests of focus and Tab read it straight after opening.
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    // Opens on a record that a saved game or an earlier start brought.
    void OpenOn(const MatchSettings& settings) {
        state.Match.Settings = settings;
        // Marks the record as filled in. Without it the opening would put DefaultSettings over the
        // settings just given.
        state.SettingsReady = true;
        Open();
    }

    template <typename T>
    T* Find(const char* name) const {
        // A widget that is missing or of another type is recorded as a failure and comes back as
        // null. ASSERT cannot be used here, since the function returns a value.
        T* widget = screen->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }

    // Selects the box's whole text and types over it, a key for each character.
    void TypeInto(const char* name, const QString& keys) {
        QLineEdit* box = Box(name);
        box->setFocus();
        box->selectAll();
        // With no keys the text is left selected and unchanged, ready for a single delete key.
        for (const QChar c : keys) {
            // The key code is 0 and the event's text carries the character, so characters without
            // a plain key, such as the full-width １２, can be typed too.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }

    // Declared before the screen so that it is destroyed after it: the screen works on this state
    // as long as it lives.
    ProgramState state;
    std::unique_ptr<SettingsScreen> screen;
};

TEST_F(SettingsScreenTest, IsAFixedWindowOfItsOwnColourWithTheGamesIcon) {
    Open();
    EXPECT_EQ(screen->objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン"));
    EXPECT_EQ(screen->size(), QSize(435, 452));
    EXPECT_EQ(screen->minimumSize(), QSize(435, 452));
    EXPECT_EQ(screen->maximumSize(), QSize(435, 452));
    EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(screen->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(screen->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(0, 192, 192));
    // QImages of different formats compare as unequal, so the icon's pixels are brought to one
    // format first.
    EXPECT_EQ(screen->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              ToQImage(WindowIconImage()));
    const QPoint offset =
        screen->frameGeometry().center() - screen->screen()->availableGeometry().center();
    // Centres are whole pixels, so rounding may put the two one pixel apart; the sum of both
    // directions is held to that.
    EXPECT_LE(offset.manhattanLength(), 1);
}

// The design, in twips as it was laid out: a pixel is 15 twips.
struct Expected {
    const char* name;
    // Width and height are not compared for labels, which take their size from their text.
    int left, top, width, height;
    // Null for the boxes and lists, whose text is not compared here.
    const char* text;
    // Read without a check for labels, so a label's row must give one.
    std::optional<QColor> colour;
};

const QColor Navy(0, 0, 64);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const std::optional<QColor> Own;

const Expected Design[] = {
    {"Label1", 600, 240, 5490, 240, "設定を選択後、[ゲーム開始]ボタンを押してください", Navy},
    {"Label4", 1320, 840, 1155, 240, "制限時間：", Navy},
    {"txtSeigen", 2640, 840, 1695, 375, nullptr, Own},
    {"Label8", 4440, 840, 1995, 240, "（0から50000まで）", Navy},
    {"Label5", 2640, 1320, 3105, 240, "（0のとき制限はなくなります）", Navy},
    {"Label6", 850, 1920, 1620, 240, "初期持ちセル：", Blue},
    {"txtShokibrue", 2640, 1920, 1695, 375, nullptr, Own},
    {"Label9", 4440, 1920, 1725, 240, "（0から100まで）", Blue},
    {"Label7", 100, 2400, 2385, 240, "手持ちセル増加時間：", Blue},
    {"txtJikanbrue", 2640, 2400, 1695, 375, nullptr, Own},
    {"Label10", 4440, 2400, 1995, 240, "（0から50000まで）", Blue},
    {"Label2", 2640, 2880, 2820, 240, "（0のとき増えなくなります）", Blue},
    {"Label11", 350, 3240, 2130, 240, "手持ちセル増加量：", Blue},
    {"txtRyoubrue", 2640, 3240, 1695, 375, nullptr, Own},
    {"Label12", 4440, 3240, 1725, 240, "（1から100まで）", Blue},
    {"Label3", 1070, 3960, 1410, 240, "赤の初期量：", Red},
    {"cboShokired", 2640, 3960, 1695, 360, nullptr, Own},
    {"Label13", 360, 4440, 2115, 240, "赤増加までの時間：", Red},
    {"txtJikanred", 2640, 4440, 1695, 375, nullptr, Own},
    {"Label14", 4440, 4440, 1995, 240, "（0から50000まで）", Red},
    {"Label15", 2640, 4920, 2820, 240, "（0のとき増えなくなります）", Red},
    {"Label16", 1320, 5280, 1155, 240, "赤増加量：", Red},
    {"cboRyoured", 2640, 5280, 1695, 360, nullptr, Own},
    {"cmdStart", 480, 6000, 2415, 495, "ゲーム開始(&S)", Own},
    {"cmdEnd", 3600, 6000, 2415, 495, "終了する(&E)", Own},
};

int Pixels(int twips) {
    // Dividing by 15.0 keeps the fraction for the rounding: 850 twips are 56.67 and give 57
    // pixels, where whole-number division would give 56.
    return static_cast<int>(std::lround(twips / 15.0));
}

TEST(SettingsScreenLayoutTest, TableBuildsEveryControlAsDesigned) {
    // The loop below looks up only the names in Design, so a control added to the layout alone is
    // caught by this count.
    ASSERT_EQ(SettingsScreenLayout.size(), std::size(Design));
    QWidget window;
    ApplyLayout<SettingsScreenLayout>(window);
    const QPalette standard = QApplication::palette();
    for (const Expected& e : Design) {
        SCOPED_TRACE(e.name);
        const auto* widget = window.findChild<QWidget*>(QString::fromUtf8(e.name));
        ASSERT_NE(widget, nullptr);
        const QPoint place(Pixels(e.left), Pixels(e.top));
        const QPalette palette = widget->palette();
        EXPECT_EQ(widget->font().pixelSize(), 16);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Labels fit their text, on the window's colour.
            EXPECT_EQ(label->pos(), place);
            EXPECT_EQ(label->size(), label->sizeHint());
            EXPECT_EQ(label->text(), QString::fromUtf8(e.text));
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(palette.color(QPalette::WindowText), *e.colour);
            EXPECT_TRUE(label->autoFillBackground());
            EXPECT_EQ(palette.color(QPalette::Window), QColor(0, 192, 192));
            continue;
        }
        // For txtSeigen the twips 2640, 840, 1695 and 375 give a place of 176, 56 and a size of
        // 113 by 25.
        EXPECT_EQ(widget->geometry(), QRect(place, QSize(Pixels(e.width), Pixels(e.height))));
        if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(e.text));
            EXPECT_TRUE(button->font().bold());
            EXPECT_EQ(palette.color(QPalette::Button), QColor(180, 180, 180));
            // In a Qt dialog a default or auto-default button answers Enter; here Enter must press
            // nothing.
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        } else {
            EXPECT_FALSE(widget->font().bold());
            EXPECT_EQ(palette.color(QPalette::Base), QColor(128, 255, 255));
            EXPECT_EQ(palette.color(QPalette::Text), standard.color(QPalette::Text));
        }
    }
}

TEST_F(SettingsScreenTest, ListsArePickOnlyWithTheSevenLevelsFromFewestToMost) {
    // A level's index is the number the record keeps: 多い is 5, the default for cboShokired.
    const char* const levels[] = {"とても少ない", "少ない", "少し少ない", "普通",
                                  "少し多い",     "多い",   "とても多い"};
    Open();
    for (const char* name : {"cboShokired", "cboRyoured"}) {
        const auto* list = Find<QComboBox>(name);
        EXPECT_FALSE(list->isEditable()) << name;
        ASSERT_EQ(list->count(), 7) << name;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(list->itemText(i), QString::fromUtf8(levels[i])) << name << " " << i;
        }
    }
}

// Each field of the record is shown by its own control, in record order.
TEST(SettingsScreenLayoutTest, EachFieldHasItsControl) {
    const char* controls[] = {"txtSeigen",   "txtShokibrue", "txtJikanbrue", "txtRyoubrue",
                              "cboShokired", "txtJikanred",  "cboRyoured"};
    ASSERT_EQ(std::size(controls), SettingsFieldTable.size());
    for (std::size_t i = 0; i < SettingsFieldTable.size(); ++i) {
        // Input is an index into SettingsScreenLayout, so a layout row moved away from its index
        // shows up here as a wrong name.
        EXPECT_STREQ(SettingsScreenLayout[ControlsOf(SettingsFieldTable[i]).Input].Name,
                     controls[i]);
    }
}

TEST_F(SettingsScreenTest, FirstOpeningBringsInTheDefaults) {
    // Each value differs from its default, so a field that the opening forgets to fill is noticed.
    state.Match.Settings = MatchSettings{7, 7, 7, 7, 1, 7, 1};
    Open();
    EXPECT_TRUE(state.SettingsReady);
    EXPECT_EQ(state.Match.Settings, DefaultSettings);
    EXPECT_EQ(Box("txtSeigen")->text(), "1000");
    EXPECT_EQ(Box("txtShokibrue")->text(), "30");
    EXPECT_EQ(Box("txtJikanbrue")->text(), "100");
    EXPECT_EQ(Box("txtRyoubrue")->text(), "5");
    EXPECT_EQ(Box("txtJikanred")->text(), "200");
    EXPECT_EQ(Find<QComboBox>("cboShokired")->currentIndex(), 5);
    EXPECT_EQ(Find<QComboBox>("cboRyoured")->currentIndex(), 0);
}

TEST_F(SettingsScreenTest, LaterOpeningsShowTheRecordAndClampLevelsForTheLists) {
    // The levels -4 and 12 lie outside the list's 0 to 6 and are shown as the nearest end, 0 and
    // 6.
    OpenOn(MatchSettings{20, 0, 0, 1, -4, 50000, 12});
    EXPECT_EQ(Box("txtSeigen")->text(), "20");
    EXPECT_EQ(Box("txtRyoubrue")->text(), "1");
    EXPECT_EQ(Box("txtJikanred")->text(), "50000");
    EXPECT_EQ(Find<QComboBox>("cboShokired")->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>("cboRyoured")->currentIndex(), 6);
    EXPECT_EQ(state.Match.Settings.RedGainLevel, 12); // until start game commits the list
}

TEST_F(SettingsScreenTest, OpensWithTheFocusOnTheTimeLimitItsTextSelected) {
    Open();
    EXPECT_EQ(QApplication::focusWidget(), Box("txtSeigen"));
    EXPECT_EQ(Box("txtSeigen")->selectedText(), "1000");
}

// Each case types into a box whose whole text is selected, over the defaults. The check
// runs at every key, and typing goes on after a restore: "0.5" in txtRyoubrue restores at
// the 0 and then reads 5.5; a lone blank is no number either.
struct ChangeCase {
    const char* box;
    const char* typed;
    const char* left;
};

TEST_F(SettingsScreenTest, EachChangeIsCheckedAndOutOfRangeTextsRestoreTheCommittedValue) {
    // What is left depends on the key at which the check fails. "50000." still passes and the 5
    // after it restores 1000; a restore at the dot would have left 10005. In " 7 " the first blank
    // restores 200, then 7 and a blank are added at the end: "2007 ".
    const ChangeCase cases[] = {
        {"txtSeigen", "a", "1000"},       {"txtSeigen", "-", "1000"},
        {"txtSeigen", "50000", "50000"},  {"txtSeigen", "50000.5", "1000"},
        {"txtSeigen", "0", "0"},          {"txtSeigen", "12.5", "12.5"},
        {"txtSeigen", "１２", "１２"},    {"txtRyoubrue", "0", "5"},
        {"txtRyoubrue", "1", "1"},        {"txtRyoubrue", "100", "100"},
        {"txtRyoubrue", "101", "5"},      {"txtRyoubrue", "0.5", "5.5"},
        {"txtShokibrue", "100", "100"},   {"txtShokibrue", "101", "30"},
        {"txtJikanbrue", "5000", "5000"}, {"txtJikanbrue", "500000", "100"},
        {"txtJikanred", "50001", "200"},  {"txtJikanred", " 7 ", "2007 "},
    };
    for (const ChangeCase& c : cases) {
        Open();
        TypeInto(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(Box(c.box)->text(), QString::fromUtf8(c.left)) << c.box << " typed " << c.typed;
        // Typing leaves the record alone. The next case relies on this too, as its screen opens on
        // the same record.
        EXPECT_EQ(state.Match.Settings, DefaultSettings);
    }
}

TEST_F(SettingsScreenTest, ProgramWritesAreCheckedToo) {
    Open();
    // The text arrives in one write and is judged whole: 0.5 is below 1 and restores 5, while the
    // same text typed key by key ends as 5.5.
    Box("txtRyoubrue")->setText("0.5");
    EXPECT_EQ(Box("txtRyoubrue")->text(), "5");
    Box("txtSeigen")->setText(" 50000 ");
    EXPECT_EQ(Box("txtSeigen")->text(), " 50000 ");
}

TEST_F(SettingsScreenTest, RestoreBringsBackTheCommittedValueNotThePreviousText) {
    Open();
    TypeInto("txtJikanbrue", "5000");
    QTest::keyClicks(Box("txtJikanbrue"), "0");
    EXPECT_EQ(Box("txtJikanbrue")->text(), "50000");
    // This makes 500000, above the limit. The box goes back to the record's 100, not to the 50000
    // accepted a key earlier.
    QTest::keyClicks(Box("txtJikanbrue"), "0");
    EXPECT_EQ(Box("txtJikanbrue")->text(), "100");
}

TEST_F(SettingsScreenTest, DeletingTheWholeTextRestores) {
    Open();
    // The box opens with its whole text selected, so one Backspace empties it, and an empty text
    // counts as no number.
    QTest::keyClick(Box("txtSeigen"), Qt::Key_Backspace);
    EXPECT_EQ(Box("txtSeigen")->text(), "1000");
    TypeInto("txtShokibrue", "");
    QTest::keyClick(Box("txtShokibrue"), Qt::Key_Delete);
    EXPECT_EQ(Box("txtShokibrue")->text(), "30");
}

TEST_F(SettingsScreenTest, PasteIsCheckedToo) {
    Open();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(Box("txtSeigen"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box("txtSeigen")->text(), "1000");
    QApplication::clipboard()->setText(QStringLiteral("250"));
    // A restore leaves the caret at the end with nothing selected; pasted there, 250 would make
    // 1000250 and be refused.
    Box("txtSeigen")->selectAll();
    QTest::keyClick(Box("txtSeigen"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box("txtSeigen")->text(), "250");
}

TEST_F(SettingsScreenTest, CommittedValueOutOfRangeStandsUntilAnAcceptedEdit) {
    // The 60000 is above the time limit's range and the 0 below that of txtRyoubrue. Opening shows
    // both as they are, and a refused edit brings back the 60000 as well.
    OpenOn(MatchSettings{60000, 30, 100, 0, 5, 200, 0});
    EXPECT_EQ(Box("txtSeigen")->text(), "60000");
    EXPECT_EQ(Box("txtRyoubrue")->text(), "0");
    TypeInto("txtSeigen", "x");
    EXPECT_EQ(Box("txtSeigen")->text(), "60000");
    TypeInto("txtSeigen", "7");
    EXPECT_EQ(Box("txtSeigen")->text(), "7");
}

TEST_F(SettingsScreenTest, FocusSelectsTheWholeTextByTabOrByClick) {
    Open();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Box("txtShokibrue"));
    EXPECT_EQ(Box("txtShokibrue")->selectedText(), "30");

    QTest::mouseClick(Box("txtJikanred"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A click also places the caret, which clears a selection, so the event loop gets a turn
    // before the selection is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Box("txtJikanred")->selectedText(), "200");
    QTest::keyClicks(Box("txtJikanred"), "9");
    EXPECT_EQ(Box("txtJikanred")->text(), "9");
}

// The close box unloads the screen: it is discarded once the loop runs again, with the box
// that had the focus losing it only as it is destroyed itself, when it is a box no more. The
// sanitizers catch it being treated as a whole box then.
TEST_F(SettingsScreenTest, ClosedWithTheFocusInABoxItGoesCleanly) {
    Open();
    QTest::mouseClick(Box("txtJikanbrue"), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), Box("txtJikanbrue"));
    QPointer<QLineEdit> box = Box("txtJikanbrue");
    screen->close();
    // The event loop now owns the screen and the fixture's pointer is null, so it is not deleted
    // twice. The QPointer turns null once the box is destroyed.
    screen.release()->deleteLater();
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull(); }));
}

TEST_F(SettingsScreenTest, TabFollowsTheTable) {
    Open();
    // The focus starts on txtSeigen, so the first Tab reaches the second box and the last one
    // wraps round to the start.
    const char* order[] = {"txtShokibrue", "txtJikanbrue", "txtRyoubrue",
                           "cboShokired",  "txtJikanred",  "cboRyoured",
                           "cmdStart",     "cmdEnd",       "txtSeigen"};
    for (const char* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromUtf8(next));
    }
}

TEST_F(SettingsScreenTest, ListChoicesAreCommittedOnlyByStartGame) {
    Open();
    QSignalSpy start(screen.get(), &SettingsScreen::StartGameRequested);
    Find<QComboBox>("cboShokired")->setCurrentIndex(2);
    Find<QComboBox>("cboRyoured")->setCurrentIndex(6);
    TypeInto("txtSeigen", "500");
    EXPECT_EQ(state.Match.Settings, DefaultSettings);

    QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
    EXPECT_EQ(start.count(), 1);
    // Fields not touched keep their defaults. The extra parentheses are needed because the macro
    // would split its arguments at the commas within the braces.
    EXPECT_EQ(state.Match.Settings, (MatchSettings{500, 30, 100, 5, 2, 200, 6}));
}

TEST_F(SettingsScreenTest, AccessKeysPressTheButtonsAndEnterOrEscPressNothing) {
    Open();
    QSignalSpy start(screen.get(), &SettingsScreen::StartGameRequested);
    QSignalSpy quit(screen.get(), &SettingsScreen::QuitRequested);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    // A button pressed by animateClick sends its signal about 100 ms later, so the counts are read
    // only after that time has passed.
    QTest::qWait(150);
    EXPECT_EQ(start.count(), 0);
    EXPECT_EQ(quit.count(), 0);

    // The access keys come from the & in the button texts, &S and &E. The click may follow the key
    // with a delay, hence the waiting for each signal.
    QTest::keyClick(screen.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return start.count() == 1; }));
    QTest::keyClick(screen.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return quit.count() == 1; }));
}

} // namespace
} // namespace kelvoran
