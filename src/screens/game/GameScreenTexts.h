// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "savegame/SavedGame.h"
#include "savegame/WholeFile.h"

#include <array>
#include <cerrno>

// What the game screen says, and the numbers of its speed bar: kept together so that every
// front end of the game shows the same.

namespace kelvoran {

// The title of both screens' windows.
inline constexpr const char* GameTitle = "ケルヴォラン";

// The speed bar's value is the timer's interval in milliseconds: left is fast.
inline constexpr int FastestInterval = 50;
inline constexpr int SlowestInterval = 1000;
inline constexpr int IntervalStep = 10;
inline constexpr int IntervalPage = 50;
inline constexpr int FirstInterval = 200;

// The box that ends a match: its text and its title.
struct EndBox {
    const char* Text;
    const char* Title;
};
inline constexpr EndBox WonBox{"敵がいなくなりました！", "ゲームクリア"};
inline constexpr EndBox LostBox{"敵に埋め尽くされました", "ゲームオーバー"};

// What the counter labels put around their numbers: "/ 1000", "(5)", "(LV 1)".
inline constexpr const char* PeriodPrefix = "/ ";
inline constexpr const char* AmountOpen = "(";
inline constexpr const char* AmountClose = ")";
inline constexpr const char* LevelOpen = "(LV ";
inline constexpr const char* LevelClose = ")";

// Saved games are offered as .dat files; the dialog opens in the game's current folder.
inline constexpr const char* FilterDescription = "ﾀﾞｯﾄﾌｧｲﾙ(*.dat)";
inline constexpr const char* FilterPattern = "*.dat";

// The boxes that tell the player a save or a load went wrong. Each names the file (%1) and
// says why (%2); the game itself is left as it was.
inline constexpr const char* MessageTitle = GameTitle;
inline constexpr const char* SaveFailed = "「%1」にセーブできませんでした。\n%2";
inline constexpr const char* LoadFailed = "「%1」をロードできませんでした。\n%2";

// Why, when the file itself failed; %1 is the cause, in the words of ReasonTexts when it is
// one of the usual ones and in the system's own words otherwise.
struct StepText {
    FileStep Step;
    const char* Text;
};
inline constexpr std::array<StepText, 11> FileStepTexts{{
    {FileStep::Open, "ファイルを開けませんでした（%1）。"},
    {FileStep::Find, "ファイルの場所を確かめられませんでした（%1）。"},
    {FileStep::ReadOnlyFile, "ファイルが読み取り専用のため、上書きできません（%1）。"},
    {FileStep::Create, "ファイルを作れませんでした（%1）。"},
    {FileStep::Permissions,
     "新しいファイルに前のファイルのアクセス権を付けられませんでした（%1）。"},
    {FileStep::Read, "ファイルを読み込めませんでした（%1）。"},
    {FileStep::Write, "ファイルに書き込めませんでした（%1）。"},
    {FileStep::Flush, "ファイルをディスクに書き終えられませんでした（%1）。"},
    {FileStep::Close, "ファイルを閉じられませんでした（%1）。"},
    {FileStep::Rename, "前のファイルと置き換えられませんでした（%1）。"},
    // A file in a folder that takes no new file: %1 is the folder, %2 the cause.
    {FileStep::ReadOnlyFolder,
     "フォルダー「%1」が読み取り専用のため、ファイルを作れません（%2）。"},
}};

// The usual causes, said in Japanese.
struct ReasonText {
    int Error;
    const char* Text;
};
inline constexpr std::array<ReasonText, 7> ReasonTexts{{
    {ENOSPC, "ディスクの空きが足りません"},
    {EDQUOT, "ディスクの使用量が上限に達しています"},
    {EACCES, "アクセスが許可されていません"},
    {EPERM, "アクセスが許可されていません"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {ENOENT, "ファイルまたはフォルダーが見つかりません"},
    {ENAMETOOLONG, "名前が長すぎます"},
}};

// Something other than a file at the path: %1 is what it is.
inline constexpr const char* NotAFileText = "ファイルではなく、%1です。";
struct KindText {
    FileKind Kind;
    const char* Text;
};
inline constexpr std::array<KindText, 5> KindTexts{{
    {FileKind::Folder, "フォルダー"},
    {FileKind::CharacterDevice, "デバイス"},
    {FileKind::BlockDevice, "デバイス"},
    {FileKind::Pipe, "名前付きパイプ"},
    {FileKind::Socket, "ソケット"},
}};
inline constexpr const char* OtherKindText = "特殊なファイル";

// Why, when the file was read but is not a whole saved game: %1 names the item, %2 is its
// place among the items of the file, %3 the number as written.
inline constexpr const char* EndsEarlyText =
    "ファイルが途中で終わっていて、%1（%2番目の項目）がありません。";
inline constexpr const char* InvalidNumberText =
    "%1（%2番目の項目）の数「%3」が、扱える範囲（-2147483648～2147483647）を超えています。";
// Why a game cannot be saved at all: %1 names the counter, %2 is its number.
inline constexpr const char* UnreadableCounterText =
    "%1が %2 になっていて、セーブできる範囲（-2147483648～2147483647）を超えています。";

// The items of a saved game, named as the screens name them; a setting is named by the
// caption of its label on the settings screen, without the colon.
inline constexpr const char* TitleName = "タイトル";
inline constexpr const char* RowName = "盤面の%1行目";
inline constexpr std::array<const char*, SavedCounterCount> CounterNames{
    "時間", "手持ちセル", "手持ち増加時間", "赤増加時間"};

} // namespace kelvoran
