// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "cli/Cli.h"
#include "core/savegame/FailingFiles.h"
#include "core/savegame/SavedGame.h"
#include "core/savegame/TestFolder.h"
#include "core/savegame/Watchdog.h"
#include "screens/QtPictures.h"
#include "screens/ScreenFixture.h"
#include "screens/widgets/QtPixels.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace kelvoran {
namespace {

const QString Title = QStringLiteral("ケルヴォラン");

// The text of a saved game written by hand: rows of digits (rows not given are empty),
// then the three number lines.
std::string SaveText(const std::vector<std::string>& rows, const std::string& numbers) {
    // The sizes here matter to tests that cut the text: the title line is 12 bytes (10 with its
    // quotes, then CR LF) and each row is 54 (50 digits, two quotes, CR LF). The numbers therefore
    // start at byte 12 + 50 * 54 = 2712.
    std::string text = "\"kelvoran\"\r\n";
    for (std::size_t r = 0; r < 50; ++r) {
        text += '"' + (r < rows.size() ? rows[r] : std::string(50, '0')) + "\"\r\n";
    }
    return text + numbers;
}

// A row of zeros but for the digits given at their columns.
std::string Row(std::initializer_list<std::pair<int, char>> digits) {
    // Columns must lie in 0 to 49, since the index below is not checked. If a column is given
    // twice, the later digit stays.
    std::string row(50, '0');
    for (const auto& [column, digit] : digits) {
        row[static_cast<std::size_t>(column)] = digit;
    }
    return row;
}

// Everything of the game a save or a failed load must leave as it was.
struct Snapshot {
    Board Cells;
    MatchSettings Settings;
    QImage Picture;
    std::vector<std::pair<QString, bool>> Labels;
    bool operator==(const Snapshot&) const = default;
};

// The fault settings are changed by the tests after the screen has been opened, so the screen has
// to work on this very object. For the same reason the tests reset it by assigning a fresh value
// to it and do not replace the object.
class GameScreenFilesTest : public GameScreenFixture {
protected:
    // The screen must exist before it can be given the file system, so Open comes first.
    void SetUp() override {
        Open(DefaultSettings);
        screen->UseFileSystem(failing);
    }

    QString Caption(const char* label) { return Find<QLabel>(label)->text(); }
    bool Shown(const char* label) { return Find<QLabel>(label)->isVisible(); }
    bool Running() { return Find<QTimer>("tmrSokudo")->isActive(); }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    CellCode At(std::int32_t column, std::int32_t row) {
        return state.Match.Board.Cell(state.Match.Board.CurLayer(), column, row);
    }
    // A place on the board is 10 by 10 pixels, so column 23, row 1 is the square whose top left
    // corner is at (230, 10).
    QImage PlaceImage(std::int32_t column, std::int32_t row) {
        return screen->BoardPicture().Image().copy(column * 10, row * 10, 10, 10);
    }

    // The picture is copied so that later drawing on the screen cannot change the snapshot. Text
    // and visibility are kept under the label's object name, so two labels swapping their texts
    // would count as a difference.
    Snapshot Take() {
        Snapshot snapshot{
            state.Match.Board, state.Match.Settings, screen->BoardPicture().Image().copy(), {}};
        for (const QLabel* label : screen->findChildren<QLabel*>()) {
            snapshot.Labels.emplace_back(label->objectName() + "=" + label->text(),
                                         label->isVisible());
        }
        return snapshot;
    }

    // Clicks a file button; the dialog answers with a file of the test folder.
    void Choose(const char* button, const std::string& name) {
        // The answer has to be queued before the click, because the dialog is opened and answered
        // while the click is being handled. A click with no answer queued stands for a cancelled
        // dialog.
        files.Answers.push_back(QString::fromStdString((folder / name).string()));
        Click(button);
    }

    TestFolder folder;
    FailingFiles failing;
};

// --- Both commands ---------------------------------------------------------------------

TEST_F(GameScreenFilesTest, TheDialogIsSetUpAfreshAndTheMatchPausedBeforeItOpens) {
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that run after this one.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Path().string())));
    const std::pair<const char*, bool> buttons[] = {{"cmdSave", true}, {"cmdLoad", false}};
    for (const auto& [button, saving] : buttons) {
        // The save in the first round leaves the match paused, so this click sets it running again
        // in the second round too.
        Click("cmdStart");
        ASSERT_TRUE(Running());
        // Left empty until the dialog is shown. If the dialog never opened, the comparison with
        // false below would fail instead of passing by accident.
        std::optional<bool> runningWhileShown;
        files.WhileShown = [&] { runningWhileShown = Running(); };
        files.Requests.clear();
        Click(button);

        // The requests were cleared before the click, so exactly one means that this button opened
        // one dialog, and index 0 is its request.
        ASSERT_EQ(files.Requests.size(), 1u) << button;
        EXPECT_EQ(files.Requests[0].Saving, saving) << button;
        // Saved games come first in both; the open dialog offers replays beside them.
        FileDialogSetup setup{"", QFileInfo(folder.Path()).canonicalFilePath(),
                              QStringLiteral("ﾀﾞｯﾄﾌｧｲﾙ(*.dat)"), QStringLiteral("*.dat")};
        if (!saving) {
            setup.MoreFilters = {{QStringLiteral("リプレイ(*.kvr)"), QStringLiteral("*.kvr")}};
        }
        EXPECT_EQ(files.Requests[0].Setup, setup) << button;
        EXPECT_EQ(runningWhileShown, false) << button;
    }
    ASSERT_TRUE(QDir::setCurrent(before));
}

