// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/Challenge.h"
#include "core/match/MatchReplay.h"
#include "core/match/ReplayFile.h"

#include <QtGlobal>

#include <array>

// What the game screen says of challenges and replays: the box that asks for a code, why a
// code or a replay is refused, and why a record cannot be saved. Each text is Japanese and is
// shown through Qt's translation system in the context of the game screen.

namespace kelvoran {

// The box of Ctrl+J, which asks for a challenge's code.
inline constexpr const char* AskCodeText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "挑戦のコードを入力してください:");
// A code refused: %1 is the code as typed, %2 why.
inline constexpr const char* CodeRefused =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "「%1」は挑戦のコードではありません。\n%2");

// Why a text is no challenge code. %1 is its length, or the place of a stray character from
// 1; %2 that character, or the length of the shortest code.
struct CodeProblemText {
    ChallengeCodeProblem Problem;
    const char* Text;
};
// clang-format off
inline constexpr std::array<CodeProblemText, 7> CodeProblemTexts{{
    {ChallengeCodeProblem::Empty, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "何も入力されていません。")},
    {ChallengeCodeProblem::NotACharacter, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1文字目の「%2」はコードに使われない文字です（コードは数字と、U 以外の英字です）。")},
    {ChallengeCodeProblem::OddLength, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1文字あります。コードの文字数はいつも偶数なので、1文字足りないか、1文字多すぎます。")},
    {ChallengeCodeProblem::TooShort, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1文字しかなく、いちばん短いコードの%2文字より少なくなっています。")},
    {ChallengeCodeProblem::CheckFails, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "確かめの文字が合いません。どこかの文字が打ち間違っているか、隣り合う2文字が入れ替わっています。")},
    {ChallengeCodeProblem::LaterFormat, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "このゲームより新しい版のコードです。")},
    {ChallengeCodeProblem::Malformed, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ゲームが作るコードではありません。")},
}};

// Why a file is no replay. %1 is the line, %2 its text; for LaterVersion, %1 is the file's
// version and %2 the one this game reads; for TooLong, %3 is the longest replay.
struct ReplayProblemText {
    ReplayProblem Problem;
    const char* Text;
};
inline constexpr std::array<ReplayProblemText, 11> ReplayProblemTexts{{
    {ReplayProblem::NotAReplay, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "リプレイではありません（%1行目が「%2」で、「kelvoran replay 1」ではありません）。")},
    {ReplayProblem::LaterVersion, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "このゲームより新しい版 %1 のリプレイです。この版が読めるのは版 %2 です。")},
    {ReplayProblem::NoLineEnd, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルが途中で終わっています。%1行目「%2」に行の終わりがありません。")},
    {ReplayProblem::EndsEarly, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルが途中で終わっていて、%1行目の試合の終わり（won G、lost G、running G）がありません。")},
    {ReplayProblem::NoChallenge, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目「%2」が「challenge コード」ではありません。")},
    {ReplayProblem::BadCode, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目「%2」の挑戦のコードが読めません。")},
    {ReplayProblem::NotAPress, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目「%2」は、押した場所「G C,R」でも試合の終わり（won G、lost G、running G）でもありません。")},
    {ReplayProblem::TooLate, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目「%2」の世代が 2147483647 を超えていて、ゲームが数えられる範囲を超えています。")},
    {ReplayProblem::TooLong, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目「%2」の世代が %3 を超えていて、リプレイの長さの上限を超えています。")},
    {ReplayProblem::OffTheBoard, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目「%2」は盤の外を押しています（列と行は 0～49 です）。")},
    {ReplayProblem::AfterTheEnd, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目「%2」が、試合の終わりの行の後にあります。")},
}};
// The file ends before its challenge: %1 is the line.
inline constexpr const char* NoChallengeLineText = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルが途中で終わっていて、%1行目の挑戦がありません。");

// Why a replay is no legal match: %1 is the line, %2 the press (RecordPressText) or, for the end,
// how the replay says the match stands (a StandingText), %3 what the rules make of it: the
// generation of the press before, how the match stood, or why the rules refuse the press.
struct RecordProblemText {
    RecordProblem Problem;
    RecordPart Part;
    const char* Text;
};
inline constexpr std::array<RecordProblemText, 7> RecordProblemTexts{{
    {RecordProblem::NoChallenge, RecordPart::Challenge, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目: 試合に挑戦がありません。")},
    {RecordProblem::WonBeforeStart, RecordPart::Challenge, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目: この挑戦は最初の世代に赤がなく、始まる前に勝っているため、試合がありません。")},
    {RecordProblem::Backwards, RecordPart::Press, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目: %2が、第%3世代の押下の後にあります。世代が逆戻りしています。")},
    {RecordProblem::Backwards, RecordPart::End, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目: 試合の終わり（%2）が、第%3世代の押下より前です。")},
    {RecordProblem::AfterTheEnd, RecordPart::Press, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目: %2は、試合が終わった後（%3）です。")},
    {RecordProblem::Refused, RecordPart::Press, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目: %2をルールが認めません。%3")},
    {RecordProblem::EndDiffers, RecordPart::End, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "%1行目: リプレイでは%2ですが、試合は%3です。")},
}};
// clang-format on
// A press of a record: on column %1, row %2, after generation %3.
inline constexpr const char* RecordPressText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "第%3世代の %1,%2 の押下");
// How a match stands at generation %1.
inline constexpr const char* WonStandingText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "第%1世代で勝ち");
inline constexpr const char* LostStandingText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "第%1世代で負け");
inline constexpr const char* RunningStandingText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "第%1世代で続いている途中");
// Why the rules refuse a press.
struct RefusalText {
    PressEffect Effect;
    const char* Text;
};
inline constexpr std::array<RefusalText, 3> RefusalTexts{{
    {PressEffect::NoHandCells,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセルが残っていません。")},
    {PressEffect::OnBlue,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "青のセルの上で、青のセルには触れられません。")},
    {PressEffect::NearRed,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen",
                       "赤の隣で、そこには置くことも取り消すこともできません。")},
}};

// Ctrl+R on a match that came from no challenge, such as a saved game loaded.
inline constexpr const char* NoRecordText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "この試合は挑戦から始まっていない（ロードしたセーブデ"
                                              "ータなど）ため、リプレイをセーブできません。");

// Ctrl+R on a match that ran past the generations a replay is told to (%1): the game would
// refuse the file as it opened it.
inline constexpr const char* RecordTooLongText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen", "この試合は%1世代を超えたため、リプレイをセーブできません。");

} // namespace kelvoran
