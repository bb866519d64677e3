// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/WholeFile.h"

#include "core/savegame/Attributes.h"
#include "core/savegame/FailingFiles.h"
#include "core/savegame/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Files that more than their saver use: their owners, groups, access control lists and
// other extended attributes stay as they were, and where a new file cannot take them the old
// file is written in place, after a copy of it was kept beside it.

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

const std::string Old = "the old save\r\n";
const std::string New = "the new save\r\n";

// Someone whose name no list of users holds: only their number counts.
constexpr std::uint32_t SomeUser = 12345;

struct stat StatusOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

bool Root() {
    return ::geteuid() == 0;
}

// Runs act in a process of its own as the user of that number, in the group of the same
// number and no other, and answers whether act answered true there.
bool AsUser(std::uint32_t user, const std::function<bool()>& act) {
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        const bool done =
            ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0 && act();
        std::_Exit(done ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SharedFilesTest : public testing::Test {
protected:
    // The old file at path with the access list given, or false where its file system keeps
    // none.
    static bool PutWithList(const fs::path& path, const std::string& list) {
        TestFolder::Put(path, Old);
        const int error = SetAttributeOf(path, AccessListName, list);
        EXPECT_TRUE(error == 0 || error == ENOTSUP) << std::generic_category().message(error);
        return error == 0;
    }

    // The new files were all made in the test's folder, and none is left.
    void ExpectNoNewFileLeft() {
        for (const fs::path& created : files.created) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(created))) << created;
        }
        EXPECT_EQ(files.opened, files.closed);
    }

    TestFolder folder;
    FailingFiles files;
};

// --- A new file takes everything the old one has ------------------------------------------

TEST_F(SharedFilesTest, AnAccessListIsKeptWhetherItNarrowsOrWidensThePermissions) {
    const struct {
        const char* Name;
        std::string List;
    } cases[] = {
        // Without its list, this file would give its group rw-, the mask's bits.
        {"group r--, mask rw-, a user rw-", AccessList({{OwnerEntry, 6},
                                                        {UserEntry, 6, SomeUser},
                                                        {GroupEntry, 4},
                                                        {MaskEntry, 6},
                                                        {OthersEntry, 0}})},
        {"a named group r--", AccessList({{OwnerEntry, 6},
                                          {GroupEntry, 0},
                                          {NamedGroupEntry, 4, SomeUser},
                                          {MaskEntry, 4},
                                          {OthersEntry, 0}})},
        {"a user who may only write, others r--", AccessList({{OwnerEntry, 6},
                                                              {UserEntry, 2, SomeUser},
                                                              {GroupEntry, 0},
                                                              {MaskEntry, 2},
                                                              {OthersEntry, 4}})},
    };
    const fs::path path = folder / "game.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove(path);
        if (!PutWithList(path, c.List)) {
            GTEST_SKIP() << "the test folder's file system keeps no access lists";
        }
        const struct stat old = StatusOf(path);
        files = FailingFiles{};

        EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

        EXPECT_EQ(AttributeOf(path, AccessListName), c.List);
        EXPECT_EQ(StatusOf(path).st_mode, old.st_mode);
        // A new file took the old one's place, as when there is no list.
        EXPECT_NE(StatusOf(path).st_ino, old.st_ino);
        EXPECT_EQ(TestFolder::Content(path), New);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
        ExpectNoNewFileLeft();
    }
}

TEST_F(SharedFilesTest, ExtendedAttributesAreKept) {
    const fs::path path = folder / "game.dat";
    TestFolder::Put(path, Old);
    const std::string bytes("\0\1\2\xff", 4);
    const int error = SetAttributeOf(path, "user.kelvoran.note", "a note");
    if (error == ENOTSUP) {
        GTEST_SKIP() << "the test folder's file system keeps no attributes of users";
    }
    ASSERT_EQ(error, 0);
    ASSERT_EQ(SetAttributeOf(path, "user.kelvoran.bytes", bytes), 0);
    const ino_t old = StatusOf(path).st_ino;

    EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

    EXPECT_EQ(AttributeOf(path, "user.kelvoran.note"), "a note");
    EXPECT_EQ(AttributeOf(path, "user.kelvoran.bytes"), bytes);
    EXPECT_NE(StatusOf(path).st_ino, old);
    EXPECT_EQ(TestFolder::Content(path), New);
    ExpectNoNewFileLeft();
}

TEST_F(SharedFilesTest, AFolderDefaultListGivesTheNewFileNoListTheOldOneLacked) {
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    const int error = SetAttributeOf(shared, DefaultListName,
                                     AccessList({{OwnerEntry, 7},
                                                 {UserEntry, 7, SomeUser},
                                                 {GroupEntry, 5},
                                                 {MaskEntry, 7},
                                                 {OthersEntry, 5}}));
    if (error == ENOTSUP) {
        GTEST_SKIP() << "the test folder's file system keeps no access lists";
    }
    ASSERT_EQ(error, 0);
    const fs::path path = shared / "game.dat";
    TestFolder::Put(path, Old);
    ASSERT_EQ(::removexattr(path.c_str(), AccessListName.c_str()), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);

    EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

    EXPECT_EQ(AttributeOf(path, AccessListName), std::nullopt);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0644u);
    EXPECT_EQ(TestFolder::Content(path), New);
}

