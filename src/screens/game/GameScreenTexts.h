// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/ReplayFile.h"
#include "core/savegame/SavedGame.h"
#include "core/savegame/WholeFile.h"

#include <QtGlobal>

#include <array>
#include <cerrno>
#include <optional>
#include <string_view>

// What the game screen says, and the numbers of its speed bar: kept together so that every
// front end of the game shows the same. Each text is Japanese, the game's own language, and is
// shown through Qt's translation system in the context of the game screen.

namespace kelvoran {

// The title of both screens' windows; the game screen's while the computer plays blue.
inline constexpr const char* GameTitle = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ケルヴォラン");
inline constexpr const char* AutoTitle =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ケルヴォラン（自動）");
// The game screen's title while a challenge is played (%1, its code), from a code or taken up
// from a replay; the same while the computer plays it; while a replay is shown.
inline constexpr const char* ChallengeTitle =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ケルヴォラン（挑戦 %1）");
inline constexpr const char* ChallengeAutoTitle =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ケルヴォラン（挑戦 %1・自動）");
inline constexpr const char* ReplayTitle =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ケルヴォラン（リプレイ %1）");

// What a hint without places says on the board: the computer would place nothing now, or
// too few hand cells are left for its shapes (%1, how many it needs).
inline constexpr const char* PlaceNothingNote =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "いまは置かないのが最善です");
inline constexpr const char* TooFewHandCellsNote =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセルが足りません（%1つ必要です）");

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
// What the end box of a challenge played from a code adds: the computer's result on the same
// challenge, won at a generation (%1) or lost.
inline constexpr const char* ParWonText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "\nコンピューター: 第%1世代で勝ち");
inline constexpr const char* ParLostText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "\nコンピューター: 負け");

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
// Replays are offered as .kvr files beside them, and saved as one.
inline constexpr const char* ReplayFilterDescription =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "リプレイ(*.kvr)");
inline constexpr const char* ReplayFilterPattern = "*.kvr";
inline constexpr const char* ReplayDefaultSuffix = "kvr";
static_assert(std::string_view(ReplayFilterPattern).substr(1) == ReplaySuffix &&
              std::string_view(ReplayDefaultSuffix) == ReplaySuffix.substr(1));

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

// The causes, said in Japanese: every one the file operations of a save or a load can give,
// each for one step or for any. A cause not among them is told by its errno name, as
// UnknownReasonText says it.
struct ReasonText {
    int Error;
    std::optional<FileStep> Step; // the step it is for; any step when none
    const char* Text;
};
static_assert(LargestFileRead == 16 * 1024 * 1024, "the text of EFBIG for a read names the size");
// clang-format off
inline constexpr std::array<ReasonText, 35> ReasonTexts{{
    {ENOSPC, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ディスクの空きが足りません")},
    {EDQUOT, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ディスクの使用量が上限に達しています")},
    {EACCES, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "アクセスが許可されていません")},
    {EPERM, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "アクセスが許可されていません")},
    {EROFS, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "読み取り専用のファイルシステムです")},
    {ENOENT, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルまたはフォルダーが見つかりません")},
    {ENAMETOOLONG, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "名前が長すぎます")},
    {ELOOP, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "シンボリックリンクが多すぎるか、輪になっています")},
    {ENOTDIR, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "途中の名前がフォルダーではありません")},
    {EISDIR, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "フォルダーです")},
    {EIO, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ディスクの読み書きでエラーが起きました")},
    // A file larger than any saved game is not read to its end: the game's own limit.
    {EFBIG, FileStep::Read, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "16 MiB を超えていて、セーブデータにしては大きすぎます")},
    {EFBIG, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルが大きくなりすぎます")},
    {EOVERFLOW, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルが大きすぎて扱えません")},
    {EMFILE, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "開いているファイルが多すぎます")},
    {ENFILE, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "システム全体で開いているファイルが多すぎます")},
    {ENOMEM, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "メモリーが足りません")},
    {ENXIO, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "その装置がありません")},
    {ENODEV, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "その装置がありません")},
    {ETXTBSY, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "動いているプログラムのファイルです")},
    {EBUSY, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ほかで使われています")},
    {EEXIST, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "同じ名前のファイルがすでにあります")},
    {EINVAL, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "このファイルシステムでは使えない名前か操作です")},
    {EILSEQ, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "このファイルシステムでは使えない文字が名前にあります")},
    {EINTR, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "途中で中断されました")},
    {EAGAIN, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルがほかのプログラムに押さえられています")},
    // The old file, to be written in place, was no longer the one copied: another had taken
    // its place meanwhile.
    {ESTALE, FileStep::Write, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "書き込む前に、別のファイルがその場所に置かれました")},
    {ESTALE, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ネットワーク上のファイルが変わって、もう使えません")},
    {EMLINK, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "リンクが多すぎます")},
    {EXDEV, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "別のファイルシステムにまたがっています")},
    {ENOTEMPTY, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "フォルダーが空ではありません")},
    {ENOTSUP, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "このファイルシステムではできない操作です")},
    {ENOSYS, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "このシステムではできない操作です")},
    {ENOTCONN, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルのある場所とつながっていません")},
    {ETIMEDOUT, std::nullopt, QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルのある場所から時間内に応答がありません")},
}};
// clang-format on
// Any other cause: %1 is its errno name, such as EXDEV, or its number.
inline constexpr const char* UnknownReasonText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "思いがけないエラー %1 です");

// Why a save failed when the old file, which was to be written in place and copied first,
// could not be read: the saver may write it but not read it, say. %1 is the cause.
inline constexpr const char* SaveReadText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen",
    "前のファイルを読み込めないため、その控えを作れず、上書きしませんでした（%1）。");
// Said after why a save failed, when the old file was written in place, could not be given
// back what it held, and that is kept in a copy beside it: %1 is the copy.
inline constexpr const char* BackupKeptText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルの前の内容は「%1」に残してあります。");
// The box of a save whose file holds the game, but whose folder could not be brought onto the
// disk after the rename: %1 is the file, %2 the cause.
inline constexpr const char* SavedNotFlushed = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen",
    "「%1」にセーブしましたが、ディスクに書き終えたことを確かめられませんでした（%2）。"
    "コンピューターが急に止まると、このセーブが失われることがあります。");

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