// No answer is queued for either button, which makes both dialogs return as cancelled. The name
// from an earlier file is set first so that the test can see it being emptied.
TEST_F(GameScreenFilesTest, CancellingEitherDialogChangesNothingButThePause) {
    Put({{{3, 4}, CellBlue}, {{10, 10}, CellRed}});
    screen->PutTile(screen->BoardPicture(), 3, 4, TileBlue);
    for (const char* button : {"cmdSave", "cmdLoad"}) {
        state.DataFileName = "earlier.dat";
        Click("cmdStart");
        // Taken after the match has been started, so that what is compared is the effect of the
        // file button alone.
        const Snapshot before = Take();
        const MatchCounters counters = CurrentMatch().Counters();

        Click(button);

        EXPECT_FALSE(Running()) << button;
        EXPECT_EQ(state.DataFileName, "") << button;
        EXPECT_TRUE(Take() == before) << button;
        EXPECT_EQ(CurrentMatch().Counters(), counters) << button;
    }
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_TRUE(folder.Names().empty());
}

// --- Save ------------------------------------------------------------------------------

TEST_F(GameScreenFilesTest, SaveWritesTheMatchOverTheWholeOfAnOldFile) {
    // The cells cover the three codes that are not empty, and the last one lies in the bottom row,
    // so a writer that stopped a row early would be noticed.
    Put({{{6, 1}, CellBlue}, {{7, 1}, CellBlue}, {{23, 1}, CellPending}, {{0, 49}, CellRed}});
    LoadPosition(CurrentMatch(), SavedCounters{152, 35, 52, 152});
    const std::filesystem::path path = folder / "match.dat";
    // Longer than a saved game, which takes 2712 bytes for title and rows plus three short number
    // lines. If the old file were overwritten without being cut or replaced, some of the x
    // characters would remain at the end.
    TestFolder::Put(path, std::string(5000, 'x'));
    Click("cmdStart");
    const Snapshot before = Take();

    Choose("cmdSave", "match.dat");

    EXPECT_EQ(TestFolder::Content(path),
              WriteSavedGame(state.Match.Board, DefaultSettings, SavedCounters{152, 35, 52, 152}));
    EXPECT_EQ(state.DataFileName, path.string());
    EXPECT_FALSE(Running());
    // The snapshot was taken while the match ran, and it still matches after the pause: saving
    // does not touch board, settings, picture or labels.
    EXPECT_TRUE(Take() == before);
    EXPECT_TRUE(messages.Shown.empty());
    // The old name is the sole one left, so no helper file made during the save stays behind.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"match.dat"});
}

// A name without an extension must not get .dat added, although the dialog's filter asks for it.
TEST_F(GameScreenFilesTest, SaveUsesThePathExactlyAsChosen) {
    Choose("cmdSave", "no extension");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"no extension"});
}