// --- Where a new file cannot, the old one is written in place ------------------------------

TEST_F(SharedFilesTest, AnAttributeTheNewFileCannotTakeHasTheOldFileWrittenInPlace) {
    const fs::path path = folder / "game.dat";
    TestFolder::Put(path, Old);
    const int error = SetAttributeOf(path, "user.kelvoran.note", "a note");
    if (error == ENOTSUP) {
        GTEST_SKIP() << "the test folder's file system keeps no attributes of users";
    }
    ASSERT_EQ(error, 0);
    const ino_t old = StatusOf(path).st_ino;
    files.attributeError = EPERM;

    EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

    EXPECT_EQ(StatusOf(path).st_ino, old);
    EXPECT_EQ(AttributeOf(path, "user.kelvoran.note"), "a note");
    EXPECT_EQ(TestFolder::Content(path), New);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
    ExpectNoNewFileLeft();
}

TEST_F(SharedFilesTest, AFileWrittenInPlaceShowsTheNewBytesUnderAllItsNames) {
    TestFolder::Put(folder / "game.dat", Old);
    fs::create_hard_link(folder / "game.dat", folder / "copy.dat");
    files.ownerError = EPERM;

    EXPECT_EQ(WriteWholeFile(folder / "game.dat", New, files), std::nullopt);

    EXPECT_EQ(TestFolder::Content(folder / "game.dat"), New);
    EXPECT_EQ(TestFolder::Content(folder / "copy.dat"), New);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"game.dat", "copy.dat"}));
    ExpectNoNewFileLeft();
}

TEST_F(SharedFilesTest, TheCopyIsOnTheDiskUnderItsNameBeforeTheOldFileIsEmptied) {
    const fs::path path = folder / "game.dat";
    TestFolder::Put(path, std::string(3000, 'o'));
    files.ownerError = EPERM;
    files.writeAtMost = 1000;
    // How often the folder was flushed at each write: three of the copy, while the old file
    // is untouched, then five in place.
    std::vector<std::size_t> flushed;
    files.atWrite = [&] {
        flushed.push_back(files.syncedFolders.size());
        if (flushed.size() <= 3) {
            EXPECT_EQ(TestFolder::Content(path), std::string(3000, 'o'));
        }
    };

    EXPECT_EQ(WriteWholeFile(path, std::string(5000, 'n'), files), std::nullopt);

    EXPECT_EQ(flushed, (std::vector<std::size_t>{0, 0, 0, 1, 1, 1, 1, 1}));
    EXPECT_EQ(files.syncedFolders, std::vector<fs::path>{folder.Path()});
    EXPECT_EQ(TestFolder::Content(path), std::string(5000, 'n'));
}

struct InPlaceFault {
    const char* Name;
    FileStep Step; // the step whose calls fail
    int Error;
    int FailingCall;
    int Failures;
    FileStep Reported;
    bool CopyLeft; // the old bytes could not be written back, and their copy stays
};

void PrintTo(const InPlaceFault& fault, std::ostream* os) {
    *os << fault.Name;
}

class InPlaceFaultTest : public SharedFilesTest,
                         public testing::WithParamInterface<InPlaceFault> {};

