// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "core/match/Captions.h"
#include "core/match/MatchFile.h"
#include "core/match/ReplayFile.h"
#include "screens/game/ChallengeTexts.h"
#include "screens/game/ChallengeWords.h"
#include "screens/game/ComputerPar.h"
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

std::optional<std::filesystem::path> GameScreen::ChooseFile(bool forSaving, FileDialogSetup setup) {
    Pause();
    setup.InitDir = QDir::currentPath();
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
    const std::optional<std::filesystem::path> path = ChooseFile(
        true, {.FilterDescription = Text(FilterDescription), .FilterPattern = Text(FilterPattern)});
    if (!path) {
        return;
    }
    // What is shown is saved: the replay's match as it stands, while one is shown.
    if (const std::optional<SaveFailure> failure =
            SaveMatchFile(*path, ShownState(), *fileSystem_)) {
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
    // Saved games come first; replays are offered beside them, and told by their suffix.
    const std::optional<std::filesystem::path> path = ChooseFile(
        false, {.FilterDescription = Text(FilterDescription),
                .FilterPattern = Text(FilterPattern),
                .MoreFilters = {{Text(ReplayFilterDescription), Text(ReplayFilterPattern)}}});
    if (!path) {
        return;
    }
    // The suffix in any case: a file called GAME.KVR is a replay too.
    if (QString::fromStdString(path->extension().string())
            .compare(QString::fromLatin1(ReplaySuffix.data(),
                                         static_cast<qsizetype>(ReplaySuffix.size())),
                     Qt::CaseInsensitive) == 0) {
        OpenReplay(*path);
    } else {
        LoadSavedGame(*path);
    }
}

void GameScreen::LoadSavedGame(const std::filesystem::path& path) {
    // The whole file is read and checked before anything of the game changes.
    const std::variant<SavedGame, LoadFailure> reading = ReadSavedGameFile(path, *fileSystem_);
    if (const auto* failure = std::get_if<LoadFailure>(&reading)) {
        if (const auto* file = std::get_if<FileFailure>(failure)) {
            ShowFileProblem(Text(LoadFailed).arg(Shown(path), WhyFileFailed(*file, false)));
            return;
        }
        // A file with another title is none of the game's saves; it is passed over in silence.
        const SavedGameFailure& notASave = std::get<SavedGameFailure>(*failure);
        if (notASave.Problem != SavedGameProblem::WrongTitle) {
            ShowFileProblem(Text(LoadFailed).arg(Shown(path), WhyNotASavedGame(notASave)));
        }
        return;
    }
    // Another match takes the place of this one, or of the replay shown: the computer no
    // longer plays, as after a new match or the end of one, and no challenge is played.
    EndReplay();
    computer_->MatchEnded();
    par_->Forget();
    takenUp_.reset();
    match_.LoadSavedGame(std::get<SavedGame>(reading));
    ShowTitle();
}

void GameScreen::SaveReplay() {
    // The match shown: the replay's, or the match under way; or, when that has only just been
    // set up after the end of another, the match that ended.
    const MatchRecord* record = &match_.Record();
    if (replay_) {
        record = &replay_->Record.Record();
    } else if (match_.LastEnded() && record->Presses.empty() && record->Generation == 0) {
        record = &*match_.LastEnded();
    }
    if (!record->From) {
        ShowFileProblem(Text(NoRecordText));
        return;
    }
    if (LongerThanAReplay(*record)) {
        ShowFileProblem(Text(RecordTooLongText).arg(LongestReplay));
        return;
    }
    // The record is taken before the dialog opens: the match is paused while it is open.
    const MatchRecord saved = *record;
    const std::optional<std::filesystem::path> path =
        ChooseFile(true, {.FilterDescription = Text(ReplayFilterDescription),
                          .FilterPattern = Text(ReplayFilterPattern),
                          .DefaultSuffix = QString::fromLatin1(ReplayDefaultSuffix)});
    if (!path) {
        return;
    }
    const std::optional<ReplaySaveFailure> failure = SaveReplayFile(*path, saved, *fileSystem_);
    if (!failure) {
        return;
    }
    const auto* fileFailure = std::get_if<FileFailure>(&*failure);
    if (fileFailure == nullptr) {
        // Told above, before the dialog opened.
        return;
    }
    const FileFailure& file = *fileFailure;
    if (file.Replaced) {
        ShowFileProblem(Text(SavedNotFlushed).arg(Shown(*path), Reason(file)));
        return;
    }
    ShowFileProblem(Text(SaveFailed).arg(Shown(*path), WhyFileFailed(file, true)));
}

void GameScreen::OpenReplay(const std::filesystem::path& path) {
    // Read whole and told through the rules before anything of the game changes.
    std::variant<MatchRecord, ReplayLoadFailure> reading = ReadReplayFile(path, *fileSystem_);
    if (const auto* failure = std::get_if<ReplayLoadFailure>(&reading)) {
        const auto* file = std::get_if<FileFailure>(failure);
        ShowFileProblem(Text(LoadFailed)
                            .arg(Shown(path),
                                 file != nullptr ? WhyFileFailed(*file, false)
                                                 : WhyNoReplay(std::get<ReplayFailure>(*failure))));
        return;
    }
    const MatchRecord& record = std::get<MatchRecord>(reading);
    std::variant<CheckedRecord, RecordFault> checked = CheckRecord(record);
    if (const auto* fault = std::get_if<RecordFault>(&checked)) {
        ShowFileProblem(Text(LoadFailed).arg(Shown(path), WhyNoMatch(record, *fault)));
        return;
    }
    // The replay takes the place of the match shown; the match under it stays paused.
    EndReplay();
    computer_->MatchEnded();
    replay_ = std::make_unique<ShownReplay>(std::move(std::get<CheckedRecord>(checked)));
    ShowReplayBoard();
    ShowTitle();
}

void GameScreen::ShowFileProblem(const QString& text) {
    RunModal([&] { messages_.ShowMessage(this, text, Text(MessageTitle)); });
}

} // namespace kelvoran
