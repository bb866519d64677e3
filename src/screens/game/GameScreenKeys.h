// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QtGlobal>

#include <array>
#include <optional>

namespace kelvoran {

// What a key of the game screen does beyond its buttons: the commands its shortcuts give.
enum class GameKeyCommand {
    None, // a key one of the screen's controls takes itself
    ToggleChart,
    ShowHelp,
    Hint,
    ToggleAuto,
    PlayChallenge,
    SaveReplay,
    PlayOn,
    ReadState,
};

// One key of the game screen as the help lists it, after the buttons' access keys: a
// shortcut of the window and the command it gives, or a key a control takes itself, named
// in words. The help's words are translated in its own context.
struct GameKey {
    std::optional<QKeyCombination> Shortcut;
    const char* Name; // for a key that is no shortcut: how the help names it
    const char* Does; // what it does, as the help says it
    GameKeyCommand Command = GameKeyCommand::None;
};

// clang-format off
inline constexpr std::array<GameKey, 11> GameScreenKeys{{
    {Qt::CTRL | Qt::Key_G, nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "推移グラフを開く・閉じる"), GameKeyCommand::ToggleChart},
    {Qt::CTRL | Qt::Key_H, nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "ヒント：コンピューターが置く場所を示す"), GameKeyCommand::Hint},
    {Qt::CTRL | Qt::Key_D, nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "自動：コンピューターが青を打つ（もう一度押すと止まる）"), GameKeyCommand::ToggleAuto},
    {Qt::CTRL | Qt::Key_I, nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "状況を読み上げる：時間と制限時間、青、赤、手持ちセルと増加、進行中か一時停止中か"), GameKeyCommand::ReadState},
    {Qt::CTRL | Qt::Key_J, nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "挑戦：コードを入力して、その挑戦を遊ぶ"), GameKeyCommand::PlayChallenge},
    {Qt::CTRL | Qt::Key_R, nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "いまの試合（終わったばかりなら、その試合）の記録をリプレイ（.kvr）としてセーブする"), GameKeyCommand::SaveReplay},
    {Qt::CTRL | Qt::Key_P, nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "リプレイを見ているとき：表示している世代から続きを遊ぶ"), GameKeyCommand::PlayOn},
    {QKeyCombination(Qt::Key_F1), nullptr, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "このヘルプ"), GameKeyCommand::ShowHelp},
    {std::nullopt, "Tab", QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "盤、ボタン、速さのバーを順に選ぶ")},
    {std::nullopt, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "矢印キー"), QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "盤のカーソルを動かす（端から反対の端へ）")},
    {std::nullopt, QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "スペース、Enter"), QT_TRANSLATE_NOOP("kelvoran::HelpWindow", "盤のカーソルの場所を押す（マウスで押すのと同じ）")},
}};
// clang-format on

} // namespace kelvoran