// 3000 old bytes and 5000 new ones, 1000 a write: the copy takes writes 1 to 3, the file
// written in place 4 to 8, and writing the old bytes back 9 to 11. The copy is flushed
// first, then the folder, then the file written in place, then the file written back; the
// copy is closed first, then the file written in place.
TEST_P(InPlaceFaultTest, LeavesTheOldBytesInTheFileOrTheFailureNamesTheirCopy) {
    const fs::path path = folder / "game.dat";
    const std::string old = "old save\r\n" + std::string(2990, 'o');
    const std::string bytes(5000, 'n');
    TestFolder::Put(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const struct stat before = StatusOf(path);
    files.ownerError = EPERM;
    files.writeAtMost = 1000;
    files.failAt = GetParam().Step;
    files.error = GetParam().Error;
    files.failingCall = GetParam().FailingCall;
    files.failures = GetParam().Failures;

    const std::optional<FileFailure> failure = WriteWholeFile(path, bytes, files);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Step, GetParam().Reported);
    EXPECT_EQ(failure->Error, GetParam().Error);
    EXPECT_EQ(failure->Path, path);
    EXPECT_EQ(failure->Target, path);
    EXPECT_EQ(files.opened, files.closed);
    const struct stat after = StatusOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (GetParam().CopyLeft) {
        ASSERT_EQ(failure->Backup.parent_path(), folder.Path());
        const std::string copy = failure->Backup.filename().string();
        EXPECT_TRUE(copy.starts_with(".game.dat.kelvoran-")) << copy;
        EXPECT_EQ(TestFolder::Content(failure->Backup), old);
        EXPECT_EQ(StatusOf(failure->Backup).st_mode & 0077, 0u);
        EXPECT_EQ(folder.Names(), (std::set<std::string>{"game.dat", copy}));
    } else {
        EXPECT_EQ(failure->Backup, fs::path());
        EXPECT_EQ(TestFolder::Content(path), old);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InPlaceFaultTest,
    testing::Values(
        InPlaceFault{"CopyCannotBeWritten", FileStep::Write, ENOSPC, 1, 1, FileStep::Write, false},
        InPlaceFault{"CopyCannotBeFlushed", FileStep::Flush, EIO, 1, 1, FileStep::Flush, false},
        InPlaceFault{"CopyCannotBeClosed", FileStep::Close, EIO, 1, 1, FileStep::Close, false},
        InPlaceFault{"FolderCannotBeFlushed", FileStep::Flush, EIO, 2, 1, FileStep::Flush, false},
        InPlaceFault{"WriteFailsHalfway", FileStep::Write, ENOSPC, 5, 1, FileStep::Write, false},
        InPlaceFault{"FlushFails", FileStep::Flush, EIO, 3, 1, FileStep::Flush, false},
        InPlaceFault{"CloseFails", FileStep::Close, EIO, 2, 1, FileStep::Close, false},
        InPlaceFault{"NothingCanBeWrittenBack", FileStep::Write, ENOSPC, 5, 100, FileStep::Write,
                     true}),
    [](const testing::TestParamInfo<InPlaceFault>& info) { return info.param.Name; });

// --- Two users ----------------------------------------------------------------------------

// A shared folder, and in it a save of one user's that an access list lets another read and
// write. The users are numbers no list of users holds.
class TwoUsersTest : public SharedFilesTest {
protected:
    static constexpr std::uint32_t Owner = 2000001;
    static constexpr std::uint32_t Other = 2000002;

    void SetUp() override {
        if (!Root()) {
            GTEST_SKIP() << "only the superuser can act as two other users here; "
                            "tests/cli/file-targets does the same as two users when it can";
        }
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0711), 0);
        fs::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    }

    // The owner's private file with a list that gives the other user what is given.
    bool PutOwnersFile(const fs::path& path, std::uint16_t others) {
        const std::string list = AccessList({{OwnerEntry, 6},
                                             {UserEntry, others, Other},
                                             {GroupEntry, 0},
                                             {MaskEntry, others},
                                             {OthersEntry, 0}});
        if (!PutWithList(path, list)) {
            return false;
        }
        EXPECT_EQ(::chown(path.c_str(), Owner, Owner), 0);
        return true;
    }

    const fs::path shared = folder / "shared";
};

TEST_F(TwoUsersTest, AnotherUsersSaveLeavesTheFileTheOwnersWithItsList) {
    const fs::path path = shared / "game.dat";
    if (!PutOwnersFile(path, 6)) {
        GTEST_SKIP() << "the test folder's file system keeps no access lists";
    }
    const struct stat old = StatusOf(path);
    const std::optional<std::string> list = AttributeOf(path, AccessListName);

    EXPECT_TRUE(AsUser(Other, [&] { return !WriteWholeFile(path, New).has_value(); }));

    const struct stat now = StatusOf(path);
    EXPECT_EQ(now.st_uid, Owner);
    EXPECT_EQ(now.st_gid, Owner);
    EXPECT_EQ(now.st_mode, old.st_mode);
    EXPECT_EQ(AttributeOf(path, AccessListName), list);
    EXPECT_EQ(TestFolder::Content(path), New);
    EXPECT_EQ(TestFolder::NamesIn(shared), std::set<std::string>{"game.dat"});
    // The owner reads it, and saves over it again.
    EXPECT_TRUE(AsUser(Owner, [&] {
        const auto read = ReadWholeFile(path);
        return std::holds_alternative<std::string>(read) && std::get<std::string>(read) == New &&
               !WriteWholeFile(path, Old).has_value();
    }));
    EXPECT_EQ(TestFolder::Content(path), Old);
}

TEST_F(TwoUsersTest, AFileAnotherUserMayWriteButNotReadIsNotSavedOverByThem) {
    const fs::path path = shared / "game.dat";
    if (!PutOwnersFile(path, 2)) {
        GTEST_SKIP() << "the test folder's file system keeps no access lists";
    }

    // No copy of the old bytes can be kept, and so the file is not written in place.
    EXPECT_TRUE(AsUser(Other, [&] {
        const std::optional<FileFailure> failure = WriteWholeFile(path, New);
        return failure && failure->Step == FileStep::Read && failure->Error == EACCES;
    }));

    EXPECT_EQ(StatusOf(path).st_uid, Owner);
    EXPECT_EQ(TestFolder::Content(path), Old);
    EXPECT_EQ(TestFolder::NamesIn(shared), std::set<std::string>{"game.dat"});
}

} // namespace
} // namespace kelvoran
