// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/monkey/Monkey.h"

#include "core/settings/Numbers.h"
#include "screens/game/BoardCursor.h"
#include "screens/settings/SettingsScreen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

// What the monkey does: one random thing a player could do to the screen in view.

namespace kelvoran::monkey {

// Does one random thing to the screen in view; gives how long to wait before the next.
int Monkey::Act() {
    Screens& screens = program_->screens;
    // The game screen is asked first, so it gets the event if both screens are in view. Activating
    // the window matters because the key steps look up QApplication::focusWidget(), which is null
    // unless a window of the program is active.
    if (screens.Game() != nullptr && screens.Game()->isVisible()) {
        screens.Game()->activateWindow();
        return OnGame(*screens.Game());
    }
    if (screens.Settings() != nullptr && screens.Settings()->isVisible()) {
        screens.Settings()->activateWindow();
        return OnSettings(*screens.Settings());
    }
    // The failure is only noted here. The script still ticks once more, and Next finds it after
    // Check and leaves the event loop with code 1, which makes Run give it back.
    Fail("no screen is in view");
    return 0;
}

// One draw out of 1000 picks the kind of event, each bound being the sum of the shares before it:
// 300 board presses, 400 button clicks, 6 access keys, 124 moves of the speed bar, 100 bursts of
// ticks, 10 waits, 58 keys and 2 closes. The number returned is the milliseconds Next waits before
// it checks the outcome.
int Monkey::OnGame(GameScreen& game) {
    const std::size_t roll = Pick(1000);
    if (roll < 300) {
        PressBoard(game);
        return 0;
    }
    if (roll < 700) {
        struct Button {
            const char* Name;
            std::size_t Weight;
        };
        static const Button buttons[] = {{"cmdOkuri", 120}, {"cmdStart", 70}, {"cmdRetry", 40},
                                         {"cmdSave", 70},   {"cmdLoad", 80},  {"cmdBack", 15},
                                         {"cmdEnd", 5}};
        // The draw must equal the sum of the weights, 400 now, so change both together. Each
        // weight passed over is subtracted: a draw of 200 leaves 80 after cmdOkuri and 10 after
        // cmdStart, which is below 40 and clicks cmdRetry.
        std::size_t weight = Pick(400);
        for (const Button& button : buttons) {
            if (weight < button.Weight) {
                ClickGameButton(game, button.Name);
                return 0;
            }
            weight -= button.Weight;
        }
        return 0;
    }
    if (roll < 706) {
        return AccessKeyOnGame(game);
    }
    if (roll < 830) {
        MoveSpeedBar(*game.findChild<QScrollBar*>(QStringLiteral("hsbHayasa")));
        return 0;
    }
    if (roll < 930) {
        Ticks(*game.findChild<QTimer*>(QStringLiteral("tmrSokudo")));
        return 0;
    }
    if (roll < 940) {
        last_ = "time passes";
        // Nothing is sent: for 0 to 59 ms the event loop just runs, and the match's own timer can
        // tick in it if it is active.
        return static_cast<int>(Pick(60));
    }
    if (roll < 998) {
        KeyOnGame(game);
        return 0;
    }
    last_ = "the game screen's close box";
    // No button is clicked by a close, so Clicked cannot note it. Without the flag Run would
    // report that the program ended without a quit or a close.
    endSent_ = true;
    game.close();
    return 0;
}

// A key to whatever has the focus; on the board, Space and Enter press the place under its
// cursor once the cursor is out.
void Monkey::KeyOnGame(GameScreen& game) {
    last_ = "a key on the game screen";
    static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
                                   Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down};
    const Qt::Key key = keys[Pick(std::size(keys))];
    QWidget* focused = QApplication::focusWidget();
    const BoardCursor& cursor = game.Cursor();
    if (focused == &game.BoardPicture() && cursor.Shown() &&
        (key == Qt::Key_Space || key == Qt::Key_Return)) {
        // Noted before the key is sent, because keyClick delivers it at once and the board may
        // have changed when it returns. Other keys, or a hidden cursor, leave the press
        // unrecorded.
        last_ = "a key pressing the board under its cursor";
        before_.PressedPicture = true;
        before_.Pressed = cursor.At();
    }
    // With no focus widget the key goes to the screen itself, so the event is never lost.
    QTest::keyClick(focused != nullptr ? focused : &game, key);
}

// The timer's ticks, as they come while the match runs, without waiting for them.
void Monkey::Ticks(QTimer& timer) {
    last_ = "the timer ticks";
    // One to five ticks, with the timer asked again before each, so a tick that stops the match
    // ends the burst and a stopped timer gets none.
    for (std::size_t i = 1 + Pick(5); i > 0 && timer.isActive(); --i) {
        // QTimer's timeout is a private signal that other classes cannot emit, so it is invoked by
        // name.
        QMetaObject::invokeMethod(&timer, "timeout");
    }
}

