// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameScreen.h"

#include "match/MatchFile.h"
#include "services/FileDialogService.h"
#include "services/MessageService.h"
#include "settings/SettingsScreenLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cassert>
#include <variant>

namespace kelvoran {

namespace {

// Saved games are offered as .dat files; the dialog opens in the game's current folder.
constexpr const char* FilterDescription =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ﾀﾞｯﾄﾌｧｲﾙ(*.dat)");
constexpr const char* FilterPattern = "*.dat";

// The boxes that tell the player a save or a load went wrong. Each names the file (%1) and
// says why (%2); the game itself is left as it was.
constexpr const char* MessageTitle = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ケルヴォラン");
constexpr const char* SaveFailed =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "「%1」にセーブできませんでした。\n%2");
constexpr const char* LoadFailed =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "「%1」をロードできませんでした。\n%2");

// Why, when the file itself failed; %1 is the system's own words for the cause.
struct StepText {
    FileStep Step;
    const char* Text;
};
constexpr std::array<StepText, 6> FileStepTexts{{
    {FileStep::Open,
     QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルを開けませんでした（%1）。")},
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
}};
// A save that fails to open has failed to create the new file.
constexpr const char* SaveOpenText =
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "ファイルを作れませんでした（%1）。");

// Why, when the file was read but is not a whole saved game: %1 names the item, %2 is its
// place among the items of the file, %3 the number as written.
constexpr const char* EndsEarlyText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen", "ファイルが途中で終わっていて、%1（%2番目の項目）がありません。");
constexpr const char* InvalidNumberText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen",
    "%1（%2番目の項目）の数「%3」が、扱える範囲（-2147483648～2147483647）を超えています。");
// Why a game cannot be saved at all: %1 names the counter, %2 is its number.
constexpr const char* UnreadableCounterText = QT_TRANSLATE_NOOP(
    "kelvoran::GameScreen",
    "%1が %2 になっていて、セーブできる範囲（-2147483648～2147483647）を超えています。");

// The items of a saved game, named as the screens name them.
constexpr const char* TitleName = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "タイトル");
constexpr const char* RowName = QT_TRANSLATE_NOOP("kelvoran::GameScreen", "盤面の%1行目");
constexpr std::array<const char*, SavedCounterCount> CounterNames{
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "時間"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ちセル"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "手持ち増加時間"),
    QT_TRANSLATE_NOOP("kelvoran::GameScreen", "赤増加時間")};

// A text of the game screen in the interface language.
QString Text(const char* text) {
    return QCoreApplication::translate(GameScreenContext, text);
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
        return FieldNameOf(SettingsFieldTable.at(index).Input);
    case SavedItemKind::Counter:
        return Text(CounterNames.at(index));
    }
    assert(false && "an item of no kind");
    return {};
}

QString WhyFileFailed(const FileFailure& failure, bool saving) {
    const auto step = std::find_if(FileStepTexts.begin(), FileStepTexts.end(),
                                   [&](const StepText& text) { return text.Step == failure.Step; });
    assert(step != FileStepTexts.end());
    const char* text = saving && failure.Step == FileStep::Open ? SaveOpenText : step->Text;
    return Text(text).arg(QString::fromStdString(failure.Reason));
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
    return WhyFileFailed(std::get<FileFailure>(failure), true);
}

QString Shown(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

} // namespace

void GameScreen::ConnectFileCommands() {
    connect(Control<QPushButton>("cmdSave"), &QPushButton::clicked, this, [this] { SaveGame(); });
    connect(Control<QPushButton>("cmdLoad"), &QPushButton::clicked, this, [this] { LoadGame(); });
}

std::optional<std::filesystem::path> GameScreen::ChooseFile(bool forSaving) {
    match_.SetRunning(false);
    const FileDialogSetup setup{
        {}, QDir::currentPath(), Text(FilterDescription), QString::fromLatin1(FilterPattern)};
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
            ShowFileProblem(Text(LoadFailed).arg(Shown(*path), WhyFileFailed(*file, false)));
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
