// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "core/match/Captions.h"
#include "core/match/MatchFile.h"
#include "screens/game/ComputerPlay.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameScreenTexts.h"
#include "screens/services/FileDialogService.h"
#include "screens/services/MessageService.h"
#include "screens/settings/SettingsScreenLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <optional>
#include <variant>

namespace kelvoran {

namespace {

// A text of the game screen in the interface language.
QString Text(const char* text) {
    return QCoreApplication::translate(GameScreenContext, text);
}

// The names of a saved game's items, in the interface language: a setting is named as the
// settings screen names it.
ItemWords ItemNames() {
    ItemWords words{Text(TitleName).toStdString(), Text(RowName).toStdString(), {}, {}};
    for (std::size_t i = 0; i < words.SettingLabels.size(); ++i) {
        words.SettingLabels[i] = CaptionOf(SettingControlTable[i].Label).toStdString();
    }
    for (std::size_t i = 0; i < words.Counters.size(); ++i) {
        words.Counters[i] = Text(CounterNames[i]).toStdString();
    }
    return words;
}

QString NameOfItem(std::int32_t item) {
    return QString::fromStdString(ItemName(item, ItemNames()));
}

QString Shown(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// The cause in the interface language: the text for its step if there is one, else the one
// for every step, else its errno name.
QString Reason(const FileFailure& failure) {
    const auto forStep = [&](std::optional<FileStep> step) {
        return std::find_if(ReasonTexts.begin(), ReasonTexts.end(), [&](const ReasonText& text) {
            return text.Error == failure.Error && text.Step == step;
        });
    };
    auto reason = forStep(failure.Step);
    if (reason == ReasonTexts.end()) {
        reason = forStep(std::nullopt);
    }
    if (reason != ReasonTexts.end()) {
        return Text(reason->Text);
    }
    const char* name = ::strerrorname_np(failure.Error);
    return Text(UnknownReasonText)
        .arg(name != nullptr ? QString::fromLatin1(name) : QString::number(failure.Error));
}

// Why a file could not be read, or written as a save (`saving`).
QString WhyFileFailed(const FileFailure& failure, bool saving) {
    if (failure.Step == FileStep::NotAFile) {
        const auto kind =
            std::find_if(KindTexts.begin(), KindTexts.end(),
                         [&](const KindText& text) { return text.Kind == failure.Kind; });
        return Text(NotAFileText).arg(Text(kind != KindTexts.end() ? kind->Text : OtherKindText));
    }
    if (saving && failure.Step == FileStep::Read) {
        // A save reads only the old file, to keep a copy of it before writing it in place.
        return Text(SaveReadText).arg(Reason(failure));
    }
    const auto step = std::find_if(FileStepTexts.begin(), FileStepTexts.end(),
                                   [&](const StepText& text) { return text.Step == failure.Step; });
    assert(step != FileStepTexts.end());
    QString why;
    if (failure.Step == FileStep::ReadOnlyFolder) {
        const std::filesystem::path folder = failure.Target.parent_path();
        why = Text(step->Text).arg(Shown(folder.empty() ? "." : folder), Reason(failure));
    } else {
        why = Text(step->Text).arg(Reason(failure));
    }
    if (!failure.Backup.empty()) {
        why += Text(BackupKeptText).arg(Shown(failure.Backup));
    }
    return why;
}

QString WhyNotASavedGame(const SavedGameFailure& failure) {
    switch (failure.Problem) {
    case SavedGameProblem::EndsEarly:
        return Text(EndsEarlyText).arg(NameOfItem(failure.Item)).arg(failure.Item);
    case SavedGameProblem::InvalidNumber:
        return Text(InvalidNumberText)
            .arg(NameOfItem(failure.Item))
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
        return Text(UnreadableCounterText).arg(NameOfItem(counter->Item)).arg(counter->Value);
    }
    return WhyFileFailed(std::get<FileFailure>(failure), true);
}

} // namespace

std::optional<std::filesystem::path> GameScreen::ChooseFile(bool forSaving) {
    match_.SetRunning(false);
    const FileDialogSetup setup{
        {}, QDir::currentPath(), Text(FilterDescription), Text(FilterPattern)};
    QString chosen;
    // A screen unloaded while the dialog was open forgets what was chosen in it.
    if (!RunModal([&] {
            chosen = forSaving ? files_.ShowSave(this, setup) : files_.ShowOpen(this, setup);
        })) {
        return std::nullopt;
    }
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
        const auto* file = std::get_if<FileFailure>(&*failure);
        if (file != nullptr && file->Replaced) {
            // The file holds the game; only its safety on the disk is in doubt.
            ShowFileProblem(Text(SavedNotFlushed).arg(Shown(*path), Reason(*file)));
            return;
        }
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
    // Another match takes the place of this one: the computer no longer plays, as after a new
    // match or the end of one.
    computer_->MatchEnded();
    match_.LoadSavedGame(std::get<SavedGame>(reading));
}

void GameScreen::ShowFileProblem(const QString& text) {
    RunModal([&] { messages_.ShowMessage(this, text, Text(MessageTitle)); });
}

} // namespace kelvoran
