// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ScreenFixture.h"
#include "screens/language/Translations.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/settings/SettingsScreenLayout.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kelvoran {
namespace {

// What assistive technology reads of a control: through Qt's accessibility interfaces, as the
// AT-SPI bridge reads them.
QAccessibleInterface* Interface(QObject* control) {
    // The failed expectation does not stop the test, so the caller may still receive null.
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(interface, nullptr);
    return interface;
}

// A control without an interface reads as an empty text, so the comparison in the test fails
// instead of the test crashing.
QString Read(QObject* control, QAccessible::Text text) {
    QAccessibleInterface* interface = Interface(control);
    return interface != nullptr ? interface->text(text) : QString();
}

// The names of the controls a window shows assistive technology.
std::set<std::string> ChildrenOf(QWidget& window) {
    // A set, because the tests ask which controls are shown and not in what order; two children
    // with the same object name would count as one.
    std::set<std::string> names;
    QAccessibleInterface* interface = Interface(&window);
    for (int i = 0; i < interface->childCount(); ++i) {
        QAccessibleInterface* child = interface->child(i);
        EXPECT_NE(child, nullptr);
        // The way back from child to index must agree with the way there, since a reader walks the
        // tree in both directions.
        EXPECT_EQ(interface->indexOfChild(child), i);
        names.insert(child->object()->objectName().toStdString());
    }
    return names;
}

// One expected text in both languages, tied to a control by its object name. The tables below fill
// it by position, so the order of the fields matters.
struct Named {
    const char* Control;
    const char* Japanese;
    const char* English;
};

// The game screen with its counters at 12, 7, 3 and 150 on the default settings, blue 1 and
// red 2 on the board.
const Named GameNames[] = {
    {"cmdRetry", "リトライ", "Retry"},
    {"cmdBack", "メニューに戻る", "Back to menu"},
    {"cmdEnd", "終了する", "Exit"},
    {"cmdLoad", "ロード", "Load"},
    {"cmdSave", "セーブ", "Save"},
    {"cmdStart", "開始/一時停止", "Start / pause"},
    {"cmdOkuri", "コマ送り", "Single step"},
    {"Label4", "速さ：（速）", "Fast"},
    {"hsbHayasa", "速さ", "Speed"},
    {"Label9", "（遅）", "Slow"},
    {"Label2", "時間：", "Time:"},
    {"lblJikan", "時間: 12", "Time: 12"},
    {"lblSeigen", "制限時間: 1000", "Time limit: 1000"},
    {"Label5", "青の数：", "Blue:"},
    {"lblSeibutubrue", "青の数: 1", "Blue cells: 1"},
    {"Label3", "手持ちセル：", "Hand cells:"},
    {"lblShokibrue", "手持ちセル: 7", "Hand cells: 7"},
    {"lblRyoubrue", "手持ちセル増加量: 5", "Cell gain amount: 5"},
    {"lblJikanbrue3", "手持ち", "Cell"},
    {"lblJikanbrue4", "増加時間：", "gain:"},
    {"lblJikanbrue", "手持ち増加時間: 3", "Cell gain time: 3"},
    {"lblJikanbrue2", "手持ち増加の間隔: 100", "Cell gain period: 100"},
    {"Label1", "赤の数：", "Red:"},
    {"lblSeibutured", "赤の数: 2", "Red cells: 2"},
    {"lblRyoured", "赤増加量: LV 1", "Red gain amount: LV 1"},
    {"lblJikanred3", "赤増加時間：", "Red gain:"},
    {"lblJikanred", "赤増加時間: 150", "Red gain time: 150"},
    {"lblJikanred2", "赤増加の間隔: 200", "Red gain period: 200"},
    {"picOmote", "盤: 青 1、赤 2", "Board: blue 1, red 2"},
};

// The settings screen on the default settings.
const Named SettingsNames[] = {
    {"Label1", "設定を選択後、[ゲーム開始]ボタンを押してください",
     "Choose the settings, then press [Start game]"},
    {"Label4", "制限時間：", "Time limit:"},
    {"txtSeigen", "制限時間", "Time limit"},
    {"Label8", "（0から50000まで）", "(0 to 50000)"},
    {"Label5", "（0のとき制限はなくなります）", "(0 means no limit)"},
    {"Label6", "初期持ちセル：", "Starting cells:"},
    {"txtShokibrue", "初期持ちセル", "Starting cells"},
    {"Label9", "（0から100まで）", "(0 to 100)"},
    {"Label7", "手持ちセル増加時間：", "Cell gain period:"},
    {"txtJikanbrue", "手持ちセル増加時間", "Cell gain period"},
    {"Label10", "（0から50000まで）", "(0 to 50000)"},
    {"Label2", "（0のとき増えなくなります）", "(0 means no gains)"},
    {"Label11", "手持ちセル増加量：", "Cell gain amount:"},
    {"txtRyoubrue", "手持ちセル増加量", "Cell gain amount"},
    {"Label12", "（1から100まで）", "(1 to 100)"},
    {"Label3", "赤の初期量：", "Red at start:"},
    {"cboShokired", "赤の初期量", "Red at start"},
    {"Label13", "赤増加までの時間：", "Red gain period:"},
    {"txtJikanred", "赤増加までの時間", "Red gain period"},
    {"Label14", "（0から50000まで）", "(0 to 50000)"},
    {"Label15", "（0のとき増えなくなります）", "(0 means no gains)"},
    {"Label16", "赤増加量：", "Red gain amount:"},
    {"cboRyoured", "赤増加量", "Red gain amount"},
    {"cmdStart", "ゲーム開始", "Start game"},
    {"cmdEnd", "終了する", "Exit"},
};

// What the settings screen tells of each input beside its name.
const Named SettingsDescriptions[] = {
    {"txtSeigen", "（0から50000まで） （0のとき制限はなくなります）",
     "(0 to 50000) (0 means no limit)"},
    {"txtShokibrue", "（0から100まで）", "(0 to 100)"},
    {"txtJikanbrue", "（0から50000まで） （0のとき増えなくなります）",
     "(0 to 50000) (0 means no gains)"},
    {"txtRyoubrue", "（1から100まで）", "(1 to 100)"},
    {"cboShokired", "", ""},
    {"txtJikanred", "（0から50000まで） （0のとき増えなくなります）",
     "(0 to 50000) (0 means no gains)"},
    {"cboRyoured", "", ""},
};

// The tests that loop over this build a new screen for each language.
const InterfaceLanguage Languages[] = {InterfaceLanguage::Japanese, InterfaceLanguage::English};

// The table's texts are UTF-8 bytes, so they are decoded here before they are compared with what
// Qt returns.
QString Expected(const Named& named, InterfaceLanguage language) {
    return QString::fromUtf8(language == InterfaceLanguage::Japanese ? named.Japanese
                                                                     : named.English);
}

using AccessibilityTest = GameScreenFixture;

// For each language a fresh screen is put into one known position, each row of the table is read
// back, and the names collected on the way are then compared with the window's accessible
// children.
TEST_F(AccessibilityTest, EveryControlOfTheGameScreenIsNamedInTheInterfaceLanguage) {
    for (const InterfaceLanguage& language : Languages) {
        SCOPED_TRACE(language == InterfaceLanguage::Japanese ? "Japanese" : "English");
        // Made before the screen opens, so that its controls are named in this language, and it
        // outlives the screen, which is reset at the end of the turn.
        const Translations translations(language);
        Open(DefaultSettings);
        // The cells go in first: the saved counters carry time 12, hand cells 7 and gain times 3
        // and 150 but no cell counts, so blue 1 and red 2 have to come from the board.
        Put({{{3, 4}, CellBlue}, {{20, 20}, CellRed}, {{21, 20}, CellRed}});
        LoadPosition(CurrentMatch(), SavedCounters{12, 7, 3, 150});

        std::set<std::string> named;
        for (const Named& expected : GameNames) {
            EXPECT_EQ(Read(Find<QWidget>(expected.Control), QAccessible::Name),
                      Expected(expected, language))
                << expected.Control;
            named.insert(expected.Control);
        }
        // Every control assistive technology is shown is named above, with what the screen
        // announces, and the tile sources, which nobody sees, are not shown it.
        named.insert("announcer");
        // Equality works both ways: a control shown but missing from the table fails, and so does
        // a table row whose control is not among the children.
        EXPECT_EQ(ChildrenOf(*screen), named);
        named.erase("announcer");
        // Since the set has just been found equal to the window's children, a tile source missing
        // from it is also missing from what the reader is shown.
        for (const char* source : {"picUra", "picBrue", "picRed", "picGreen"}) {
            EXPECT_EQ(named.count(source), 0u);
        }
        // The window itself is named by its title in the interface language.
        EXPECT_EQ(Read(screen.get(), QAccessible::Name),
                  language == InterfaceLanguage::Japanese ? "ケルヴォラン" : "Kelvoran");
        // Discarded while this turn's translations still exist, and before the next turn opens
        // another screen.
        screen.reset();
    }
}

TEST_F(AccessibilityTest, TheSpeedBarIsReadAsSpeedWithItsValue) {
    for (const InterfaceLanguage& language : Languages) {
        const Translations translations(language);
        Open();
        auto* bar = Find<QScrollBar>("hsbHayasa");
        // The value is a text of the bar's own number, 200 as designed; after the move below it
        // has to follow to 350.
        EXPECT_EQ(Read(bar, QAccessible::Value), QStringLiteral("200"));
        bar->setValue(350);
        EXPECT_EQ(Read(bar, QAccessible::Value), QStringLiteral("350"));
        // Only the presence of a description is checked, so its wording can change without
        // touching this test.
        EXPECT_FALSE(Read(bar, QAccessible::Description).isEmpty());
        EXPECT_EQ(Interface(bar)->role(), QAccessible::ScrollBar);
        screen.reset();
    }
}

// No translations are made here, so the texts are expected in Japanese, the language the program
// speaks without them.
TEST_F(AccessibilityTest, CountersAreReadAfreshAsTheMatchMoves) {
    Open(DefaultSettings);
    // Two generations bring both the time and the red gain time to 2, well short of the red gain
    // period of 200 at which a gain would fall due.
    CurrentMatch().StepGeneration();
    CurrentMatch().StepGeneration();
    EXPECT_EQ(Read(Find<QWidget>("lblJikan"), QAccessible::Name), QStringLiteral("時間: 2"));
    EXPECT_EQ(Read(Find<QWidget>("lblJikanred"), QAccessible::Name),
              QStringLiteral("赤増加時間: 2"));
    // The counts are taken from the match and not written out, so the test checks that the board's
    // name agrees with the counters whatever the two generations left alive.
    const MatchCounters& counters = CurrentMatch().Counters();
    EXPECT_EQ(Read(&screen->BoardPicture(), QAccessible::Name),
              QStringLiteral("盤: 青 %1、赤 %2").arg(counters.BlueCount).arg(counters.RedCount));
    // The board is drawn as one picture, so it is read as a canvas with a name and a description,
    // not as a control for each cell.
    EXPECT_EQ(Interface(&screen->BoardPicture())->role(), QAccessible::Canvas);
    EXPECT_FALSE(Read(&screen->BoardPicture(), QAccessible::Description).isEmpty());
}

// The settings screen needs only the program state, so it is tested alone, without the game screen
// and its scripted services.
class SettingsAccessibilityTest : public testing::Test {
protected:
    // Waits until the window is really on display, since visibility and the drop-down list depend
    // on it. A failed ASSERT leaves only this method, not the test that called it.
    void Open() {
        screen = std::make_unique<SettingsScreen>(state);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }
    // A missing name fails the test but still returns null, and the callers use the result
    // unchecked.
    QWidget* Find(const char* name) {
        auto* widget = screen->findChild<QWidget*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Declared before the screen that is built on it, so it is destroyed after it.
    ProgramState state;
    std::unique_ptr<SettingsScreen> screen;
};

// Works as the game screen's test does, and also reads the description of each input, which
// repeats the hints printed beside it.
TEST_F(SettingsAccessibilityTest, EveryControlIsNamedAndEveryInputToldItsRange) {
    for (const InterfaceLanguage& language : Languages) {
        SCOPED_TRACE(language == InterfaceLanguage::Japanese ? "Japanese" : "English");
        const Translations translations(language);
        Open();
        std::set<std::string> named;
        for (const Named& expected : SettingsNames) {
            EXPECT_EQ(Read(Find(expected.Control), QAccessible::Name), Expected(expected, language))
                << expected.Control;
            named.insert(expected.Control);
        }
        // The announcer is a child of the window too, but it has no fixed name to expect, so it is
        // not in the table.
        named.insert("announcer");
        EXPECT_EQ(ChildrenOf(*screen), named);
        // Where an input has two hints, the description joins them with a space: the time limit's
        // is "(0 to 50000)" from Label8 followed by "(0 means no limit)" from Label5.
        for (const Named& expected : SettingsDescriptions) {
            EXPECT_EQ(Read(Find(expected.Control), QAccessible::Description),
                      Expected(expected, language))
                << expected.Control;
        }
        screen.reset();
    }
}

TEST_F(SettingsAccessibilityTest, ListsAreReadByTheirCaptionWithTheEntryAsTheirValue) {
    const Translations english(InterfaceLanguage::English);
    Open();
    // Find gives a plain widget and the cast is unchecked, so the name must be that of a combo
    // box.
    auto* list = static_cast<QComboBox*>(Find("cboRyoured"));
    list->setCurrentIndex(6);
    // Fetched once and kept while the entry changes from 6 to 0, which shows that the value is
    // worked out at each reading and not stored when the interface was made.
    QAccessibleInterface* interface = Interface(list);
    EXPECT_EQ(interface->role(), QAccessible::ComboBox);
    EXPECT_EQ(interface->text(QAccessible::Name), QStringLiteral("Red gain amount"));
    EXPECT_EQ(interface->text(QAccessible::Value), QStringLiteral("Very many"));
    list->setCurrentIndex(0);
    EXPECT_EQ(interface->text(QAccessible::Value), QStringLiteral("Very few"));
    // Its entries are there to be read in its drop-down view.
    ASSERT_EQ(interface->childCount(), 1);
    // The only child is the drop-down view, and the list must give that same child the index 0 in
    // return.
    EXPECT_EQ(interface->child(0)->object(), list->view());
    EXPECT_EQ(interface->indexOfChild(interface->child(0)), 0);

    // Its action opens the list, as Alt+Down would.
    QAccessibleActionInterface* actions = interface->actionInterface();
    // These two are ASSERTs because the lines after them use the pointer and depend on the action
    // being offered.
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The same action opens the list and closes it again: the first call must leave the view
    // visible, the second hidden.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(list->view()->isVisible());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(list->view()->isVisible());
}

// A buddy ties a label to its input: Qt takes the input's accessible name from it and moves the
// focus there on the label's shortcut key.
TEST_F(SettingsAccessibilityTest, EachInputIsTheBuddyOfTheLabelThatNamesIt) {
    Open();
    // Going through the field table means that a field added to it is checked without a change
    // here.
    for (const SettingsField& field : SettingsFieldTable) {
        // ControlsOf gives positions in the layout table, one for the label and one for the input,
        // and the layout turns them into object names.
        const char* labelName = SettingsScreenLayout[ControlsOf(field).Label].Name;
        const auto* label = static_cast<QLabel*>(Find(labelName));
        // Both sides are pointers, so the label must point to that very input and not to one that
        // merely looks the same.
        EXPECT_EQ(label->buddy(), Find(SettingsScreenLayout[ControlsOf(field).Input].Name))
            << labelName;
    }
}

} // namespace
} // namespace kelvoran
