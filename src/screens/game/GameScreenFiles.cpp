// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameScreen.h"

#include "match/MatchFile.h"
#include "services/FileDialogService.h"
#include "services/MessageService.h"
#include "settings/SettingsScreenLayout.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <variant>

namespace kelvoran {

namespace {

// Saved games are offered as .dat files; the dialog opens in the game's current folder.
constexpr const char* FilterDescription = "ﾀﾞｯﾄﾌｧｲﾙ(*.dat)";
constexpr const char* FilterPattern = "*.dat";

// The boxes that tell the player a save or a load went wrong. Each names the file (%1) and
// says why (%2); the game itself is left as it was.
constexpr const char* MessageTitle = "ケルヴォラン";
constexpr const char* SaveFailed = "「%1」にセーブできませんでした。\n%2";
constexpr const char* LoadFailed = "「%1」をロードできませんでした。\n%2";

// Why, when the file itself failed; %1 is the cause, in the words of ReasonTexts when it is
// one of the usual ones and in the system's own words otherwise.
struct StepText {
    FileStep Step;
    const char* Text;
};
constexpr std::array<StepText, 11> FileStepTexts{{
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
constexpr std::array<ReasonText, 7> ReasonTexts{{
    {ENOSPC, "ディスクの空きが足りません"},
    {EDQUOT, "ディスクの使用量が上限に達しています"},
    {EACCES, "アクセスが許可されていません"},
    {EPERM, "アクセスが許可されていません"},
    {EROFS, "読み取り専用のファイルシステムです"},
    {ENOENT, "ファイルまたはフォルダーが見つかりません"},
    {ENAMETOOLONG, "名前が長すぎます"},
}};

// Something other than a file at the path: %1 is what it is.
constexpr const char* NotAFileText = "ファイルではなく、%1です。";
struct KindText {
    FileKind Kind;
    const char* Text;
};
constexpr std::array<KindText, 5> KindTexts{{
    {FileKind::Folder, "フォルダー"},
    {FileKind::CharacterDevice, "デバイス"},
    {FileKind::BlockDevice, "デバイス"},
    {FileKind::Pipe, "名前付きパイプ"},
    {FileKind::Socket, "ソケット"},
}};
constexpr const char* OtherKindText = "特殊なファイル";

// Why, when the file was read but is not a whole saved game: %1 names the item, %2 is its
// place among the items of the file, %3 the number as written.
constexpr const char* EndsEarlyText =
    "ファイルが途中で終わっていて、%1（%2番目の項目）がありません。";
constexpr const char* InvalidNumberText =
    "%1（%2番目の項目）の数「%3」が、扱える範囲（-2147483648～2147483647）を超えています。";
// Why a game cannot be saved at all: %1 names the counter, %2 is its number.
constexpr const char* UnreadableCounterText =
    "%1が %2 になっていて、セーブできる範囲（-2147483648～2147483647）を超えています。";

// The items of a saved game, named as the screens name them.
constexpr const char* TitleName = "タイトル";
constexpr const char* RowName = "盤面の%1行目";
constexpr std::array<const char*, SavedCounterCount> CounterNames{"時間", "手持ちセル",
                                                                  "手持ち増加時間", "赤増加時間"};

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

QString ItemName(std::int32_t number) {
    const SavedItem item = ItemAt(number);
    const auto index = static_cast<std::size_t>(item.Index);
    switch (item.Kind) {
    case SavedItemKind::Title:
        return Text(TitleName);
    case SavedItemKind::Row:
        return Text(RowName).arg(item.Index + 1);
    case SavedItemKind::Setting:
        // A setting is named as the settings screen names it.
        return QString::fromUtf8(FieldNameOf(SettingsFieldTable.at(index).Input));
    case SavedItemKind::Counter:
        return Text(CounterNames.at(index));
    }
    assert(false && "an item of no kind");
    return {};
}

QString Shown(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

QString Reason(const FileFailure& failure) {
    const auto reason =
        std::find_if(ReasonTexts.begin(), ReasonTexts.end(),
                     [&](const ReasonText& text) { return text.Error == failure.Error; });
    return reason != ReasonTexts.end() ? Text(reason->Text)
                                       : QString::fromStdString(failure.Reason);
}

QString WhyFileFailed(const FileFailure& failure) {
    if (failure.Step == FileStep::NotAFile) {
        const auto kind =
            std::find_if(KindTexts.begin(), KindTexts.end(),
                         [&](const KindText& text) { return text.Kind == failure.Kind; });
        return Text(NotAFileText).arg(Text(kind != KindTexts.end() ? kind->Text : OtherKindText));
    }
    const auto step = std::find_if(FileStepTexts.begin(), FileStepTexts.end(),
                                   [&](const StepText& text) { return text.Step == failure.Step; });
    assert(step != FileStepTexts.end());
    if (failure.Step == FileStep::ReadOnlyFolder) {
        const std::filesystem::path folder = failure.Target.parent_path();
        return Text(step->Text).arg(Shown(folder.empty() ? "." : folder), Reason(failure));
    }
    return Text(step->Text).arg(Reason(failure));
}

QString WhyNotASavedGame(const SavedGameFailure& failure) {
    switch (failure.Problem) {
    case SavedGameProblem::EndsEarly:
        return Text(EndsEarlyText).arg(ItemName(failure.Item)).arg(failure.Item);
    case SavedGameProblem::InvalidNumber:
        return Text(InvalidNumberText)
            .arg(ItemName(failure.Item))
            .arg(failure.Item)
            .arg(QString::fromStdString(failure.Text));
    case SavedGameProblem::WrongTitle:
        break;
    }
    assert(false && "a wrong title is not told");
    return {};
}

QString WhySaveFailed(const SaveFailure& failure) {
    if (const auto* counter = std::get_if<CounterTooLarge>(&failure)) {
        return Text(UnreadableCounterText).arg(ItemName(counter->Item)).arg(counter->Value);
    }
    return WhyFileFailed(std::get<FileFailure>(failure));
}

} // namespace

void GameScreen::ConnectFileCommands() {
    connect(Control<QPushButton>("cmdSave"), &QPushButton::clicked, this, [this] { SaveGame(); });
    connect(Control<QPushButton>("cmdLoad"), &QPushButton::clicked, this, [this] { LoadGame(); });
}

std::optional<std::filesystem::path> GameScreen::ChooseFile(bool forSaving) {
    match_.SetRunning(false);
    const FileDialogSetup setup{
        {}, QDir::currentPath(), Text(FilterDescription), Text(FilterPattern)};
    const QString chosen = forSaving ? files_.ShowSave(this, setup) : files_.ShowOpen(this, setup);
    std::string& fileName = state_.DataFileName;
    fileName = QFile::encodeName(chosen).toStdString();
    if (fileName.empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(fileName);
}

void GameScreen::SaveGame() {
    const std::optional<std::filesystem::path> path = ChooseFile(true);
    if (!path) {
        return;
    }
    if (const std::optional<SaveFailure> failure = SaveMatchFile(*path, match_, *fileSystem_)) {
        ShowFileProblem(Text(SaveFailed).arg(Shown(*path), WhySaveFailed(*failure)));
    }
}

void GameScreen::LoadGame() {
    const std::optional<std::filesystem::path> path = ChooseFile(false);
    if (!path) {
        return;
    }
    // The whole file is read and checked before anything of the game changes.
    const std::variant<SavedGame, LoadFailure> reading = ReadSavedGameFile(*path, *fileSystem_);
    if (const auto* failure = std::get_if<LoadFailure>(&reading)) {
        if (const auto* file = std::get_if<FileFailure>(failure)) {
            ShowFileProblem(Text(LoadFailed).arg(Shown(*path), WhyFileFailed(*file)));
            return;
        }
        // A file with another title is none of the game's saves; it is passed over in silence.
        const SavedGameFailure& notASave = std::get<SavedGameFailure>(*failure);
        if (notASave.Problem != SavedGameProblem::WrongTitle) {
            ShowFileProblem(Text(LoadFailed).arg(Shown(*path), WhyNotASavedGame(notASave)));
        }
        return;
    }
    match_.LoadSavedGame(std::get<SavedGame>(reading));
}

void GameScreen::ShowFileProblem(const QString& text) {
    messages_.ShowMessage(this, text, Text(MessageTitle));
}

} // namespace kelvoran
