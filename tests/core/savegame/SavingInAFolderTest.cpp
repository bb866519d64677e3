// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/UnfinishedFiles.h"
#include "core/savegame/WholeFile.h"

#include "core/savegame/FailingFiles.h"
#include "core/savegame/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// What a save does in the folder of its file: the names it gives new files, the longest
// paths, flushing the folder, and new files taken away when a signal ends the program.

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

const std::string Old = "the old save\r\n";
const std::string New = "the new save\r\n";

class SavingInAFolderTest : public testing::Test {
protected:
    TestFolder folder;
    FailingFiles files;
};

TEST_F(SavingInAFolderTest, NewFilesAreHiddenAndNameTheGameAndTheFileTheyStandFor) {
    const fs::path path = folder / "game.dat";
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "written in place" : "replaced");
        TestFolder::Put(path, Old);
        files = FailingFiles{};
        files.ownerError = inPlace ? EPERM : 0;

        EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

        ASSERT_EQ(files.created.size(), 1u);
        const std::string name = files.created[0].filename().string();
        EXPECT_TRUE(name.starts_with(".game.dat.kelvoran-")) << name;
        EXPECT_TRUE(name.ends_with(".tmp")) << name;
        EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
    }
}

TEST_F(SavingInAFolderTest, APathAsLongAsTheSystemTakesCanBeSavedAndSavedOver) {
    // The name is short; the new file's beside it is longer, and so would its whole path be.
    constexpr std::size_t Longest = PATH_MAX - 1;
    const std::string name(40, 'g');
    fs::path deep = folder.Path();
    while (Longest - deep.native().size() > 290) {
        deep /= std::string(200, 'd');
    }
    deep /= std::string(Longest - deep.native().size() - 1 - name.size() - 1, 'e');
    fs::create_directories(deep);
    const fs::path path = deep / name;
    ASSERT_EQ(path.native().size(), Longest);

    for (const std::string& bytes : {Old, New}) {
        files = FailingFiles{};
        EXPECT_EQ(WriteWholeFile(path, bytes, files), std::nullopt);
        const auto read = ReadWholeFile(path);
        ASSERT_TRUE(std::holds_alternative<std::string>(read));
        EXPECT_EQ(std::get<std::string>(read), bytes);
        EXPECT_EQ(TestFolder::NamesIn(deep), std::set<std::string>{name});
        EXPECT_EQ(files.opened, files.closed);
    }
}

TEST_F(SavingInAFolderTest, TheFolderIsFlushedOnceTheNewNameIsInIt) {
    const fs::path path = folder / "game.dat";
    for (const bool over : {false, true}) {
        SCOPED_TRACE(over ? "over an old file" : "as a new file");
        fs::remove(path);
        if (over) {
            TestFolder::Put(path, Old);
        }
        files = FailingFiles{};

        EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

        EXPECT_EQ(files.syncedFolders, std::vector<fs::path>{folder.Path()});
    }
    // The new file's flush is the first, the folder's the second: when only the folder's
    // fails, the file already holds the new bytes, and the failure says so.
    TestFolder::Put(path, Old);
    files = FailingFiles{};
    files.failAt = FileStep::Flush;
    files.failingCall = 2;

    const std::optional<FileFailure> failure = WriteWholeFile(path, New, files);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Step, FileStep::Flush);
    EXPECT_TRUE(failure->Replaced);
    EXPECT_EQ(TestFolder::Content(path), New);

    // When the new file's own flush fails, nothing is replaced.
    files = FailingFiles{};
    files.failAt = FileStep::Flush;
    TestFolder::Put(path, Old);
    const std::optional<FileFailure> early = WriteWholeFile(path, New, files);
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->Step, FileStep::Flush);
    EXPECT_FALSE(early->Replaced);
    EXPECT_EQ(TestFolder::Content(path), Old);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
    EXPECT_EQ(files.opened, files.closed);
}

// What a program's handler of SIGTERM does: takes the unfinished files away, then ends the
// program as the signal would have.
void EndOnSignal(int signal) {
    RemoveUnfinishedFiles();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

TEST_F(SavingInAFolderTest, ASignalWhileSavingLeavesNoNewFileBehind) {
    const fs::path path = folder / "game.dat";
    const struct {
        const char* Name;
        bool OldFile;
        bool InPlace;
        int SignalAtWrite;
        std::set<std::string> Left; // besides a copy of the old file, when it was written in place
    } cases[] = {
        {"over an old file", true, false, 1, {"game.dat"}},
        {"as a new file", false, false, 1, {}},
        // The copy of the old file was written; it is the only whole one now, and stays.
        {"written in place", true, true, 2, {"game.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const std::string& name : folder.Names()) {
            fs::remove(folder / name);
        }
        if (c.OldFile) {
            TestFolder::Put(path, Old);
        }
        files = FailingFiles{};
        files.ownerError = c.InPlace ? EPERM : 0;
        int writes = 0;
        files.atWrite = [&] {
            if (++writes == c.SignalAtWrite) {
                std::raise(SIGTERM);
            }
        };

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGTERM, EndOnSignal);
            static_cast<void>(WriteWholeFile(path, New, files));
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
        std::set<std::string> names = folder.Names();
        if (c.InPlace) {
            ASSERT_EQ(names.size(), 2u);
            const std::string copy = *names.begin(); // a hidden name comes first
            EXPECT_TRUE(copy.starts_with(".game.dat.kelvoran-")) << copy;
            EXPECT_EQ(TestFolder::Content(folder / copy), Old);
            names.erase(copy);
        } else if (c.OldFile) {
            EXPECT_EQ(TestFolder::Content(path), Old);
        }
        EXPECT_EQ(names, c.Left);
    }
}

} // namespace
} // namespace kelvoran
