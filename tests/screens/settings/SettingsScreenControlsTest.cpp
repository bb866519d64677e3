// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settings/SettingsScreen.h"

#include "screens/settings/SettingsScreenLayout.h"
#include "screens/widgets/QtPixels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// The settings screen's controls as the player works them, over the defaults.
class SettingsScreenControlsTest : public testing::Test {
protected:
    // The tests work through the keyboard focus, and only an active window has a focus widget, so
    // the screen must be exposed and then active before anything is pressed. If either wait fails,
    // the body of the test does not run.
    void SetUp() override {
        screen = std::make_unique<SettingsScreen>(state);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }

    template <typename T>
    T* Find(const char* name) const {
        T* widget = screen->findChild<T*>(QString::fromUtf8(name));
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT; after
        // a failure the result is null.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Walks the focus forward as a player would, with no step at all if it is already there. Tab
    // goes round from the last control to the first, so a control that comes before the present
    // one is reached too. Ten steps are enough to go round the nine controls named in these tests,
    // and the limit stops a walk that never arrives.
    void TabTo(const char* name) {
        QWidget* target = Find<QWidget>(name);
        for (int i = 0; i < 10 && QApplication::focusWidget() != target; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), target) << name;
    }

    // Goes to whatever has the focus, so a test calls TabTo first to choose the control.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // One notch of the wheel over a control, towards the player: the next entry down.
    static void WheelDown(QWidget& widget) {
        const QPointF local(widget.width() / 2.0, widget.height() / 2.0);
        // The event is sent straight to the control, so neither the real pointer nor the focus
        // plays a part in where it lands. An angle of 120 is one notch of a common wheel, and the
        // minus sign turns it towards the player.
        QWheelEvent wheel(local, widget.mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &wheel);
    }

    // Declared before the screen that is built on it, and so destroyed after it.
    ProgramState state;
    std::unique_ptr<SettingsScreen> screen;
};

const char* const Boxes[] = {"txtSeigen", "txtShokibrue", "txtJikanbrue", "txtRyoubrue",
                             "txtJikanred"};
const char* const Lists[] = {"cboShokired", "cboRyoured"};

TEST_F(SettingsScreenControlsTest, EnterPressesTheFocusedButton) {
    QSignalSpy start(screen.get(), &SettingsScreen::StartGameRequested);
    QSignalSpy quit(screen.get(), &SettingsScreen::QuitRequested);
    TabTo("cmdStart");
    Key(Qt::Key_Return);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(quit.count(), 0);
    TabTo("cmdEnd");
    // The Enter key of the number pad has its own key code and must press a button just as Return
    // does. The count for the start button stays at 1, which shows that only the focused button
    // was pressed.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(SettingsScreenControlsTest, EnterOrEscInABoxOrAListOrEscOnAButtonPressesNothing) {
    QSignalSpy start(screen.get(), &SettingsScreen::StartGameRequested);
    QSignalSpy quit(screen.get(), &SettingsScreen::QuitRequested);
    std::vector<const char*> controls(std::begin(Boxes), std::end(Boxes));
    controls.insert(controls.end(), std::begin(Lists), std::end(Lists));
    for (const char* name : controls) {
        TabTo(name);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            Key(key);
        }
        // The keys must not move the focus to another control either.
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(name));
    }
    // Only Esc is tried on the buttons, because Enter there does press them.
    for (const char* name : {"cmdStart", "cmdEnd"}) {
        TabTo(name);
        Key(Qt::Key_Escape);
    }
    QTest::qWait(150); // an access key's press would show by now
    EXPECT_EQ(start.count(), 0);
    EXPECT_EQ(quit.count(), 0);
    EXPECT_EQ(state.Match.Settings, DefaultSettings);
}

