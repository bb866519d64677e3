// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchRules.h"

#include <QtGlobal>

#include <array>

// What the game screen says aloud through assistive technology, beyond the names of its
// controls: the place under the board's cursor, what a press did, the match as it stands, and
// what the computer player does. Each text is Japanese, shown through Qt's translation system
// in the context of the game screen.

namespace kelvoran {

// The place under the cursor: %1 its column and %2 its row, counted from 1, %3 what is there
// (one of CellCodeNames).
inline constexpr const char* PlaceText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1 列 %2 行、%3");
// What a press did, by its effect; %1 is the hand cells left where the text has it.
struct PressText {
    PressEffect Effect;
    const char* Text;
};
inline constexpr std::array<PressText, 5> PressTexts{{
    {PressEffect::Placed,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "置きました。手持ちセル残り %1")},
    {PressEffect::TakenBack,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "取り消しました。手持ちセル残り %1")},
    {PressEffect::NoHandCells, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセルがありません")},
    {PressEffect::OnBlue, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "青のセルには置けません")},
    {PressEffect::NearRed, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤の隣には置けません")},
}};

// Whether the match runs, as the start / pause button and the state key say it.
inline constexpr const char* RunningText = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "進行中");
inline constexpr const char* PausedText = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "一時停止中");

// The computer player: a hint shown or not to be had, and blue played by the computer or not.
inline constexpr const char* HintShownText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ヒント：置く場所を盤に示しました");
// A hint without places says why as the board's note does: %1 is the note.
inline constexpr const char* NoHintText = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ヒント：%1");
inline constexpr const char* AutoOnText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "自動：コンピューターが青を打ちます");
inline constexpr const char* AutoOffText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "自動を止めました");

} // namespace kelvoran
