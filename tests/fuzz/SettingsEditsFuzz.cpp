// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/ProgramState.h"
#include "core/settings/Numbers.h"
#include "fuzz/FuzzCheck.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/settings/SettingsScreenLayout.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <limits>
#include <memory>
#include <string>

// The settings screen's change check over any sequence of edits: whatever the player types,
// deletes, pastes, undoes or an input method commits, and whatever the program writes, every
// box ends each edit holding a number within its range or the value last committed. Start
// game then commits what the boxes hold. The committed values a screen opens on may be any
// 32-bit values, as a saved game can bring them.

namespace kelvoran {
namespace {

using fuzz::Choices;

// What can be typed: ASCII and full-width digits and signs, blanks, letters, and a few
// characters a number never holds.
constexpr std::array<const char*, 30> Typeable{
    "0", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  ".", "e", "E", "+", "-",
    " ", "\t", "　", "０", "５", "９", "．", "－", "＋", "ｅ", "a", "x", ",", "é", "\n"};

constexpr std::array<std::int32_t, 12> CommittedValues{0,
                                                       1,
                                                       5,
                                                       30,
                                                       100,
                                                       101,
                                                       1000,
                                                       50000,
                                                       50001,
                                                       -1,
                                                       std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max()};

struct Key {
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers;
};
const std::array<Key, 22> Keys{{
    {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},
    {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ControlModifier},
    {Qt::Key_Left, Qt::ControlModifier},
    {Qt::Key_K, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},
}};

QString SomeText(Choices& choices) {
    QString text;
    const std::size_t length = choices.Pick(12);
    for (std::size_t i = 0; i < length; ++i) {
        text += QString::fromUtf8(Typeable[choices.Pick(Typeable.size())]);
    }
    return text;
}

QLineEdit* BoxOf(SettingsScreen& screen, const SettingsField& field) {
    const char* name = SettingsScreenLayout[ControlsOf(field).Input].Name;
    auto* box = screen.findChild<QLineEdit*>(QString::fromUtf8(name));
    fuzz::Require(box != nullptr, "every text box is on the screen");
    return box;
}

bool Accepted(const QString& text, const SettingsField& field) {
    const std::optional<double> value = StrictNumber(text.toStdString());
    return value && *value >= field.Lowest && *value <= field.Highest;
}

void CheckBoxes(SettingsScreen& screen, const MatchSettings& committed) {
    for (const SettingsField& field : SettingsFieldTable) {
        if (field.Kind != InputKind::TextBox) {
            continue;
        }
        const QString text = BoxOf(screen, field)->text();
        fuzz::Require(Accepted(text, field) ||
                          text == QString::fromStdString(DecimalText(committed.*field.Member)),
                      "a box holds an accepted number or the committed value");
    }
}

void Edit(QLineEdit& box, Choices& choices) {
    switch (choices.Pick(8)) {
    case 0: {
        const QString typed = QString::fromUtf8(Typeable[choices.Pick(Typeable.size())]);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(&box, &press);
        break;
    }
    case 1: {
        const Key& key = Keys[choices.Pick(Keys.size())];
        QTest::keyClick(&box, key.Code, key.Modifiers);
        break;
    }
    case 2:
        QApplication::clipboard()->setText(SomeText(choices));
        break;
    case 3:
        // The program writes a text, as opening the screen and a restore do.
        box.setText(SomeText(choices));
        break;
    case 4: {
        // An input method commits a text, perhaps over part of what the box holds, and may
        // leave a text still being composed.
        QInputMethodEvent event(SomeText(choices), {});
        const int from = static_cast<int>(choices.Pick(8)) - 4;
        const int length = static_cast<int>(choices.Pick(6));
        event.setCommitString(SomeText(choices), from, length);
        QApplication::sendEvent(&box, &event);
        break;
    }
    case 5: {
        QFocusEvent focus(QEvent::FocusIn,
                          choices.Pick(2) == 0 ? Qt::TabFocusReason : Qt::MouseFocusReason);
        QApplication::sendEvent(&box, &focus);
        break;
    }
    case 6: {
        // A selection the player drags, from a place within the text.
        const int start =
            static_cast<int>(choices.Pick(static_cast<std::size_t>(box.text().size()) + 1));
        const int length = static_cast<int>(choices.Pick(16)) - 8;
        box.setSelection(start, length);
        break;
    }
    default:
        QCoreApplication::processEvents();
        break;
    }
}

} // namespace
} // namespace kelvoran

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace kelvoran;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "settings-edits";
    static char* argv[] = {name, nullptr};
    // It lives as long as the process: Qt's own globals are gone by the time a static
    // application would be destroyed.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvoran;
    Choices choices(data, size);

    // The record the screen opens on, as the last start game or a saved game left it.
    ProgramState state;
    state.SettingsReady = true;
    for (const SettingsField& field : SettingsFieldTable) {
        const std::size_t pick = choices.Pick(CommittedValues.size() + 1);
        state.Match.Settings.*field.Member =
            pick < CommittedValues.size() ? CommittedValues[pick] : choices.Int32();
    }
    const MatchSettings committed = state.Match.Settings;

    SettingsScreen screen(state);
    CheckBoxes(screen, committed);
    std::array<QLineEdit*, 5> boxes{};
    std::size_t count = 0;
    for (const SettingsField& field : SettingsFieldTable) {
        if (field.Kind == InputKind::TextBox) {
            boxes[count++] = BoxOf(screen, field);
        }
    }

    while (!choices.Empty()) {
        Edit(*boxes[choices.Pick(boxes.size())], choices);
        CheckBoxes(screen, committed);
        fuzz::Require(state.Match.Settings == committed, "an edit commits nothing");
    }

    // Start game commits every box as the number it starts with.
    screen.findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
    for (const SettingsField& field : SettingsFieldTable) {
        if (field.Kind == InputKind::TextBox) {
            const std::string text = BoxOf(screen, field)->text().toStdString();
            fuzz::Require(state.Match.Settings.*field.Member == RoundToInt32(LeadingNumber(text)),
                          "start game commits the number each box starts with");
        }
    }
    return 0;
}
