// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/WholeFile.h"

#include "core/savegame/FailingFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

// Checks that WriteWholeFile and ReadWholeFile carry all the bytes, and that a save failing at any
// of the steps listed leaves the old file whole and no new one behind. Tests run in a temporary
// folder made and removed around them. Faults come from a FailingFiles seam passed as the last
// argument; where it is left out, the call works on the default files. The expected text of a
// failure is the generic category's message for its errno value.
std::string Reason(int error) {
    return std::generic_category().message(error);
}

// Each test gets a folder of its own.
class SavedGameFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "kelvoran-test-XXXXXX").string();
        // mkdtemp makes the folder and writes its name over the X's, in the string itself. The
        // name is therefore taken into folder only after the call.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Lists whatever is directly in the folder, so a new file left behind shows up under whatever
    // name the writer chose for it.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    static void Put(const fs::path& path, const std::string& bytes) {
        // The stream is a temporary: it is closed, and its bytes handed to the system, by the end
        // of this line. A file already there is emptied first.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string Content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // These iterators give the raw bytes and skip no white space. A file that cannot be opened
        // reads as no bytes, so tests that care whether it exists look at Names as well.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Bytes of every value, over more than one read buffer.
    static std::string ManyBytes(std::size_t size) {
        std::string bytes;
        for (std::size_t i = 0; i < size; ++i) {
            // As 7 and 256 share no factor, 256 bytes in a row have 256 different values: 0, 7, 14
            // and so on, with 259 % 256 = 3 at i = 37.
            bytes += static_cast<char>(i * 7 % 256);
        }
        return bytes;
    }

    fs::path folder;
};

// --- Writing ------------------------------------------------------------------------------