// Each row of the table makes one step of the save fail with one error and gives the sentence the
// player should read. Whatever the step, the outcome is the same: the old file keeps its bytes,
// nothing else is left in the folder, and the game is paused but otherwise unchanged.
TEST_F(GameScreenFilesTest, AFailedSaveLeavesTheOldFileAsItWasAndSaysWhy) {
    struct Case {
        FileStep Step;
        int Error;
        // Which call of the step fails, counted from 1, so that a fault can strike after some
        // calls have gone through.
        int FailingCall;
        // The most bytes one write takes; SIZE_MAX sets no limit. With 500 and the third write
        // failing, 1000 of the more than 2700 bytes are out when the disk fills up.
        std::size_t WriteAtMost;
        QString Why;
    };
    // The place marker is filled with the words for the error, because a folder that denies access
    // and a read-only file system share the sentence and differ only in the cause.
    const QString readOnlyFolder = "フォルダー「" + QString::fromStdString(folder.Path().string()) +
                                   "」が読み取り専用のため、ファイルを作れません（%1）。";
    const Case cases[] = {
        {FileStep::Find, ELOOP, 1, SIZE_MAX,
         "ファイルの場所を確かめられませんでした（シンボリックリンクが多すぎるか、輪になっています"
         "）。"},
        {FileStep::ReadOnlyFile, EACCES, 1, SIZE_MAX,
         "ファイルが読み取り専用のため、上書きできません（アクセスが許可されていません）。"},
        {FileStep::ReadOnlyFile, EROFS, 1, SIZE_MAX,
         "ファイルが読み取り専用のため、上書きできません（読み取り専用のファイルシステムです）。"},
        {FileStep::Create, EACCES, 1, SIZE_MAX, readOnlyFolder.arg("アクセスが許可されていません")},
        {FileStep::Create, EROFS, 1, SIZE_MAX,
         readOnlyFolder.arg("読み取り専用のファイルシステムです")},
        {FileStep::Create, ENAMETOOLONG, 1, SIZE_MAX,
         "ファイルを作れませんでした（名前が長すぎます）。"},
        {FileStep::Create, ENOENT, 1, SIZE_MAX,
         "ファイルを作れませんでした（ファイルまたはフォルダーが見つかりません）。"},
        {FileStep::Create, EIO, 1, SIZE_MAX,
         "ファイルを作れませんでした（ディスクの読み書きでエラーが起きました）。"},
        {FileStep::Permissions, EIO, 1, SIZE_MAX,
         "新しいファイルに前のファイルのアクセス権を付けられませんでした（ディスクの読み書きでエラ"
         "ーが起きました）。"},
        {FileStep::Write, ENOSPC, 1, SIZE_MAX,
         "ファイルに書き込めませんでした（ディスクの空きが足りません）。"},
        // The disk fills up after part of the game has been written.
        {FileStep::Write, ENOSPC, 3, 500,
         "ファイルに書き込めませんでした（ディスクの空きが足りません）。"},
        {FileStep::Write, EDQUOT, 1, SIZE_MAX,
         "ファイルに書き込めませんでした（ディスクの使用量が上限に達しています）。"},
        {FileStep::Flush, EIO, 1, SIZE_MAX,
         "ファイルをディスクに書き終えられませんでした（ディスクの読み書きでエラーが起きました）"
         "。"},
        {FileStep::Close, EIO, 1, SIZE_MAX,
         "ファイルを閉じられませんでした（ディスクの読み書きでエラーが起きました）。"},
        {FileStep::Rename, EBUSY, 1, SIZE_MAX,
         "前のファイルと置き換えられませんでした（ほかで使われています）。"},
    };
    const std::filesystem::path path = folder / "old.dat";
    const std::string old = "an earlier save\r\n";
    TestFolder::Put(path, old);
    for (const Case& fault : cases) {
        // Starts from a fresh state, so that neither the fault nor the call counts of the previous
        // case carry over.
        failing = FailingFiles{};
        failing.failAt = fault.Step;
        failing.error = fault.Error;
        failing.failingCall = fault.FailingCall;
        failing.writeAtMost = fault.WriteAtMost;
        messages.Shown.clear();
        Click("cmdStart");
        const Snapshot before = Take();
        const MatchCounters counters = CurrentMatch().Counters();

        Choose("cmdSave", "old.dat");

        const std::string why = fault.Why.toStdString();
        // The save must not touch the old file until the new one is complete. Even a failure at
        // the last step in the table, the rename, finds the old bytes still in place.
        EXPECT_EQ(TestFolder::Content(path), old) << why;
        EXPECT_EQ(folder.Names(), std::set<std::string>{"old.dat"}) << why;
        // Files opened and closed must balance on the failing paths too, or each failed save would
        // leave a handle open.
        EXPECT_EQ(failing.opened, failing.closed) << why;
        EXPECT_TRUE(Take() == before) << why;
        EXPECT_EQ(CurrentMatch().Counters(), counters) << why;
        EXPECT_FALSE(Running()) << why;
        const QString text = "「" + QString::fromStdString(path.string()) +
                             "」にセーブできませんでした。\n" + fault.Why;
        EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}}));
    }
}

