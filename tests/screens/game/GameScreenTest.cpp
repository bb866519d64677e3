// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "screens/ScreenFixture.h"
#include "screens/game/GameScreenLayout.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <optional>

namespace kelvoran {
namespace {

using GameScreenTest = GameScreenFixture;

TEST_F(GameScreenTest, IsTheGamesWindowWithItsTitleAndIcon) {
    Open();
    EXPECT_EQ(screen->objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(screen->isWindow());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("ケルヴォラン"));
    const QImage icon = screen->windowIcon().pixmap(32, 32).toImage();
    // Reading a pixel outside an image is invalid in Qt, so the test stops here if the icon comes
    // back in another size.
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(96, 0, 0));
    EXPECT_EQ(icon.pixelColor(15, 16), QColor(255, 255, 160));
}

TEST_F(GameScreenTest, ClientAreaIsFixedAt719By518) {
    Open();
    EXPECT_EQ(screen->size(), QSize(719, 518));
    // Equal minimum and maximum are what keep the window from being resized; the size alone would
    // only tell how it opened.
    EXPECT_EQ(screen->minimumSize(), QSize(719, 518));
    EXPECT_EQ(screen->maximumSize(), QSize(719, 518));
}

TEST_F(GameScreenTest, TitleBarHasTheCloseBoxOnly) {
    Open();
    const Qt::WindowFlags flags = screen->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(GameScreenTest, BackgroundIsGrey) {
    Open();
    EXPECT_TRUE(screen->autoFillBackground());
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(128, 128, 128));
}

TEST_F(GameScreenTest, OpensCentredOnTheScreen) {
    Open();
    const QRect available = screen->screen()->availableGeometry();
    const QPoint offset = screen->frameGeometry().center() - available.center();
    // The Manhattan length adds both axes, so one pixel of rounding is allowed in total and not on
    // each axis: an offset of (1, 0) passes, (1, 1) fails.
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << ", " << offset.y();
}

// The game screen as it was designed: every control, its place, its caption and its look.
struct Expected {
    // The object name, by which the test finds the control in the built window.
    const char* name;
    QRect rect;
    const char* caption; // nullptr for controls without text
    // Empty in this field or the next means the control keeps the application palette's colour.
    std::optional<QColor> text;
    std::optional<QColor> background;
    // Font size in pixels, read only when there is a caption; rows without one hold 0.
    int pixels;
    // True for a label that takes its size from its text. Only the top left corner of rect is then
    // checked, and the width and height in the row are not read.
    bool fitsText;
};

// Design copies these colours, so they must stay above it: the constants of one file are
// initialised from top to bottom.
const QColor Black(0, 0, 0);
const QColor Grey(128, 128, 128);
const QColor LightGrey(192, 192, 192);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const std::optional<QColor> Own;

// The order of the rows does not matter, as each is looked up by name. The four small pictures lie
// inside the area of picOmote, which spans x 208 to 709 and y 8 to 509, so their stacking and
// visibility matter and are tested further down.
const Expected Design[] = {
    {"cmdRetry", {24, 16, 161, 25}, "リトライ(&R)", Own, Own, 16, false},
    {"cmdBack", {24, 56, 161, 25}, "メニューに戻る(&B)", Own, Own, 16, false},
    {"cmdEnd", {24, 96, 161, 25}, "終了する(&E)", Own, Own, 16, false},
    {"cmdLoad", {24, 136, 161, 25}, "ロード(&L)", Own, Own, 16, false},
    {"cmdSave", {24, 176, 161, 25}, "セーブ(&S)", Own, Own, 16, false},
    {"cmdStart", {24, 216, 161, 25}, "開始/一時停止(&I)", Own, Own, 16, false},
    {"cmdOkuri", {24, 256, 161, 25}, "コマ送り(&K)", Own, Own, 16, false},
    {"Label4", {8, 296, 63, 13}, "速さ：（速）", Black, Grey, 13, true},
    {"hsbHayasa", {72, 296, 97, 17}, nullptr, Own, Own, 0, false},
    {"Label9", {170, 296, 30, 13}, "（遅）", Black, Grey, 13, true},
    {"Label2", {41, 328, 43, 16}, "時間：", Black, Grey, 16, true},
    {"lblJikan", {88, 328, 49, 17}, "0", Black, LightGrey, 13, false},
    {"lblSeigen", {144, 328, 57, 17}, "/ 50000", Own, Grey, 13, false},
    {"Label5", {24, 360, 60, 16}, "青の数：", Blue, Grey, 16, true},
    {"lblSeibutubrue", {88, 360, 49, 17}, "0", Black, LightGrey, 13, false},
    {"Label3", {9, 392, 75, 13}, "手持ちセル：", Blue, Grey, 13, true},
    {"lblShokibrue", {88, 392, 49, 17}, "0", Black, LightGrey, 13, false},
    {"lblRyoubrue", {144, 392, 49, 17}, "（100）", Own, Grey, 13, false},
    {"lblJikanbrue3", {20, 416, 40, 13}, "手持ち", Blue, Grey, 13, true},
    {"lblJikanbrue4", {20, 432, 64, 13}, "増加時間：", Blue, Grey, 13, true},
    {"lblJikanbrue", {88, 424, 49, 17}, "0", Black, LightGrey, 13, false},
    {"lblJikanbrue2", {144, 424, 57, 17}, "/ 50000", Own, Grey, 13, false},
    {"Label1", {24, 456, 60, 16}, "赤の数：", Red, Grey, 16, true},
    {"lblSeibutured", {88, 456, 49, 17}, "0", Black, LightGrey, 13, false},
    {"lblRyoured", {144, 456, 49, 17}, "（LV 1）", Own, Grey, 13, false},
    {"lblJikanred3", {6, 488, 78, 13}, "赤増加時間：", Red, Grey, 13, true},
    {"lblJikanred", {88, 488, 49, 17}, "0", Black, LightGrey, 13, false},
    {"lblJikanred2", {144, 488, 57, 17}, "/ 50000", Own, Grey, 13, false},
    {"picOmote", {208, 8, 502, 502}, nullptr, Own, Black, 0, false},
    {"picUra", {216, 16, 33, 33}, nullptr, Own, Black, 0, false},
    {"picBrue", {256, 16, 33, 33}, nullptr, Own, Black, 0, false},
    {"picRed", {296, 16, 33, 33}, nullptr, Own, Black, 0, false},
    {"picGreen", {336, 16, 33, 33}, nullptr, Own, Black, 0, false},
};

// A control that is neither a label nor a button gives an empty string, so a captioned row of
// another type fails on its caption.
QString TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        return button->text();
    }
    return {};
}

