// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Captions.h"
#include "core/match/Match.h"
#include "screens/widgets/Layout.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>

namespace kelvoran {

// The window's own background: grey.
inline constexpr Rgb GameScreenGround{128, 128, 128};

// The game screen's texts are translated in the context of its class.
inline constexpr const char* GameScreenContext = "kelvoran::GameScreen";

// The controls of the game screen, in the order of its layout.
enum class GameControl {
    cmdRetry,
    cmdBack,
    cmdEnd,
    cmdLoad,
    cmdSave,
    cmdStart,
    cmdOkuri,
    Label4,
    hsbHayasa,
    Label9,
    Label2,
    lblJikan,
    lblSeigen,
    Label5,
    lblSeibutubrue,
    Label3,
    lblShokibrue,
    lblRyoubrue,
    lblJikanbrue3,
    lblJikanbrue4,
    lblJikanbrue,
    lblJikanbrue2,
    Label1,
    lblSeibutured,
    lblRyoured,
    lblJikanred3,
    lblJikanred,
    lblJikanred2,
    picUra,
    picBrue,
    picRed,
    picGreen,
    picOmote,
};

// Every control of the game screen, as it was laid out.
inline constexpr auto GameScreenLayout = [] {
    constexpr Rgb Grey = GameScreenGround;
    constexpr Rgb LightGrey{192, 192, 192};
    constexpr Rgb BlueText{0, 0, 255};
    constexpr Rgb RedText{255, 0, 0};
    constexpr std::optional<Rgb> Platform; // the platform's own colour
    constexpr int Large = 16;              // 12 pt at 96 dpi
    constexpr int Small = 13;              // 9.75 pt at 96 dpi
    using enum GameControl;
    using enum ControlKind;
    // clang-format off
    return Layout<GameControl>({
        // control, name, kind, x, y, width, height, caption, text, background, font, bold, tab, frame, visible
        {cmdRetry, "cmdRetry", Button, {24, 16, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "リトライ(&R)"), Platform, Platform, Large, true, 2},
        {cmdBack, "cmdBack", Button, {24, 56, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "メニューに戻る(&B)"), Platform, Platform, Large, true, 3},
        {cmdEnd, "cmdEnd", Button, {24, 96, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "終了する(&E)"), Platform, Platform, Large, true, 4},
        {cmdLoad, "cmdLoad", Button, {24, 136, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ロード(&L)"), Platform, Platform, Large, true, 5},
        {cmdSave, "cmdSave", Button, {24, 176, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "セーブ(&S)"), Platform, Platform, Large, true, 6},
        {cmdStart, "cmdStart", Button, {24, 216, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "開始/一時停止(&I)"), Platform, Platform, Large, true, 7},
        {cmdOkuri, "cmdOkuri", Button, {24, 256, 161, 25}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "コマ送り(&K)"), Platform, Platform, Large, true, 8},

        {Label4, "Label4", LeadingLabel, {8, 296, 63, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "速さ：（速）"), Black, Grey, Small, true},
        {hsbHayasa, "hsbHayasa", ScrollBar, {72, 296, 97, 17}, "", Platform, Platform, 0, false, 9},
        {Label9, "Label9", CaptionLabel, {170, 296, 30, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "（遅）"), Black, Grey, Small, true},

        {Label2, "Label2", LeadingLabel, {41, 328, 43, 16}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "時間："), Black, Grey, Large, true},
        {lblJikan, "lblJikan", ValueLabel, {88, 328, 49, 17}, "0", Black, LightGrey, Small, true},
        {lblSeigen, "lblSeigen", FixedLabel, {144, 328, 57, 17}, "/ 50000", Platform, Grey, Small, true},
        {Label5, "Label5", LeadingLabel, {24, 360, 60, 16}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "青の数："), BlueText, Grey, Large, true},
        {lblSeibutubrue, "lblSeibutubrue", ValueLabel, {88, 360, 49, 17}, "0", Black, LightGrey, Small, true},
        {Label3, "Label3", LeadingLabel, {9, 392, 75, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル："), BlueText, Grey, Small, true},
        {lblShokibrue, "lblShokibrue", ValueLabel, {88, 392, 49, 17}, "0", Black, LightGrey, Small, true},
        {lblRyoubrue, "lblRyoubrue", FixedLabel, {144, 392, 49, 17}, "（100）", Platform, Grey, Small, true},
        {lblJikanbrue3, "lblJikanbrue3", CaptionLabel, {20, 416, 40, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち"), BlueText, Grey, Small, true},
        {lblJikanbrue4, "lblJikanbrue4", CaptionLabel, {20, 432, 64, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "増加時間："), BlueText, Grey, Small, true},
        {lblJikanbrue, "lblJikanbrue", ValueLabel, {88, 424, 49, 17}, "0", Black, LightGrey, Small, true},
        {lblJikanbrue2, "lblJikanbrue2", FixedLabel, {144, 424, 57, 17}, "/ 50000", Platform, Grey, Small, true},
        {Label1, "Label1", LeadingLabel, {24, 456, 60, 16}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤の数："), RedText, Grey, Large, true},
        {lblSeibutured, "lblSeibutured", ValueLabel, {88, 456, 49, 17}, "0", Black, LightGrey, Small, true},
        {lblRyoured, "lblRyoured", FixedLabel, {144, 456, 49, 17}, "（LV 1）", Platform, Grey, Small, true},
        {lblJikanred3, "lblJikanred3", LeadingLabel, {6, 488, 78, 13}, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加時間："), RedText, Grey, Small, true},
        {lblJikanred, "lblJikanred", ValueLabel, {88, 488, 49, 17}, "0", Black, LightGrey, Small, true},
        {lblJikanred2, "lblJikanred2", FixedLabel, {144, 488, 57, 17}, "/ 50000", Platform, Grey, Small, true},

        // The tile sources lie under the board picture, which covers them.
        {picUra, "picUra", Picture, {216, 16, 33, 33}, "", Platform, Black, 0, false, 0, false, false},
        {picBrue, "picBrue", Picture, {256, 16, 33, 33}, "", Platform, Black, 0, false},
        {picRed, "picRed", Picture, {296, 16, 33, 33}, "", Platform, Black, 0, false},
        {picGreen, "picGreen", Picture, {336, 16, 33, 33}, "", Platform, Black, 0, false},
        {picOmote, "picOmote", Picture, {208, 8, 502, 502}, "", Platform, Black, 0, false, 1, true},
    });
    // clang-format on
}();

// The game screen's controls, as its window has laid them out.
using GameScreenControls = LaidOut<GameScreenLayout>;

// The labels that show what the match keeps, and the feature group of each: a label of a
// feature is shown exactly while its feature is in force. The labels not listed are always
// shown with the caption of the layout.
struct CounterBinding {
    GameControl Label;
    // What assistive technology reads before the number the label shows, as "時間: 12";
    // none for a label that only names its neighbour.
    const char* Spoken;
    CounterCaption Caption;
    std::optional<MatchFeature> Group; // none: always shown
};

inline constexpr auto CounterBindings = [] {
    using enum GameControl;
    using enum CounterCaption;
    constexpr std::optional<MatchFeature> Always;
    // clang-format off
    return std::to_array<CounterBinding>({
        // label, what assistive technology reads it as (before its value), caption, feature
        {lblJikan,       QT_TRANSLATE_NOOP("kelvoran::GameScreen", "時間"),             Generation,     Always},
        {lblSeigen,      QT_TRANSLATE_NOOP("kelvoran::GameScreen", "制限時間"),         TimeLimit,      MatchFeature::TimeLimit},
        {lblSeibutubrue, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "青の数"),           BlueCount,      Always},
        {lblShokibrue,   QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル"),       HandCells,      Always},
        {lblRyoubrue,    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル増加量"), CellGainAmount, MatchFeature::CellGain},
        {lblJikanbrue3,  nullptr,                                                       Fixed,          MatchFeature::CellGain},
        {lblJikanbrue4,  nullptr,                                                       Fixed,          MatchFeature::CellGain},
        {lblJikanbrue,   QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち増加時間"),   CellGainClock,  MatchFeature::CellGain},
        {lblJikanbrue2,  QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち増加の間隔"), CellGainPeriod, MatchFeature::CellGain},
        {lblSeibutured,  QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤の数"),           RedCount,       Always},
        {lblRyoured,     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加量"),         RedGainLevel,   MatchFeature::RedGain},
        {lblJikanred3,   nullptr,                                                       Fixed,          MatchFeature::RedGain},
        {lblJikanred,    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加時間"),       RedGainClock,   MatchFeature::RedGain},
        {lblJikanred2,   QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加の間隔"),     RedGainPeriod,  MatchFeature::RedGain},
    });
    // clang-format on
}();
// Every counter is a label, and only a fixed one is not read out with a value.
static_assert(std::ranges::all_of(CounterBindings, [](const CounterBinding& binding) {
    return IsLabel(GameScreenLayout[binding.Label].Kind) &&
           (binding.Spoken == nullptr) == (binding.Caption == CounterCaption::Fixed);
}));

} // namespace kelvoran