// Where a new file cannot keep what the old one has, the old one is written in place after a
// copy of it is kept: the message says why that could not be done, and where the old bytes
// are when they could not be put back.
TEST_F(GameScreenFilesTest, AFailedSaveInPlaceSaysWhyAndWhereTheOldBytesAre) {
    const std::filesystem::path path = folder / "old.dat";
    const std::filesystem::path other = folder / "other.dat";
    const std::string old = "an earlier save\r\n";
    struct Case {
        FileStep Step;
        int Error;
        // How many calls fail in a row. With 1 the write of the game fails but putting the old
        // bytes back succeeds; with 100 the putting back fails as well, and the copy has to be
        // kept.
        int Failures;
        bool Replaced; // another file takes the old one's place while the copy is written
        QString Why;
    };
    const Case cases[] = {
        // The saver may write the file but not read it: no copy, so it is not written.
        {FileStep::Read, EACCES, 1, false,
         "前のファイルを読み込めないため、その控えを作れず、上書きしませんでした（アクセスが許可"
         "されていません）。"},
        {FileStep::Write, ENOSPC, 1, false,
         "ファイルに書き込めませんでした（ディスクの空きが足りません）。"},
        {FileStep::Write, ENOSPC, 100, false,
         "ファイルに書き込めませんでした（ディスクの空きが足りません）。ファイルの前の内容は「%1」"
         "に残してあります。"},
        {FileStep::Write, 0, 0, true,
         "ファイルに書き込めませんでした（書き込む前に、別のファイルがその場所に置かれました）。"},
    };
    for (const Case& fault : cases) {
        const std::string why = fault.Why.toStdString();
        // An earlier case may have left its kept copy in the folder. It has to go, because the
        // names found after the save are counted below.
        for (const std::string& name : folder.Names()) {
            std::filesystem::remove(folder / name);
        }
        TestFolder::Put(path, old);
        failing = FailingFiles{};
        failing.ownerError = EPERM; // another user's file: it is written in place
        // The case with error 0 sets no fault: its failure comes from the file being swapped
        // during the save.
        if (fault.Error != 0) {
            failing.failAt = fault.Step;
            failing.error = fault.Error;
            failing.failingCall = 2; // the copy's own first write or read goes through
            failing.failures = fault.Failures;
            // Here the copy itself is what must fail, and reading the old file is its first read.
            if (fault.Step == FileStep::Read) {
                failing.failingCall = 1;
            }
        }
        bool swapped = false;
        if (fault.Replaced) {
            TestFolder::Put(other, "another file\r\n");
            failing.atWrite = [&] {
                // The hook may run for several writes, but the rename can happen just once: a
                // second one would find no other.dat and throw.
                if (!swapped) {
                    swapped = true;
                    std::filesystem::rename(other, path);
                }
            };
        }
        messages.Shown.clear();

        Choose("cmdSave", "old.dat");

        // What is left besides the save itself is the kept copy, if there is one. Its name is
        // chosen by the saver, so the test finds it this way instead of assuming a name.
        std::set<std::string> left = folder.Names();
        left.erase("old.dat");
        QString text =
            "「" + QString::fromStdString(path.string()) + "」にセーブできませんでした。\n";
        // The marker in the sentence also tells which cases expect a kept copy: its path is put
        // there, and the copy must hold the old bytes in full.
        if (fault.Why.contains("%1")) {
            ASSERT_EQ(left.size(), 1u) << why;
            const std::filesystem::path backup = folder / *left.begin();
            EXPECT_EQ(TestFolder::Content(backup), old) << why;
            text += fault.Why.arg(QString::fromStdString(backup.string()));
        } else {
            EXPECT_TRUE(left.empty()) << why;
            // When another file was moved into the place, that file must stay as it is. Writing
            // the game or the old bytes over it would destroy something the player never chose to
            // replace.
            EXPECT_EQ(TestFolder::Content(path), fault.Replaced ? "another file\r\n" : old) << why;
            text += fault.Why;
        }
        EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}})) << why;
    }
}

// The game is in the file, but its folder could not be brought onto the disk after the new
// file took the old one's place: the save is done, and may yet be lost in a power cut.
TEST_F(GameScreenFilesTest, ASaveWhoseFolderCannotBeFlushedSaysItIsSavedButMayBeLost) {
    const std::filesystem::path path = folder / "old.dat";
    TestFolder::Put(path, "an earlier save\r\n");
    failing.failAt = FileStep::Flush;
    failing.failingCall = 2; // the new file's flush goes through, the folder's fails

    Choose("cmdSave", "old.dat");

    // The new game is expected in the file although a message is shown: a warning after the
    // replacement must not be taken for a failed save, and the old bytes are not brought back.
    EXPECT_EQ(TestFolder::Content(path),
              WriteSavedGame(state.Match.Board, DefaultSettings, CurrentMatch().CountersToSave()));
    const QString text = "「" + QString::fromStdString(path.string()) +
                         "」にセーブしましたが、ディスクに書き終えたことを確かめられませんでした"
                         "（ディスクの読み書きでエラーが起きました）。コンピューターが急に止まる"
                         "と、このセーブが失われることがあります。";
    EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}}));
}

// A cause the game has no words for is named, not given in the system's English.
TEST_F(GameScreenFilesTest, ACauseWithoutWordsOfItsOwnIsNamed) {
    failing.failAt = FileStep::Create;
    // ENOKEY comes from Linux key handling and is not an error one expects from creating a file,
    // which makes it a good example of a cause without its own sentence.
    failing.error = ENOKEY;

    Choose("cmdSave", "new.dat");

    const QString text = "「" + QString::fromStdString((folder / "new.dat").string()) +
                         "」にセーブできませんでした。\nファイルを作れませんでした（思いがけない"
                         "エラー ENOKEY です）。";
    EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}}));
}

// A write may take fewer bytes than it was given, so the saver has to go on from where the last
// one stopped. At 7 bytes a time a game of over 2712 bytes needs at least 388 writes, and one
// skipped or repeated piece would make the contents differ.
TEST_F(GameScreenFilesTest, ASaveTheSystemTakesAFewBytesAtATimeIsWrittenWhole) {
    failing.writeAtMost = 7;
    const std::filesystem::path path = folder / "game.dat";
    TestFolder::Put(path, "an earlier save\r\n");

    Choose("cmdSave", "game.dat");

    EXPECT_EQ(TestFolder::Content(path),
              WriteSavedGame(state.Match.Board, DefaultSettings, CurrentMatch().CountersToSave()));
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(failing.opened, failing.closed);
}

