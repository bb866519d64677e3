// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savegame/SavedGame.h"
#include "core/savegame/WholeFile.h"

#include <QtGlobal>

#include <array>
#include <cerrno>

// What the game screen says, and the numbers of its speed bar: kept together so that every
// front end of the game shows the same. Each text is Japanese, the game's own language, and is
// shown through Qt's translation system in the context of the game screen.

namespace kelvoran {

// The title of both screens' windows.
inline constexpr const char* GameTitle = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ケルヴォラン");

// The speed bar's value is the timer's interval in milliseconds: left is fast.
inline constexpr int FastestInterval = 50;
inline constexpr int SlowestInterval = 1000;
inline constexpr int IntervalStep = 10;
inline constexpr int IntervalPage = 50;
inline constexpr int FirstInterval = 200;

// What assistive technology is told of the speed bar and of the board: the counts of the
// board, and where the keyboard's cursor is (column %1, row %2, counted from 1) and what lies
// there (%3, one of CellCodeNames by the place's code).
inline constexpr const char* SpeedName = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "速さ");
inline constexpr const char* SpeedDescription = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen", "世代から世代までの時間（ミリ秒）。左ほど速く、右ほど遅くなります。");
inline constexpr const char* BoardDescription =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen",
                      "矢印キーでカーソルを動かし、スペースキーかEnterキーでその場所を押します。");
inline constexpr const char* BoardCounts =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "盤: 青 %1、赤 %2");
inline constexpr const char* CursorPlace =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "、カーソルは %1 列 %2 行（%3）");
inline constexpr std::array<const char*, 4> CellCodeNames{
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "空き"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "青"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "緑")};

// The box that ends a match: its text and its title.
struct EndBox {
    const char* Text;
    const char* Title;
};
inline constexpr EndBox WonBox{QT_TRANSLATE_NOOP("kelvoran::GameScreen", "敵がいなくなりました！"),
                               QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ゲームクリア")};
inline constexpr EndBox LostBox{QT_TRANSLATE_NOOP("kelvoran::GameScreen", "敵に埋め尽くされました"),
                                QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ゲームオーバー")};

// What the counter labels put around their numbers: "/ 1000", "(5)", "(LV 1)"; and what
// assistive technology reads before a level: "LV 1".
inline constexpr const char* PeriodPrefix = "/ ";
inline constexpr const char* AmountOpen = "(";
inline constexpr const char* AmountClose = ")";
inline constexpr const char* LevelOpen = "(LV ";
inline constexpr const char* LevelClose = ")";
inline constexpr const char* SpokenLevel = "LV ";

// Saved games are offered as .dat files; the dialog opens in the game's current folder.
inline constexpr const char* FilterDescription =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ﾀﾞｯﾄﾌｧｲﾙ(*.dat)");
inline constexpr const char* FilterPattern = "*.dat";

// The boxes that tell the player a save or a load went wrong. Each names the file (%1) and
// says why (%2); the game itself is left as it was.
inline constexpr const char* MessageTitle = GameTitle;
inline constexpr const char* SaveFailed =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "「%1」にセーブできませんでした。\n%2");
inline constexpr const char* LoadFailed =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "「%1」をロードできませんでした。\n%2");

// Why, when the file itself failed; %1 is the cause, in the words of ReasonTexts when it is
// one of the usual ones and in the system's own words otherwise.
struct StepText {
    FileStep Step;
    const char* Text;
};
inline constexpr std::array<StepText, 11> FileStepTexts{{
    {FileStep::Open,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルを開けませんでした（%1）。")},
    {FileStep::Find,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルの場所を確かめられませんでした（%1）。")},
    {FileStep::ReadOnlyFile,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen",
                       "ファイルが読み取り専用のため、上書きできません（%1）。")},
    {FileStep::Create,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルを作れませんでした（%1）。")},
    {FileStep::Permissions,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen",
                       "新しいファイルに前のファイルのアクセス権を付けられませんでした（%1）。")},
    {FileStep::Read,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルを読み込めませんでした（%1）。")},
    {FileStep::Write,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルに書き込めませんでした（%1）。")},
    {FileStep::Flush, QT_TRANSLATE_NOOP("kelvoran::GameScreen",
                                        "ファイルをディスクに書き終えられませんでした（%1）。")},
    {FileStep::Close,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルを閉じられませんでした（%1）。")},
    {FileStep::Rename,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "前のファイルと置き換えられませんでした（%1）。")},
    // A file in a folder that takes no new file: %1 is the folder, %2 the cause.
    {FileStep::ReadOnlyFolder,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen",
                       "フォルダー「%1」が読み取り専用のため、ファイルを作れません（%2）。")},
}};

// The usual causes, said in Japanese.
struct ReasonText {
    int Error;
    const char* Text;
};
inline constexpr std::array<ReasonText, 7> ReasonTexts{{
    {ENOSPC, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ディスクの空きが足りません")},
    {EDQUOT, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ディスクの使用量が上限に達しています")},
    {EACCES, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "アクセスが許可されていません")},
    {EPERM, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "アクセスが許可されていません")},
    {EROFS, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "読み取り専用のファイルシステムです")},
    {ENOENT, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルまたはフォルダーが見つかりません")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "名前が長すぎます")},
}};

// Something other than a file at the path: %1 is what it is.
inline constexpr const char* NotAFileText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルではなく、%1です。");
struct KindText {
    FileKind Kind;
    const char* Text;
};
inline constexpr std::array<KindText, 5> KindTexts{{
    {FileKind::Folder, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "フォルダー")},
    {FileKind::CharacterDevice, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "デバイス")},
    {FileKind::BlockDevice, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "デバイス")},
    {FileKind::Pipe, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "名前付きパイプ")},
    {FileKind::Socket, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ソケット")},
}};
inline constexpr const char* OtherKindText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "特殊なファイル");

// Why, when the file was read but is not a whole saved game: %1 names the item, %2 is its
// place among the items of the file, %3 the number as written.
inline constexpr const char* EndsEarlyText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen", "ファイルが途中で終わっていて、%1（%2番目の項目）がありません。");
inline constexpr const char* InvalidNumberText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen",
    "%1（%2番目の項目）の数「%3」が、扱える範囲（-2147483648～2147483647）を超えています。");
// Why a game cannot be saved at all: %1 names the counter, %2 is its number.
inline constexpr const char* UnreadableCounterText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen",
    "%1が %2 になっていて、セーブできる範囲（-2147483648～2147483647）を超えています。");

// The items of a saved game, named as the screens name them; a setting is named by the
// caption of its label on the settings screen, without the colon.
inline constexpr const char* TitleName = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "タイトル");
inline constexpr const char* RowName = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "盤面の%1行目");
inline constexpr std::array<const char*, SavedCounterCount> CounterNames{
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "時間"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち増加時間"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加時間")};

} // namespace kelvoran