// The first half turns the wheel over each list while a text box has the focus: neither the choice
// nor the focus may move. The second half gives the list the focus first, and the same notch then
// moves it one entry on. That needs a default choice that is not the last entry.
TEST_F(SettingsScreenControlsTest, WheelChangesAListOnlyWhileItHasTheFocus) {
    ASSERT_EQ(QApplication::focusWidget(), Find<QWidget>("txtSeigen"));
    for (const char* name : Lists) {
        auto* list = Find<QComboBox>(name);
        const int before = list->currentIndex();
        WheelDown(*list);
        EXPECT_EQ(list->currentIndex(), before) << name;
    }
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("txtSeigen"));

    for (const char* name : Lists) {
        TabTo(name);
        auto* list = Find<QComboBox>(name);
        const int before = list->currentIndex();
        WheelDown(*list);
        EXPECT_EQ(list->currentIndex(), before + 1) << name;
    }
}

// A text with its line breaks written out, for the message of a failing case.
std::string Visible(const char* text) {
    std::string visible;
    for (const char* c = text; *c != '\0'; ++c) {
        visible += *c == '\n' ? "\\n" : *c == '\r' ? "\\r" : std::string(1, *c);
    }
    return visible;
}

// A box takes pasted text up to its first line break, in the place of its selection or at
// its caret; the change check then sees only that. Over the whole text of any box:
struct PasteCase {
    const char* Pasted;
    const char* Left; // nullptr: the committed value comes back, as for any text but a number
};

TEST_F(SettingsScreenControlsTest, PasteOverABoxTakesTheTextUpToItsFirstLineBreak) {
    // Whatever stands before the first \r or \n is kept, spaces included, so " 12 \r\n" leaves "
    // 12 ". "\n12" leaves an empty box and "ab\n12" leaves "ab"; neither is a number, so the
    // committed value returns.
    const PasteCase cases[] = {
        {"12\n", "12"},     {"12\r\n", "12"},  {"12\r", "12"},      {"12\n34\n", "12"},
        {"12\r\n34", "12"}, {"12\r34", "12"},  {"12\n\r\n", "12"},  {" 12 \r\n", " 12 "},
        {"\n12", nullptr},  {"\r\n", nullptr}, {"ab\n12", nullptr},
    };
    for (const char* name : Boxes) {
        TabTo(name);
        QLineEdit* box = Find<QLineEdit>(name);
        const QString committed = box->text();
        for (const PasteCase& c : cases) {
            SCOPED_TRACE(std::string(name) + " pasting " + Visible(c.Pasted));
            // With everything selected the paste replaces the whole text, and the result does not
            // depend on the box's value.
            box->selectAll();
            QApplication::clipboard()->setText(QString::fromUtf8(c.Pasted));
            Key(Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text(), c.Left != nullptr ? QString::fromUtf8(c.Left) : committed);
            // Puts the box back, so that each case starts from the same text.
            box->setText(committed);
        }
    }
    EXPECT_EQ(state.Match.Settings, DefaultSettings);
}

// At the caret, the box's own text after it stays.
struct PasteAtCase {
    const char* Box;
    // Counted in characters from the start of the box, before the paste.
    int Caret;
    const char* Pasted;
    const char* Left;
};

TEST_F(SettingsScreenControlsTest, PasteAtTheCaretKeepsTheRestOfTheBox) {
    // The results follow from the default texts: "1000" with "5" put in after its first digit
    // gives "15000", and "100" with "00" after its first gives "10000". A paste that starts with a
    // line break puts in nothing, so "30" stays "30".
    const PasteAtCase cases[] = {
        {"txtSeigen", 1, "5\r\n6", "15000"}, {"txtSeigen", 0, "4\n", "41000"},
        {"txtJikanred", 3, "5\r9", "2005"},  {"txtShokibrue", 1, "\r\n7", "30"},
        {"txtRyoubrue", 1, "0\n0", "50"},    {"txtJikanbrue", 1, "00\n", "10000"},
    };
    for (const PasteAtCase& c : cases) {
        SCOPED_TRACE(std::string(c.Box) + " pasting " + Visible(c.Pasted));
        TabTo(c.Box);
        QLineEdit* box = Find<QLineEdit>(c.Box);
        const QString before = box->text();
        box->setCursorPosition(c.Caret);
        QApplication::clipboard()->setText(QString::fromUtf8(c.Pasted));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.Left));
        // The caret must end behind what was put in. strcspn counts the characters before the
        // first break: 2 for "00\n", so a caret at 1 moves to 3. It counts bytes, which is the
        // same here because the pasted texts are plain ASCII.
        EXPECT_EQ(box->cursorPosition(),
                  c.Caret + static_cast<int>(std::strcspn(c.Pasted, "\r\n")));
        box->setText(before);
    }
}