// Works out which place the press should fall on and notes it in before_ before sending anything,
// as sendEvent returns only after the board has handled the press.
void Monkey::PressBoard(GameScreen& game) {
    auto* board = game.findChild<PictureBox*>(QStringLiteral("picOmote"));
    // Anywhere on the picture, its frame included, to a tenth of a pixel.
    const QPointF local(static_cast<double>(Pick(5030)) / 10.0,
                        static_cast<double>(Pick(5030)) / 10.0);
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                      Qt::ControlModifier, Qt::AltModifier};
    const Qt::MouseButton button = buttons[Pick(std::size(buttons))];
    const Qt::KeyboardModifiers held = modifiers[Pick(std::size(modifiers))];
    last_ =
        "a press on the board at " + std::to_string(local.x()) + "," + std::to_string(local.y());
    // The drawing area lies inside a one-pixel frame.
    const QPointF area = local - QPointF(1, 1);
    // With the frame taken off, the draw runs from -1.0 to 501.9, so some presses miss the drawing
    // area. Its far edges are excluded: 499.9 is inside, 500 is not.
    before_.PressedPicture = area.x() >= 0 && area.y() >= 0 && area.x() < 500 && area.y() < 500;
    if (before_.PressedPicture) {
        // The pixel is rounded first and then divided into places ten pixels wide: 254.3 becomes
        // 254 and column 25, while 9.7 becomes 10 and column 1.
        const std::int32_t column = *RoundToInt32(area.x()) / 10;
        const std::int32_t row = *RoundToInt32(area.y()) / 10;
        // Rounding can carry a press off the last place: 499.9 becomes 500 and column 50. Such a
        // press is within the picture but on no place, so Pressed stays empty.
        if (column < 50 && row < 50) {
            before_.Pressed = Place{column, row};
        }
    }
    // Built by hand because QTest::mouseClick takes whole pixels and would lose the tenths. The
    // second button argument is what is held after the event: the button itself for the press,
    // none for the release.
    QMouseEvent press(QEvent::MouseButtonPress, local, board->mapToGlobal(local), button, button,
                      held);
    QApplication::sendEvent(board, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, board->mapToGlobal(local), button,
                        Qt::NoButton, held);
    QApplication::sendEvent(board, &release);
}

void Monkey::ClickGameButton(GameScreen& game, const char* name) {
    last_ = std::string("a click on ") + name;
    const std::string button = name;
    // The answer has to be waiting before the click, since the dialog is asked while the click is
    // being handled.
    if (button == "cmdSave" || button == "cmdLoad") {
        Prepare(button == "cmdSave");
    }
    QTest::mouseClick(game.findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton);
}

// Alt and a letter: the button shows itself pressed for a moment, then clicks.
int Monkey::AccessKeyOnGame(GameScreen& game) {
    static const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_I, "cmdStart"}, {Qt::Key_K, "cmdOkuri"}, {Qt::Key_R, "cmdRetry"},
        {Qt::Key_S, "cmdSave"},  {Qt::Key_L, "cmdLoad"},  {Qt::Key_B, "cmdBack"},
        {Qt::Key_E, "cmdEnd"},   {Qt::Key_Q, ""}};
    // A copy, not a reference, as the key may be replaced below and the table is shared by later
    // calls.
    auto [key, button] = keys[Pick(std::size(keys))];
    std::string name = button;
    // Not while the match runs: the ticks before the click would make the match saved or
    // left alone a different one from the match before the key.
    if ((name == "cmdSave" || name == "cmdLoad") && game.CurrentMatch().Running()) {
        // The event still sends a key, but with the name empty no answer is prepared and no button
        // is named in last_.
        key = Qt::Key_Q;
        name.clear();
    }
    last_ = "Alt with the key of " + (name.empty() ? std::string("no button") : name);
    if (name == "cmdSave" || name == "cmdLoad") {
        Prepare(name == "cmdSave");
    }
    QTest::keyClick(&game, key, Qt::AltModifier);
    // The wait has to outlast the moment the button stays pressed. A next step that came sooner
    // would check before the click, and Take would clear the prepared answer.
    return 150;
}

// The answer the file dialog will give if it is asked. A save goes to one of the three
// games, to a folder, or nowhere; the files that are no saved games stay as they are.
void Monkey::Prepare(bool saving) {
    // Missing is left out too: a save there would create missing.dat, and later loads would find a
    // file.
    static const Answer saves[] = {Answer::Cancel, Answer::GameA, Answer::GameB, Answer::GameC,
                                   Answer::Folder};
    // The cast relies on the Answer values running from 0 without gaps and on AnswerCount matching
    // them.
    const Answer answer =
        saving ? saves[Pick(std::size(saves))] : static_cast<Answer>(Pick(AnswerCount));
    // The check reads the answer and the dialog gets its path, so both must come from the same
    // draw.
    before_.Answered = answer;
    program_->files.Answers.push_back(QString::fromStdString(PathOf(answer)));
}