// A write that takes 0 bytes reports no error, so a loop that simply goes on would never end. It
// has to count as a failure, and the player is given the words for a disk error.
TEST_F(GameScreenFilesTest, ASaveOfWhichTheSystemTakesNothingFailsAndSaysSo) {
    failing.writeAtMost = 0;
    const std::filesystem::path path = folder / "old.dat";
    TestFolder::Put(path, "an earlier save\r\n");

    Choose("cmdSave", "old.dat");

    EXPECT_EQ(TestFolder::Content(path), "an earlier save\r\n");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"old.dat"});
    const QString text =
        "「" + QString::fromStdString(path.string()) +
        "」にセーブできませんでした。\nファイルに書き込めませんでした（ディスクの読み書きで"
        "エラーが起きました）。";
    EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}}));
}

TEST_F(GameScreenFilesTest, ACounterTooLargeToBeReadBackIsNotSaved) {
    // 1 << 31 is 2147483648, one more than the largest value the loader accepts. The shift is done
    // in 64 bits because the result does not fit a 32-bit int.
    LoadPosition(CurrentMatch(), SavedCounters{0, std::int64_t{1} << 31, 0, 0});
    const std::filesystem::path path = folder / "old.dat";
    TestFolder::Put(path, "an earlier save");

    Choose("cmdSave", "old.dat");

    // The number is refused before the old file is harmed, so a game that could not be loaded
    // again does not cost the player the earlier save.
    EXPECT_EQ(TestFolder::Content(path), "an earlier save");
    const QString text =
        "「" + QString::fromStdString(path.string()) +
        "」にセーブできませんでした。\n手持ちセルが 2147483648 "
        "になっていて、セーブできる範囲（-2147483648～2147483647）を超えています。";
    EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}}));
}

TEST_F(GameScreenFilesTest, ASaveThroughALinkReplacesTheFileItLeadsToAndKeepsItsPermissions) {
    std::filesystem::create_directory(folder / "saves");
    const std::filesystem::path real = folder / "saves" / "real.dat";
    TestFolder::Put(real, "an earlier save\r\n");
    // Owner-only permissions differ from what a new file usually gets, so a replacement that did
    // not take them over would show up below.
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    // The link's target is relative and counts from the folder the link is in, not from the
    // current folder.
    std::filesystem::create_symlink("saves/real.dat", folder / "game.dat");

    Choose("cmdSave", "game.dat");

    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(TestFolder::Content(real),
              WriteSavedGame(state.Match.Board, DefaultSettings, CurrentMatch().CountersToSave()));
    // Renaming a new file onto the link itself would turn game.dat into a plain file and leave
    // real.dat old. The link must still be there with the same target.
    EXPECT_EQ(std::filesystem::read_symlink(folder / "game.dat"), "saves/real.dat");
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(GameScreenFilesTest, ASaveOntoSomethingThatIsNoFileLeavesItAndSaysWhatItIs) {
    std::filesystem::create_directory(folder / "folder.dat");
    // Opening a named pipe for writing waits until someone reads from it, so the saver has to find
    // out what the path is before it opens it in the ordinary way.
    ASSERT_EQ(::mkfifo((folder / "pipe.dat").c_str(), 0666), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"folder.dat", "ファイルではなく、フォルダーです。"},
        {"pipe.dat", "ファイルではなく、名前付きパイプです。"},
    };
    for (const auto& [name, why] : cases) {
        messages.Shown.clear();
        const Snapshot before = Take();

        Choose("cmdSave", name);

        EXPECT_TRUE(Take() == before) << name;
        // Both things must survive with their kind unchanged: a rename over the pipe would succeed
        // and put a plain file in its place.
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"folder.dat", "pipe.dat"}));
        EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.dat"));
        EXPECT_TRUE(std::filesystem::is_empty(folder / "folder.dat"));
        const QString text = "「" + QString::fromStdString((folder / name).string()) +
                             "」にセーブできませんでした。\n" + QString::fromUtf8(why);
        EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}}));
    }
}

// --- Load ------------------------------------------------------------------------------