TEST(GameScreenLayoutTest, TableBuildsEveryControlAsDesigned) {
    // With equal counts and every row found by its own name below, the table can hold no control
    // that Design lacks.
    ASSERT_EQ(GameScreenLayout.size(), std::size(Design));
    QWidget window;
    window.resize(719, 518);
    ApplyLayout<GameScreenLayout>(window);
    // Colours the design leaves open depend on the platform's style, so they are compared with the
    // running application's palette and not with constants.
    const QPalette standard = QApplication::palette();

    for (const Expected& e : Design) {
        SCOPED_TRACE(e.name);
        const auto* widget = window.findChild<QWidget*>(QString::fromUtf8(e.name));
        ASSERT_NE(widget, nullptr);
        if (e.fitsText) {
            EXPECT_EQ(widget->pos(), e.rect.topLeft());
            // The width of a text depends on the font that answers on this machine, so the label
            // is held to its own size hint and must be at least as wide as its text.
            EXPECT_EQ(widget->size(), widget->sizeHint());
            const QFontMetrics metrics(widget->font());
            EXPECT_GE(widget->width(), metrics.horizontalAdvance(TextOf(*widget)));
        } else {
            EXPECT_EQ(widget->geometry(), e.rect);
        }
        if (e.caption != nullptr) {
            EXPECT_EQ(TextOf(*widget), QString::fromUtf8(e.caption));
            // pixelSize() is -1 for a font set in points, so this also proves that the size was
            // given in pixels.
            EXPECT_EQ(widget->font().pixelSize(), e.pixels);
            EXPECT_TRUE(widget->font().bold());
        }
        const QPalette palette = widget->palette();
        EXPECT_EQ(palette.color(QPalette::WindowText),
                  e.text.value_or(standard.color(QPalette::WindowText)));
        if (e.background) {
            // A label lets its parent show through unless it fills its own background, so the
            // colour in the palette is not enough.
            EXPECT_TRUE(widget->autoFillBackground());
            EXPECT_EQ(palette.color(QPalette::Window), *e.background);
        } else {
            // The rows without a background are the push buttons and the scroll bar, so the Button
            // colour is the one to check for them.
            EXPECT_EQ(palette.color(QPalette::Button), standard.color(QPalette::Button));
        }
    }
}