int Count(const QImage& image, QRect area, const std::function<bool(QRgb)>& wanted) {
    int count = 0;
    // Cut to the image, so that no pixel outside it is read; an area wholly outside counts as 0.
    // The loops include bottom() and right(), which are the last row and column of a QRect.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += wanted(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

QRgb FieldOf(const char* name) {
    const auto* control =
        std::find_if(SettingsScreenLayout.begin(), SettingsScreenLayout.end(),
                     [name](const ControlSpec& row) { return std::string_view(row.Name) == name; });
    EXPECT_NE(control, SettingsScreenLayout.end());
    EXPECT_TRUE(control->Background.has_value());
    // rgb() gives full opacity, as do the pixels of the Format_RGB32 images, so the two can be
    // compared as whole values.
    return ToQColor(*control->Background).rgb();
}

bool Black(QRgb pixel) {
    // The mask drops the alpha byte; an opaque black pixel is 0xFF000000 and would not equal 0
    // without it.
    return (pixel & 0xFFFFFFU) == 0U;
}

// A pixel of black text drawn smoothly onto a ground: each channel the ground's, scaled down
// by one and the same share.
bool InkOn(QRgb ground, QRgb pixel) {
    // The green channel gives the share, and red and blue must follow it to within 6 steps, which
    // leaves room for rounding. On a ground of (200, 160, 120) the pixel (100, 80, 60) has a share
    // of 0.5 and passes; (100, 80, 100) fails, its blue being 40 away from 60.
    const double share = qGreen(ground) > 0 ? qGreen(pixel) / double(qGreen(ground)) : 0.0;
    const auto near = [share](int channel, int groundChannel) {
        return std::abs(channel - share * groundChannel) <= 6.0;
    };
    return share <= 1.0 && near(qRed(pixel), qRed(ground)) && near(qBlue(pixel), qBlue(ground));
}

TEST_F(SettingsScreenControlsTest, ListFacesShowTheFieldColourFlatWithBlackText) {
    for (const char* name : Lists) {
        SCOPED_TRACE(name);
        auto* list = Find<QComboBox>(name);
        const QRgb field = FieldOf(name);
        const QImage face = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Where the choice stands: the field colour, but for the text.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        option.frame = true;
        // The style itself says where the chosen entry stands, which leaves the frame and the
        // arrow out of the count.
        const QRect area = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, list);
        ASSERT_GT(area.width() * area.height(), 0);
        const int flat = Count(face, area, [field](QRgb pixel) { return pixel == field; });
        // The text may cover less than a third of the area: of 100 by 20 pixels, at least 1334
        // must be exactly the field colour.
        EXPECT_GT(flat, area.width() * area.height() * 2 / 3);
        EXPECT_GT(Count(face, area, Black), 0);
        // The rest is the text: black, smoothed into the field and nothing else.
        EXPECT_EQ(Count(face, area, [field](QRgb pixel) { return InkOn(field, pixel); }),
                  area.width() * area.height());
    }
}

TEST_F(SettingsScreenControlsTest, OpenListShowsTheFieldColourWithBlackText) {
    for (const char* name : Lists) {
        SCOPED_TRACE(name);
        auto* list = Find<QComboBox>(name);
        const QRgb field = FieldOf(name);
        list->showPopup();
        // The open list is a window of its own, so it is waited for and grabbed apart from the
        // screen.
        QWidget* popup = list->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const QImage open = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The picture is already taken, so the list can close before the counting and is not in
        // the way of the next one.
        list->hidePopup();
        const int pixels = open.width() * open.height();
        // The whole popup is counted here, its frame and any marked entry included, so more than
        // half in the field colour is enough.
        EXPECT_GT(Count(open, open.rect(), [field](QRgb pixel) { return pixel == field; }),
                  pixels / 2);
        EXPECT_GT(Count(open, open.rect(), Black), 0);
    }
}

} // namespace
} // namespace kelvoran