TEST_F(GameScreenFilesTest, LoadShowsTheSavedBoardAndCountersAndStaysPaused) {
    // On the screen: the red block at (10, 10), a blue cell at (30, 30) and its tile.
    state.Match.Board.SetCell(state.Match.Board.CurLayer(), 30, 30, CellBlue);
    screen->PutTile(screen->BoardPicture(), 30, 30, TileBlue);
    std::vector<std::string> rows(50, Row({}));
    // The digits 1, 2 and 3 stand for a blue, a red and a pending cell. This row gives two blue,
    // one pending and two red.
    rows[1] = Row({{6, '1'}, {7, '1'}, {23, '3'}, {44, '2'}, {45, '2'}});
    rows[10] = Row({{10, '4'}, {11, '9'}}); // the red block's top row stays
    rows[11] = Row({{10, '0'}, {11, '5'}}); // and half of its bottom row
    rows[30] = Row({{30, '7'}});
    // The last number line fills the counter labels in this order: 152 in lblJikan, 35 in
    // lblShokibrue, 52 in lblJikanbrue and 152 in lblJikanred.
    TestFolder::Put(folder / "game.dat",
                    SaveText(rows, "1000,30,100,5\r\n5,200,0\r\n152,35,52,152\r\n"));
    Click("cmdStart");

    Choose("cmdLoad", "game.dat");

    EXPECT_FALSE(Running());
    EXPECT_EQ(state.DataFileName, (folder / "game.dat").string());
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(At(6, 1), CellBlue);
    EXPECT_EQ(At(23, 1), CellPending);
    EXPECT_EQ(At(45, 1), CellRed);
    EXPECT_EQ(PlaceImage(6, 1), ToQImage(BlueTilePicture()));
    EXPECT_EQ(PlaceImage(23, 1), ToQImage(PendingTilePicture()));
    EXPECT_EQ(PlaceImage(44, 1), ToQImage(RedTilePicture()));
    // "4" to "9" keep code and tile; "0" clears both.
    EXPECT_EQ(At(10, 10), CellRed);
    EXPECT_EQ(At(11, 10), CellRed);
    EXPECT_EQ(At(11, 11), CellRed);
    EXPECT_EQ(At(10, 11), CellEmpty);
    EXPECT_EQ(At(30, 30), CellBlue);
    EXPECT_EQ(PlaceImage(11, 11), ToQImage(RedTilePicture()));
    EXPECT_EQ(PlaceImage(30, 30), ToQImage(BlueTilePicture()));
    QImage black(10, 10, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(PlaceImage(10, 11), black);
    // The counts are of the places given as 1 and 2 only, not recounted from the board.
    EXPECT_EQ(Caption("lblSeibutubrue"), "2");
    // The red block keeps three cells through the digits 4, 9 and 5, so a recount of the board
    // would give 5 here and not 2.
    EXPECT_EQ(Caption("lblSeibutured"), "2");
    EXPECT_EQ(Caption("lblJikan"), "152");
    EXPECT_EQ(Caption("lblShokibrue"), "35");
    EXPECT_EQ(Caption("lblJikanbrue"), "52");
    EXPECT_EQ(Caption("lblJikanred"), "152");
    // What the player sees is the loaded board, at once.
    const QImage shown = screen->BoardPicture().grab().toImage();
    // The grabbed widget has the picture one pixel further right and down than the image does, so
    // the place at column 23, row 1 starts at (231, 11).
    EXPECT_EQ(shown.copy(1 + 230, 1 + 10, 10, 10).convertToFormat(QImage::Format_RGB32),
              ToQImage(PendingTilePicture()));
}

// The settings with zeros come first and must hide the labels; the second file must bring them
// back, so neither state can pass merely because it was there before.
TEST_F(GameScreenFilesTest, LoadedSettingsShowInTheirLabelsAtOnce) {
    const struct {
        std::string Numbers;
        MatchSettings Settings;
        bool GroupsShown;
    } cases[] = {
        {"0,0,0,0\r\n0,0,0\r\n0,0,0,0\r\n", MatchSettings{}, false},
        {"700,12,40,9\r\n3,25,6\r\n1,2,3,4\r\n", MatchSettings{700, 12, 40, 9, 3, 25, 6}, true},
    };
    for (const auto& loaded : cases) {
        TestFolder::Put(folder / "game.dat", SaveText({}, loaded.Numbers));
        Choose("cmdLoad", "game.dat");

        EXPECT_EQ(state.Match.Settings, loaded.Settings);
        for (const char* label :
             {"lblSeigen", "lblJikanbrue", "lblJikanbrue2", "lblJikanbrue3", "lblJikanbrue4",
              "lblRyoubrue", "lblJikanred", "lblJikanred2", "lblJikanred3", "lblRyoured"}) {
            EXPECT_EQ(Shown(label), loaded.GroupsShown) << label;
        }
    }
    // These values are from the second file, which is the last one loaded: 700, 40 and 9 are the
    // first, third and fourth settings and 25 is the sixth.
    EXPECT_EQ(Caption("lblSeigen"), "/ 700");
    EXPECT_EQ(Caption("lblJikanbrue2"), "/ 40");
    EXPECT_EQ(Caption("lblRyoubrue"), "(9)");
    EXPECT_EQ(Caption("lblJikanred2"), "/ 25");
    EXPECT_EQ(Caption("lblRyoured"), "(LV 7)");
    EXPECT_EQ(Caption("lblShokibrue"), "2");
}

TEST_F(GameScreenFilesTest, AFileWithAnotherTitleIsPassedOverInSilence) {
    std::string text = SaveText({}, "1,2,3,4\r\n5,6,7\r\n8,9,10,11\r\n");
    // The replaced title has the same 10 characters apart from the capital letter, so the rest of
    // the file is in order and the title alone decides. Letter case counts.
    text.replace(0, 10, "\"Kelvoran\"");
    TestFolder::Put(folder / "other.dat", text);
    Click("cmdStart");
    const Snapshot before = Take();

    Choose("cmdLoad", "other.dat");

    EXPECT_FALSE(Running());
    EXPECT_TRUE(Take() == before);
    EXPECT_TRUE(messages.Shown.empty());
    // The chosen name is kept even though nothing was loaded from the file.
    EXPECT_EQ(state.DataFileName, (folder / "other.dat").string());
}

TEST_F(GameScreenFilesTest, AFailedLoadChangesNothingAndSaysWhichFileAndWhy) {
    // A loader that waited on the pipe or read the endless device without a limit would never
    // return, so the watchdog is held for the length of the test.
    const Watchdog watchdog;
    const std::string whole = SaveText({Row({{0, '1'}})}, "1,2,3,4\r\n5,6,7\r\n8,9,10,11\r\n");
    // Skips the title line and 29 rows, 12 + 29 * 54 = 1578 bytes, then keeps 20 bytes of row 30:
    // the opening quote and 19 digits. With the title as item 1, row 30 is item 31, as the message
    // says.
    const std::string cutInRow30 = whole.substr(0, 12 + 29 * 54 + 20);
    // Cuts off the last number line. Title, 50 rows, 4 numbers and 3 numbers make 58 items, so the
    // first one missing is item 59.
    const std::string noCounters = whole.substr(0, whole.rfind("8,9"));
    // The bad number is the second on its line: 51 items for title and rows, 4 on the first line,
    // then 2 more give item 57. The message quotes it as written in the file.
    const std::string tooLarge = SaveText({}, "1,2,3,4\r\n5,7e12,7\r\n8,9,10,11\r\n");
    TestFolder::Put(folder / "cut.dat", cutInRow30);
    TestFolder::Put(folder / "short.dat", noCounters);
    TestFolder::Put(folder / "large.dat", tooLarge);
    TestFolder::Put(folder / "whole.dat", whole);
    std::filesystem::create_directory(folder / "folder.dat");
    ASSERT_EQ(::mkfifo((folder / "pipe.dat").c_str(), 0666), 0);
    struct Case {
        std::string Name;
        std::optional<FileStep> Fault;
        int Error = EIO;
        int FailingCall;
        std::size_t EndlessRead; // a device that never ends, when not 0
        QString Why;
    };
    const Case cases[] = {
        {"missing.dat", std::nullopt, 0, 1, 0,
         "ファイルを開けませんでした（ファイルまたはフォルダーが見つかりません）。"},
        {"whole.dat", FileStep::Open, EACCES, 1, 0,
         "ファイルを開けませんでした（アクセスが許可されていません）。"},
        {"whole.dat", FileStep::Read, EIO, 1, 0,
         "ファイルを読み込めませんでした（ディスクの読み書きでエラーが起きました）。"},
        // Read 100 bytes at a time, the disk fails in the middle of the board.
        {"whole.dat", FileStep::Read, EIO, 15, 0,
         "ファイルを読み込めませんでした（ディスクの読み書きでエラーが起きました）。"},
        {"whole.dat", std::nullopt, 0, 1, 1000,
         "ファイルを読み込めませんでした（16 MiB "
         "を超えていて、セーブデータにしては大きすぎます）。"},
        {"folder.dat", std::nullopt, 0, 1, 0, "ファイルではなく、フォルダーです。"},
        // A named pipe without a writer is refused at once; the game never waits for one.
        {"pipe.dat", std::nullopt, 0, 1, 0, "ファイルではなく、名前付きパイプです。"},
        {"cut.dat", std::nullopt, 0, 1, 0,
         "ファイルが途中で終わっていて、盤面の30行目（31番目の項目）がありません。"},
        {"short.dat", std::nullopt, 0, 1, 0,
         "ファイルが途中で終わっていて、時間（59番目の項目）がありません。"},
        {"large.dat", std::nullopt, 0, 1, 0,
         "赤増加までの時間（57番目の項目）の数「7e12」が、扱える範囲（-2147483648～2147483647）"
         "を超えています。"},
    };
    // Gives the board and picture something to lose. The whole file starts with a blue cell at (0,
    // 0), so a load that applied rows before it failed would also be seen in the snapshot.
    Put({{{3, 4}, CellBlue}, {{10, 10}, CellRed}});
    screen->PutTile(screen->BoardPicture(), 3, 4, TileBlue);
    for (const Case& load : cases) {
        failing = FailingFiles{};
        failing.failAt = load.Fault;
        failing.error = load.Error;
        failing.failingCall = load.FailingCall;
        // The 2739 bytes of the whole file thus take 28 reads. When the 15th fails, 1400 bytes are
        // in, which ends inside row 26, so the loader must hold back what it has until it has read
        // everything.
        failing.readAtMost = 100;
        failing.endlessRead = load.EndlessRead;
        messages.Shown.clear();
        Click("cmdStart");
        const Snapshot before = Take();
        const MatchCounters counters = CurrentMatch().Counters();

        Choose("cmdLoad", load.Name);

        EXPECT_FALSE(Running()) << load.Name;
        EXPECT_TRUE(Take() == before) << load.Name;
        EXPECT_EQ(CurrentMatch().Counters(), counters) << load.Name;
        EXPECT_EQ(failing.opened, failing.closed) << load.Name;
        const QString text = "「" + QString::fromStdString((folder / load.Name).string()) +
                             "」をロードできませんでした。\n" + load.Why;
        EXPECT_EQ(messages.Shown, (std::vector<ScriptedMessages::Message>{{text, Title}}))
            << load.Name;
    }
}

// Once the bytes have been read, a failing close takes nothing away from them, so the load counts
// as done and no message appears. In a save the same failure is an error, since written data may
// be lost.
TEST_F(GameScreenFilesTest, AFileThatFailsOnlyToCloseAfterItWasReadLoads) {
    TestFolder::Put(folder / "game.dat",
                    SaveText({Row({{5, '1'}})}, "700,12,40,9\r\n3,25,6\r\n1,2,3,4\r\n"));
    failing.failAt = FileStep::Close;

    Choose("cmdLoad", "game.dat");

    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(At(5, 0), CellBlue);
    EXPECT_EQ(state.Match.Settings, (MatchSettings{700, 12, 40, 9, 3, 25, 6}));
    EXPECT_EQ(CurrentMatch().CountersToSave(), (SavedCounters{1, 2, 3, 4}));
    EXPECT_EQ(failing.opened, failing.closed);
}

TEST_F(GameScreenFilesTest, WhatIsSavedLoadsBackAsItWas) {
    // Uses each code that is not empty and the far corner (49, 49). The settings and counters are
    // mostly different numbers, so that swapped fields would be noticed.
    Put({{{6, 1}, CellBlue}, {{23, 1}, CellPending}, {{10, 10}, CellRed}, {{49, 49}, CellRed}});
    state.Match.Settings = MatchSettings{800, 20, 60, 3, 2, 90, 4};
    LoadPosition(CurrentMatch(), SavedCounters{61, 17, 1, 61});
    Choose("cmdSave", "round.dat");
    // A copy of the board, taken before the match is emptied, to compare the loaded one with.
    const Board saved = state.Match.Board;

    state.Match.Board.Clear();
    state.Match.Settings = MatchSettings{};
    // Board, settings and counters are all reset first, so the values found after the load can
    // only have come from the file.
    CurrentMatch().NewMatch();
    Choose("cmdLoad", "round.dat");

    EXPECT_EQ(state.Match.Settings, (MatchSettings{800, 20, 60, 3, 2, 90, 4}));
    EXPECT_EQ(CurrentMatch().CountersToSave(), (SavedCounters{61, 17, 1, 61}));
    for (std::int32_t row = 0; row < 50; ++row) {
        for (std::int32_t column = 0; column < 50; ++column) {
            // Each board is read through its own current layer, since the two need not be on the
            // same one after the clearing and loading.
            ASSERT_EQ(At(column, row), saved.Cell(saved.CurLayer(), column, row))
                << column << "," << row;
        }
    }
}

TEST_F(GameScreenFilesTest, TheCliDrawsABoardPixelForPixelAsTheScreenShowsItLoaded) {
    std::vector<std::string> rows(50, Row({}));
    for (std::size_t r = 0; r < 50; ++r) {
        for (std::size_t c = 0; c < 50; ++c) {
            // The rule gives digits from 0 to 3, for example (7 + 6 + 2) % 4 = 3 at row 1, column
            // 2. Digits from 4 up are left out because they keep what was on the screen before,
            // which the command line has no knowledge of.
            rows[r][c] = static_cast<char>('0' + (r * 7 + c * 3 + r * c) % 4);
        }
    }
    TestFolder::Put(folder / "game.dat", SaveText(rows, "1,2,3,4\r\n5,6,0\r\n8,9,10,11\r\n"));
    Choose("cmdLoad", "game.dat");

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"render", (folder / "game.dat").string(), "-o",
                                        (folder / "game.png").string()};
    // The tool's error output is shown when it fails. The test stops here in that case, as there
    // would be no picture to read.
    ASSERT_EQ(RunCli(args, in, out, err), 0) << err.str();
    const std::string bytes = TestFolder::Content(folder / "game.png");
    const QImage rendered = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                             static_cast<int>(bytes.size()), "PNG");
    // Compares pixels and not file bytes, so the way the PNG is packed does not matter.
    EXPECT_EQ(PixelsOf(rendered), screen->BoardPicture().Pixels());
}

} // namespace
} // namespace kelvoran