TEST_F(SavedGameFileTest, WritesANewFileUnderExactlyTheNameGiven) {
    const std::string bytes = ManyBytes(200'000);

    EXPECT_EQ(WriteWholeFile(folder / "game", bytes), std::nullopt);

    // No ending is added to the name, and nothing else is left in the folder.
    EXPECT_EQ(Names(), std::set<std::string>{"game"});
    EXPECT_EQ(Content(folder / "game"), bytes);
}

TEST_F(SavedGameFileTest, ReplacesTheWholeOfAnOldFile) {
    // Far longer than the five new bytes, so a rest of the old file would show.
    Put(folder / "game.dat", std::string(5000, 'o'));

    EXPECT_EQ(WriteWholeFile(folder / "game.dat", "new\r\n"), std::nullopt);

    EXPECT_EQ(Names(), std::set<std::string>{"game.dat"});
    EXPECT_EQ(Content(folder / "game.dat"), "new\r\n");
}

TEST_F(SavedGameFileTest, WritesEverythingWhenTheSystemTakesLittleAtATime) {
    FailingFiles files;
    // The 1000 bytes now need at least 143 writes, 142 of 7 bytes and one of 6. A writer that took
    // a short write for the whole would lose the rest.
    files.writeAtMost = 7;
    const std::string bytes = ManyBytes(1000);

    EXPECT_EQ(WriteWholeFile(folder / "game.dat", bytes, files), std::nullopt);

    EXPECT_EQ(Content(folder / "game.dat"), bytes);
    EXPECT_EQ(files.opened, files.closed);
}

TEST_F(SavedGameFileTest, TheNewFileIsMadeInTheSameFolderUnderAFreeName) {
    // Two names are taken already: the writer goes on to a third.
    FailingFiles files;
    files.failAt = FileStep::Create;
    files.error = EEXIST;
    // With failingCall at 1, calls 1 and 2 answer EEXIST and the third goes through to the system.
    files.failures = 2;

    EXPECT_EQ(WriteWholeFile(folder / "game.dat", "new", files), std::nullopt);

    // The seam notes a name before it fails the call, so the two refused names count along with
    // the one that worked.
    ASSERT_EQ(files.created.size(), 3u);
    // A set drops doubles, so three entries mean that no name was tried twice.
    EXPECT_EQ(std::set<fs::path>(files.created.begin(), files.created.end()).size(), 3u);
    for (const fs::path& path : files.created) {
        EXPECT_EQ(path.parent_path(), folder);
        EXPECT_NE(path, folder / "game.dat");
    }
    EXPECT_EQ(Names(), std::set<std::string>{"game.dat"});
    EXPECT_EQ(Content(folder / "game.dat"), "new");
}

struct FaultCase {
    std::string name;
    FileStep step; // the step whose calls fail
    int error;
    int failingCall;
    // Differs from step where Create fails for want of permission: that is told as ReadOnlyFolder.
    FileStep reported; // the step the failure is told as
    // For steps that matter only with an old file there: asking whether it may be written, and
    // taking over its permissions.
    bool onlyOverAnOldFile = false;
};

// GoogleTest finds this by its argument's namespace and prints the case's name in place of its raw
// bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the folder and helpers from the one base and GetParam from the other.
class WriteFaultTest : public SavedGameFileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(WriteFaultTest, LeavesTheOldFileAsItWasAndNoNewFileBehind) {
    const fs::path target = folder / "game.dat";
    const std::string old = "old save\r\n" + ManyBytes(3000);
    // Once over an old file, once where there was none.
    for (const bool oldFileThere : {true, false}) {
        if (!oldFileThere && GetParam().onlyOverAnOldFile) {
            continue;
        }
        SCOPED_TRACE(oldFileThere ? "over an old file" : "as a new file");
        fs::remove(target);
        if (oldFileThere) {
            Put(target, old);
        }
        // Made anew in each round, since the seam counts calls from its creation on and
        // failingCall goes by that count.
        FailingFiles files;
        files.failAt = GetParam().step;
        files.error = GetParam().error;
        files.failingCall = GetParam().failingCall;
        // The 5000 bytes take at least five writes, so a failure at the third comes when 2000
        // bytes are already in the new file.
        files.writeAtMost = 1000;

        const std::optional<FileFailure> failure = WriteWholeFile(target, ManyBytes(5000), files);

        ASSERT_TRUE(failure.has_value());
        // One call alone fails, as failures stays at 1. What the writer does afterwards to clean
        // up works again, and must not hide the first failure.
        EXPECT_EQ(failure->Step, GetParam().reported);
        EXPECT_EQ(failure->Path, target);
        EXPECT_EQ(failure->Target, target);
        EXPECT_EQ(failure->Error, GetParam().error);
        EXPECT_EQ(failure->Reason, Reason(GetParam().error));
        EXPECT_EQ(files.opened, files.closed);
        if (oldFileThere) {
            EXPECT_EQ(Names(), std::set<std::string>{"game.dat"});
            // The old bytes must be there after a failed flush or close too, so both have to come
            // before the rename.
            EXPECT_EQ(Content(target), old);
        } else {
            EXPECT_EQ(Names(), std::set<std::string>{});
        }
    }
}

// The number in a case is the first failing call, and the last step is the one reported.
// GoogleTest builds the tests' names from the case names, so these must differ and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, WriteFaultTest,
    testing::Values(
        FaultCase{"Find", FileStep::Find, EACCES, 1, FileStep::Find},
        FaultCase{"ReadOnlyFile", FileStep::ReadOnlyFile, EACCES, 1, FileStep::ReadOnlyFile, true},
        FaultCase{"FileOnAReadOnlyDisk", FileStep::ReadOnlyFile, EROFS, 1, FileStep::ReadOnlyFile,
                  true},
        // A folder that takes no new file, however the system says so.
        FaultCase{"ReadOnlyFolder", FileStep::Create, EACCES, 1, FileStep::ReadOnlyFolder},
        FaultCase{"FolderOfAnotherOwner", FileStep::Create, EPERM, 1, FileStep::ReadOnlyFolder},
        FaultCase{"FolderOnAReadOnlyDisk", FileStep::Create, EROFS, 1, FileStep::ReadOnlyFolder},
        FaultCase{"NoRoomForANewFile", FileStep::Create, ENOSPC, 1, FileStep::Create},
        FaultCase{"Permissions", FileStep::Permissions, EIO, 1, FileStep::Permissions, true},
        FaultCase{"FirstWrite", FileStep::Write, ENOSPC, 1, FileStep::Write},
        FaultCase{"WriteAfterSomeWereWritten", FileStep::Write, ENOSPC, 3, FileStep::Write},
        FaultCase{"Flush", FileStep::Flush, EIO, 1, FileStep::Flush},
        FaultCase{"Close", FileStep::Close, EIO, 1, FileStep::Close},
        FaultCase{"Rename", FileStep::Rename, EXDEV, 1, FileStep::Rename}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(SavedGameFileTest, AFolderThatDoesNotExistFailsToHoldTheNewFile) {
    const fs::path target = folder / "missing" / "game.dat";

    const std::optional<FileFailure> failure = WriteWholeFile(target, "new");

    ASSERT_TRUE(failure.has_value());
    // Nothing at the target is no failure in itself, since a save may make a new file. So the
    // missing folder is told as Create and not as Find.
    EXPECT_EQ(failure->Step, FileStep::Create);
    EXPECT_EQ(failure->Path, target);
    EXPECT_EQ(failure->Reason, Reason(ENOENT));
}

TEST_F(SavedGameFileTest, AFolderInTheWayIsNotReplaced) {
    fs::create_directory(folder / "game.dat");
    // Shows afterwards that the folder is the same one and was not emptied.
    Put(folder / "game.dat" / "inside", "kept");
    FailingFiles files;

    const std::optional<FileFailure> failure = WriteWholeFile(folder / "game.dat", "new", files);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Step, FileStep::NotAFile);
    EXPECT_EQ(failure->Kind, FileKind::Folder);
    EXPECT_TRUE(files.created.empty());
    EXPECT_EQ(Names(), std::set<std::string>{"game.dat"});
    EXPECT_EQ(Content(folder / "game.dat" / "inside"), "kept");
}

// --- Reading ------------------------------------------------------------------------------

TEST_F(SavedGameFileTest, ReadsEveryByteOfAFile) {
    const std::string bytes = ManyBytes(200'000);
    Put(folder / "game.dat", bytes);
    FailingFiles files;

    const auto read = ReadWholeFile(folder / "game.dat", files);

    // Ends the test if the read failed, as std::get would throw on a variant that holds the
    // failure.
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), bytes);
    EXPECT_EQ(files.opened, files.closed);
}