// The constructor writes other.dat and cut.dat under these same names. It does not write the three
// games, so a load can name one that no save has made yet. Games saved in one run of the program
// can be loaded in a later one.
std::string Monkey::PathOf(Answer answer) const {
    switch (answer) {
    case Answer::Cancel:
        return {};
    case Answer::GameA:
        return (folder_ / "a.dat").string();
    case Answer::GameB:
        return (folder_ / "b.dat").string();
    case Answer::GameC:
        return (folder_ / "c.dat").string();
    case Answer::Missing:
        return (folder_ / "missing.dat").string();
    case Answer::Folder:
        return folder_.string();
    case Answer::OtherTitle:
        return (folder_ / "other.dat").string();
    case Answer::CutShort:
        return (folder_ / "cut.dat").string();
    }
    return {};
}

void Monkey::MoveSpeedBar(QScrollBar& bar) {
    last_ = "the speed bar";
    switch (Pick(4)) {
    case 0:
        // QScrollBar clamps a value outside its range, so a draw beyond the maximum moves the bar
        // to its end.
        bar.setValue(static_cast<int>(Pick(1200)));
        break;
    case 1: {
        static const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        bar.triggerAction(actions[Pick(std::size(actions))]);
        break;
    }
    case 2: {
        static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        QTest::keyClick(&bar, keys[Pick(std::size(keys))]);
        break;
    }
    default:
        // Anywhere along the bar at half its height. The width must not be zero, since Pick takes
        // a remainder by it.
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(Pick(static_cast<std::size_t>(bar.width()))),
                                 bar.height() / 2));
        break;
    }
}

// Shares out of 1000, as on the game screen: 700 typing, 100 list keys, 50 Tab, Enter or Esc, 100
// starts, 15 Alt with S, 15 waits, 8 quits, 6 Alt with E and 6 closes.
int Monkey::OnSettings(SettingsScreen& screen) {
    const std::size_t roll = Pick(1000);
    if (roll < 700) {
        TypeIntoABox(screen);
        return 0;
    }
    if (roll < 800) {
        last_ = "a key on a list";
        static const char* lists[] = {"cboShokired", "cboRyoured"};
        static const Qt::Key keys[] = {Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Home,
                                       Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
        // The counts are written out here, so they must follow the two arrays when an entry is
        // added or removed.
        QTest::keyClick(screen.findChild<QComboBox*>(lists[Pick(2)]), keys[Pick(6)]);
        return 0;
    }
    if (roll < 850) {
        last_ = "Tab, Enter or Esc";
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
                                       Qt::Key_Escape};
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &screen, keys[Pick(4)]);
        return 0;
    }
    if (roll < 950) {
        last_ = "start game";
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("cmdStart")),
                          Qt::LeftButton);
        return 0;
    }
    if (roll < 965) {
        last_ = "Alt with S";
        QTest::keyClick(&screen, Qt::Key_S, Qt::AltModifier);
        return 150;
    }
    if (roll < 980) {
        last_ = "time passes";
        return static_cast<int>(Pick(30));
    }
    if (roll < 988) {
        last_ = "quit on the settings screen";
        // The flag for the end is not set here: the click reaches Clicked through Listen, which
        // sets it only if the button really clicked.
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("cmdEnd")), Qt::LeftButton);
        return 0;
    }
    if (roll < 994) {
        last_ = "Alt with E";
        QTest::keyClick(&screen, Qt::Key_E, Qt::AltModifier);
        return 150;
    }
    last_ = "the settings screen's close box";
    endSent_ = true;
    screen.close();
    return 0;
}

void Monkey::TypeIntoABox(SettingsScreen& screen) {
    static const char* boxes[] = {"txtSeigen", "txtShokibrue", "txtJikanbrue", "txtRyoubrue",
                                  "txtJikanred"};
    static const char* typeable[] = {"0", "1",  "2",  "5",  "9",  ".", "e",  "-", "+",
                                     " ", "０", "５", "－", "．", "a", "　", "x"};
    QLineEdit* box = screen.findChild<QLineEdit*>(boxes[Pick(std::size(boxes))]);
    last_ = "typing into " + box->objectName().toStdString();
    // Two draws in five type a character; editing keys, filling the clipboard and a mouse click
    // have one each.
    switch (Pick(5)) {
    case 0:
    case 1: {
        // The key code is 0 because a line edit inserts the event's text, which lets full-width
        // digits and signs be typed like any others.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier,
                        QString::fromUtf8(typeable[Pick(std::size(typeable))]));
        QApplication::sendEvent(box, &press);
        break;
    }
    case 2: {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Home, Qt::ShiftModifier},
            {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier}};
        const auto& [key, held] = keys[Pick(std::size(keys))];
        QTest::keyClick(box, key, held);
        break;
    }
    case 3: {
        QString text;
        // Zero to five characters go to the clipboard only. They reach a box when a later event
        // sends Ctrl+V, unless Ctrl+X has replaced them.
        for (std::size_t i = Pick(6); i > 0; --i) {
            text += QString::fromUtf8(typeable[Pick(std::size(typeable))]);
        }
        QApplication::clipboard()->setText(text);
        break;
    }
    default:
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(Pick(100)), 10));
        break;
    }
}

} // namespace kelvoran::monkey