TEST(GameScreenLayoutTest, LabelsAreLeftAlignedAndValueLabelsFramed) {
    QWidget window;
    ApplyLayout<GameScreenLayout>(window);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignLeft));
        // The same six labels that have a light grey background in Design. A new value label has
        // to be added in both places.
        const bool value =
            label->objectName() == "lblJikan" || label->objectName() == "lblSeibutubrue" ||
            label->objectName() == "lblShokibrue" || label->objectName() == "lblJikanbrue" ||
            label->objectName() == "lblSeibutured" || label->objectName() == "lblJikanred";
        EXPECT_EQ(label->frameShape(), value ? QFrame::Box : QFrame::NoFrame);
        // A plain box is as wide as its line, while a raised or sunken one counts the line twice,
        // so a width of 1 also tells that the frame is flat.
        EXPECT_EQ(label->frameWidth(), value ? 1 : 0);
    }
}

TEST(GameScreenLayoutTest, FontIsTheJapaneseGothicAtPixelSizes) {
    const QFont font = ScreenFont(16, true);
    ASSERT_GE(font.families().size(), 3);
    // Qt tries the families in the order given, so the order is tested along with the names.
    EXPECT_EQ(font.families()[0], QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(font.families()[1], QStringLiteral("MS PGothic"));
    EXPECT_EQ(font.families()[2], QStringLiteral("IPAPGothic"));
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    // Whatever family answers, it has the game's Japanese glyphs.
    const QFontMetrics metrics(font);
    // Each of these characters is a single UTF-16 unit, which is what lets a loop over QChar test
    // whole characters.
    for (const QChar c : QStringLiteral("時間手持ちセル赤増加")) {
        EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
    }
}

TEST_F(GameScreenTest, ScreenIsBuiltFromTheTableWithTheBoardOnTop) {
    Open();
    for (const ControlSpec& control : GameScreenLayout) {
        const auto* widget = Find<QWidget>(control.Name);
        ASSERT_NE(widget, nullptr);
        // Only the position is compared: some labels are sized by their text, and picUra is no
        // longer the size given in the table once the screen is open.
        EXPECT_EQ(widget->pos(), control.Rect.topLeft()) << control.Name;
    }
    // The tile sources lie under the board and nobody sees them.
    const QList<QObject*> children = screen->children();
    // Sibling widgets stack in the order of children(), the last on top, so a higher index lies
    // nearer to the viewer.
    const auto z = [&](const char* name) { return children.indexOf(Find<QWidget>(name)); };
    EXPECT_GT(z("picOmote"), z("picBrue"));
    EXPECT_GT(z("picOmote"), z("picRed"));
    EXPECT_GT(z("picOmote"), z("picGreen"));
    // Stacking could not conceal this one: at x 216 and 502 pixels wide it reaches x 717, past the
    // board's right edge at 709, so it has to be hidden.
    EXPECT_FALSE(Find<QWidget>("picUra")->isVisible());
}

TEST_F(GameScreenTest, TabVisitsTheBoardThenTheButtonsThenTheSpeedBar) {
    Open();
    screen->activateWindow();
    // Without an active window there is no focus widget, and the key clicks below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("picOmote"));
    const char* order[] = {"cmdRetry", "cmdBack",  "cmdEnd",    "cmdLoad", "cmdSave",
                           "cmdStart", "cmdOkuri", "hsbHayasa", "picOmote"};
    for (const char* next : order) {
        // Each Tab goes to the control that holds the focus now, so one wrong step shifts all
        // later ones. The last entry is the board again, which proves that the order closes into a
        // ring.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(next)) << next;
    }
    // StrongFocus takes the focus by a click as well as by Tab, which the loop above cannot tell.
    EXPECT_EQ(Find<QWidget>("picOmote")->focusPolicy(), Qt::StrongFocus);
}

// The left end of the bar is captioned as fast and the right end as slow, so smaller values stand
// for a quicker game.
TEST_F(GameScreenTest, SpeedBarRunsFrom50To1000StartingAt200) {
    Open();
    const auto* bar = Find<QScrollBar>("hsbHayasa");
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 50);
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->singleStep(), 10);
    EXPECT_EQ(bar->pageStep(), 50);
    EXPECT_EQ(bar->value(), 200);
}

TEST_F(GameScreenTest, BoardPictureHasAFlatOnePixelFrameAroundThe500PixelBoard) {
    Open();
    auto* board = Find<PictureBox>("picOmote");
    EXPECT_EQ(board->size(), QSize(502, 502));
    // One pixel of frame on each side leaves 502 - 2 = 500 for the board, whose first pixel is at
    // (1, 1) in the widget's own coordinates.
    EXPECT_EQ(board->contentsRect(), QRect(1, 1, 500, 500));
    EXPECT_EQ(board->ScaleWidth(), 500);
    EXPECT_EQ(board->ScaleHeight(), 500);
    EXPECT_EQ(Find<PictureBox>("picUra")->size(), QSize(502, 502)); // made as large by the match
}

} // namespace
} // namespace kelvoran
