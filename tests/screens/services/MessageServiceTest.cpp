// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/services/MessageService.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace kelvoran {
namespace {

// Shows a box through the service and, once it is up, hands it to `look` before pressing OK.
void WithBox(const QString& text, const QString& title,
             const std::function<void(QMessageBox&)>& look) {
    bool looked = false;
    // Queued before ShowMessage, which returns only once the box is closed. The timer fires in the
    // box's own event loop, finds it as the active modal widget, and the click on OK at the end
    // lets ShowMessage return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        looked = true;
        look(*box);
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageService().ShowMessage(nullptr, text, title);
    EXPECT_TRUE(looked) << "no message box was shown";
}

const char* const Texts[] = {"敵がいなくなりました！", "敵に埋め尽くされました"};

TEST(MessageServiceLayoutTest, TextStandsBetweenEqualMarginsWithTheOkButtonCentredUnderIt) {
    for (const char* text : Texts) {
        SCOPED_TRACE(text);
        WithBox(QString::fromUtf8(text), QStringLiteral("ゲームクリア"), [](QMessageBox& box) {
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const int left = label->x();
            // The end of the text is measured from the font, since the label may be wider than its
            // text. With the text at 30, 140 wide, in a box of 200, it ends at 170 and leaves 30
            // on both sides.
            const int right = left + label->fontMetrics().horizontalAdvance(label->text());
            // One pixel of difference is allowed, as an odd remainder cannot be split evenly.
            EXPECT_LE(std::abs(left - (box.width() - right)), 1)
                << "text from " << left << " to " << right << " of " << box.width();

            const QAbstractButton* ok = box.button(QMessageBox::Ok);
            // The position is mapped to the box because the button's own x and y count from its
            // direct parent, which need not be the box.
            const QRect button(ok->mapTo(&box, QPoint(0, 0)), ok->size());
            // QRect::right() is the last column inside the rectangle, hence the 1 taken from the
            // width. A button from 60, 80 wide, ends at 139; in a box of 200 that leaves 199 - 139
            // = 60, the same as on the left.
            EXPECT_LE(std::abs(button.left() - (box.width() - 1 - button.right())), 1)
                << "OK from " << button.left() << " to " << button.right() << " of " << box.width();
            EXPECT_GT(button.top(), label->geometry().bottom());
        });
    }
}

// A text of two lines, as the file messages have: its lines stay left-aligned.
TEST(MessageServiceLayoutTest, LinesOfATextStayLeftAligned) {
    // The lines differ much in length, so centring them would show. The button must still stand in
    // the middle.
    WithBox(QStringLiteral("「長い名前のファイル.dat」にセーブできませんでした。\n短い行"),
            QStringLiteral("ケルヴォラン"), [](QMessageBox& box) {
                const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                ASSERT_NE(label, nullptr);
                EXPECT_TRUE(label->alignment().testFlag(Qt::AlignLeft));
                const QAbstractButton* ok = box.button(QMessageBox::Ok);
                const int centre = ok->mapTo(&box, ok->rect().center()).x();
                EXPECT_LE(std::abs(centre - box.rect().center().x()), 1);
            });
}

// A style that puts its icons on the buttons of dialogs, as some desktops' do.
class IconsOnButtons : public QProxyStyle {
public:
    // A fixed base style keeps the test independent of the desktop it runs on. The proxy takes
    // ownership of the style it is given.
    IconsOnButtons() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // Only this hint is changed; every other question goes on to the base style.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

class MessageServiceStyleTest : public testing::Test {
protected:
    void SetUp() override {
        // The name is kept and not the style itself, because setStyle deletes the style it
        // replaces. TearDown makes a new one from the name, so later tests do not run with the
        // icons.
        styleName_ = QApplication::style()->name();
        QApplication::setStyle(new IconsOnButtons);
    }
    void TearDown() override { QApplication::setStyle(styleName_); }

private:
    QString styleName_;
};

TEST_F(MessageServiceStyleTest, OkButtonShowsNoIconWhereTheStyleWouldPutOne) {
    // Without an icon in the style to begin with, a button without one would prove nothing.
    ASSERT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
    WithBox(QString::fromUtf8(Texts[1]), QStringLiteral("ゲームオーバー"), [](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box.button(QMessageBox::Ok)->icon().isNull());
    });
}

// The window the box belongs to goes while the box is open: the box goes with it and the call
// returns, with nothing freed twice.
TEST(MessageServiceTest, ABoxWhoseWindowGoesWhileItIsOpenCloses) {
    // A plain pointer, since the timer deletes the window in the middle of the call.
    auto* window = new QWidget;
    window->show();
    QPointer<QMessageBox> shown;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(shown.isNull());
        delete window;
    });
    QtMessageService().ShowMessage(window, QStringLiteral("敵がいなくなりました！"),
                                   QStringLiteral("ゲームクリア"));
    EXPECT_TRUE(shown.isNull());
    // No modal box may be left behind, as it would block the input of the tests that follow.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A text asked for: given exactly as typed, spaces and all, with OK; none after a cancel or
// when its window goes while it is open.
TEST(MessageServiceTest, ATextAskedForIsGivenAsTypedOrNoneAfterACancel) {
    // An empty text confirmed with OK is an answer and differs from no answer at all, which is why
    // the result is an optional. The last case types a text and then cancels, so what was typed
    // must not come through.
    const struct {
        const char* Typed;
        bool Accepted;
        std::optional<QString> Given;
    } cases[] = {
        {" 007bf6ha55 ", true, QStringLiteral(" 007bf6ha55 ")},
        {"", true, QStringLiteral("")},
        {"007BF6HA55", false, std::nullopt},
    };
    for (const auto& c : cases) {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            looked = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("ケルヴォラン"));
            EXPECT_EQ(box->labelText(), QStringLiteral("挑戦のコード:"));
            // The keys go one by one into the line edit inside the box, as from the keyboard. The
            // result can equal the typed text only if that edit starts out empty.
            QTest::keyClicks(box->findChild<QLineEdit*>(), QString::fromUtf8(c.Typed));
            if (c.Accepted) {
                box->accept();
            } else {
                box->reject();
            }
        });
        const std::optional<QString> given = QtMessageService().AskText(
            nullptr, QStringLiteral("挑戦のコード:"), QStringLiteral("ケルヴォラン"));
        EXPECT_TRUE(looked);
        EXPECT_EQ(given, c.Given) << c.Typed;
    }
    auto* window = new QWidget;
    window->show();
    // The window goes while the question is open; that must count as no answer and not as an empty
    // text.
    QTimer::singleShot(0, [&] { delete window; });
    EXPECT_EQ(QtMessageService().AskText(window, QStringLiteral("?"), QStringLiteral("?")),
              std::nullopt);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace kelvoran
