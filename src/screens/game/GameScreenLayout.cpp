// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreenLayout.h"

#include <QtGlobal>

namespace kelvoran {

namespace {

// Holds the game screen's static description as two constant tables. The first gives each
// control's kind, rectangle, caption, colours, font size and tab position; the second ties the
// labels that depend on the match to a spoken name, a kind of caption and, for some, a match
// feature. Rows of the two are linked by the control's name as a string, so a label renamed in one
// table has to be renamed in the other. Captions wrapped in QT_TRANSLATE_NOOP are only marked for
// translation and stay in the source language here until they are looked up in the context
// kelvoran::GameScreen. Grey is the window's own ground, so a label filled with it shows no box of
// its own.
constexpr Rgb Grey = GameScreenGround;
// Fills the labels whose numbers change during a match. Being lighter than the ground (192 against
// 128 in each channel), it makes them stand out as fields, while the limits and amounts beside
// them stay on the plain ground.
constexpr Rgb LightGrey{192, 192, 192};
// Marks the captions of the blue side: its count, the cells in hand and the time to their
// increase. The numbers next to them stay black.
constexpr Rgb BlueText{0, 0, 255};
// The counterpart for the captions of the red side, its count and its increase time; the numbers
// there are black too.
constexpr Rgb RedText{255, 0, 0};
// Default construction leaves the optional empty, and that emptiness is the meaning: no colour is
// set by the table. It serves for text and background alike, so a button row passes it twice,
// while a fixed label passes it for the text only and still names its ground.
constexpr std::optional<Rgb> Platform; // the platform's own colour

// Font sizes are in pixels: 12 × 96 / 72 = 16. The captions in this size have rectangles 16 high,
// so a larger font would need taller rows as well.
constexpr int Large = 16; // 12 pt at 96 dpi
// By the same sum 9.75 × 96 / 72 = 13, the height of the small captions' rectangles. The number
// fields use this size too but are 17 high, which leaves 4 pixels to spare. Controls without text,
// the scroll bar and the pictures, give 0 instead of either size.
constexpr int Small = 13; // 9.75 pt at 96 dpi

using enum ControlKind;

} // namespace

// clang-format off
const std::array<ControlSpec, 33> GameScreenLayout{{
    // name, kind, x, y, width, height, caption, text, background, font, bold, tab, frame, visible
    {"cmdRetry", Button, {24, 16, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "リトライ(&R)"), Platform, Platform, Large, true, 2},
    {"cmdBack", Button, {24, 56, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "メニューに戻る(&B)"), Platform, Platform, Large, true, 3},
    {"cmdEnd", Button, {24, 96, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "終了する(&E)"), Platform, Platform, Large, true, 4},
    {"cmdLoad", Button, {24, 136, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ロード(&L)"), Platform, Platform, Large, true, 5},
    {"cmdSave", Button, {24, 176, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "セーブ(&S)"), Platform, Platform, Large, true, 6},
    {"cmdStart", Button, {24, 216, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "開始/一時停止(&I)"), Platform, Platform, Large, true, 7},
    {"cmdOkuri", Button, {24, 256, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "コマ送り(&K)"), Platform, Platform, Large, true, 8},

    {"Label4", LeadingLabel, {8, 296, 63, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "速さ：（速）"), Black, Grey, Small, true},
    {"hsbHayasa", ScrollBar, {72, 296, 97, 17}, "", Platform, Platform, 0, false, 9},
    {"Label9", CaptionLabel, {170, 296, 30, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "（遅）"), Black, Grey, Small, true},

    {"Label2", LeadingLabel, {41, 328, 43, 16}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "時間："), Black, Grey, Large, true},
    {"lblJikan", ValueLabel, {88, 328, 49, 17}, "0", Black, LightGrey, Small, true},
    {"lblSeigen", FixedLabel, {144, 328, 57, 17}, "/ 50000", Platform, Grey, Small, true},
    {"Label5", LeadingLabel, {24, 360, 60, 16}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "青の数："), BlueText, Grey, Large, true},
    {"lblSeibutubrue", ValueLabel, {88, 360, 49, 17}, "0", Black, LightGrey, Small, true},
    {"Label3", LeadingLabel, {9, 392, 75, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル："), BlueText, Grey, Small, true},
    {"lblShokibrue", ValueLabel, {88, 392, 49, 17}, "0", Black, LightGrey, Small, true},
    {"lblRyoubrue", FixedLabel, {144, 392, 49, 17}, "（100）", Platform, Grey, Small, true},
    {"lblJikanbrue3", CaptionLabel, {20, 416, 40, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち"), BlueText, Grey, Small, true},
    {"lblJikanbrue4", CaptionLabel, {20, 432, 64, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "増加時間："), BlueText, Grey, Small, true},
    {"lblJikanbrue", ValueLabel, {88, 424, 49, 17}, "0", Black, LightGrey, Small, true},
    {"lblJikanbrue2", FixedLabel, {144, 424, 57, 17}, "/ 50000", Platform, Grey, Small, true},
    {"Label1", LeadingLabel, {24, 456, 60, 16}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤の数："), RedText, Grey, Large, true},
    {"lblSeibutured", ValueLabel, {88, 456, 49, 17}, "0", Black, LightGrey, Small, true},
    {"lblRyoured", FixedLabel, {144, 456, 49, 17}, "（LV 1）", Platform, Grey, Small, true},
    {"lblJikanred3", LeadingLabel, {6, 488, 78, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加時間："), RedText, Grey, Small, true},
    {"lblJikanred", ValueLabel, {88, 488, 49, 17}, "0", Black, LightGrey, Small, true},
    {"lblJikanred2", FixedLabel, {144, 488, 57, 17}, "/ 50000", Platform, Grey, Small, true},

    // The tile sources lie under the board picture, which covers them.
    {"picUra", Picture, {216, 16, 33, 33}, "", Platform, Black, 0, false, 0, false, false},
    {"picBrue", Picture, {256, 16, 33, 33}, "", Platform, Black, 0, false},
    {"picRed", Picture, {296, 16, 33, 33}, "", Platform, Black, 0, false},
    {"picGreen", Picture, {336, 16, 33, 33}, "", Platform, Black, 0, false},
    {"picOmote", Picture, {208, 8, 502, 502}, "", Platform, Black, 0, false, 1, true},
}};
// clang-format on

// clang-format off
const std::array<CounterBinding, 14> CounterBindings{{
    // name, what assistive technology reads it as (before its value), caption, feature
    {"lblJikan",       QT_TRANSLATE_NOOP("kelvoran::GameScreen", "時間"),             CounterCaption::Generation,     std::nullopt},
    {"lblSeigen",      QT_TRANSLATE_NOOP("kelvoran::GameScreen", "制限時間"),         CounterCaption::TimeLimit,      MatchFeature::TimeLimit},
    {"lblSeibutubrue", QT_TRANSLATE_NOOP("kelvoran::GameScreen", "青の数"),           CounterCaption::BlueCount,      std::nullopt},
    {"lblShokibrue",   QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル"),       CounterCaption::HandCells,      std::nullopt},
    {"lblRyoubrue",    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル増加量"), CounterCaption::CellGainAmount, MatchFeature::CellGain},
    {"lblJikanbrue3",  nullptr,                                                       CounterCaption::Fixed,          MatchFeature::CellGain},
    {"lblJikanbrue4",  nullptr,                                                       CounterCaption::Fixed,          MatchFeature::CellGain},
    {"lblJikanbrue",   QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち増加時間"),   CounterCaption::CellGainClock,  MatchFeature::CellGain},
    {"lblJikanbrue2",  QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち増加の間隔"), CounterCaption::CellGainPeriod, MatchFeature::CellGain},
    {"lblSeibutured",  QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤の数"),           CounterCaption::RedCount,       std::nullopt},
    {"lblRyoured",     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加量"),         CounterCaption::RedGainLevel,   MatchFeature::RedGain},
    {"lblJikanred3",   nullptr,                                                       CounterCaption::Fixed,          MatchFeature::RedGain},
    {"lblJikanred",    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加時間"),       CounterCaption::RedGainClock,   MatchFeature::RedGain},
    {"lblJikanred2",   QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加の間隔"),     CounterCaption::RedGainPeriod,  MatchFeature::RedGain},
}};
// clang-format on

} // namespace kelvoran