TEST_F(SavedGameFileTest, ReadsAnEmptyFileAsNoBytes) {
    Put(folder / "empty.dat", "");
    const auto read = ReadWholeFile(folder / "empty.dat");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    // An empty file is a success with an empty string, distinct from a failure.
    EXPECT_EQ(std::get<std::string>(read), "");
}

TEST_F(SavedGameFileTest, ReadingSaysWhichFileFailedAndWhy) {
    const fs::path missing = folder / "missing.dat";
    const fs::path present = folder / "game.dat";
    Put(present, ManyBytes(200'000));

    FailingFiles failingRead;
    failingRead.failAt = FileStep::Read;
    // The first read works, so the failure comes when some bytes are already there; these must not
    // be handed out as if they were the file.
    failingRead.failingCall = 2;
    FailingFiles endless;
    // Reads give up to 1000 bytes without ever coming to an end, so the reader has to stop by a
    // bound of its own, told as EFBIG.
    endless.endlessRead = 1000;
    FailingFiles plain;

    const struct {
        const char* name;
        fs::path path;
        // A reference, so that the checks below see the counts of the very seam the read went
        // through.
        FailingFiles& files;
        FileStep step;
        int error;
    } cases[] = {
        {"missing file", missing, plain, FileStep::Open, ENOENT},
        {"failing read", present, failingRead, FileStep::Read, EIO},
        {"endless file", present, endless, FileStep::Read, EFBIG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadWholeFile(c.path, c.files);
        const auto* failure = std::get_if<FileFailure>(&read);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->Step, c.step);
        EXPECT_EQ(failure->Path, c.path);
        EXPECT_EQ(failure->Error, c.error);
        EXPECT_EQ(failure->Reason, Reason(c.error));
        // Holds for the missing file as well: an open that fails is not counted, so both are 0.
        EXPECT_EQ(c.files.opened, c.files.closed);
    }
}

} // namespace
} // namespace kelvoran
