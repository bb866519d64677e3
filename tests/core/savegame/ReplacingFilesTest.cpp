// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/WholeFile.h"

#include "core/savegame/FailingFiles.h"
#include "core/savegame/TestFolder.h"
#include "core/savegame/Watchdog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What a save replaces and what it leaves alone: links, permissions, owners, nodes that are
// no files, and names as long as the folder takes.

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

// Checks, on real files in a folder of the test's own, what WriteWholeFile and ReadWholeFile do
// when the path leads to a link, a file of another owner, a node that is no regular file, or a
// very long name. A test lays out the nodes, makes the call through the FailingFiles seam, then
// looks at both the disk and what the seam noted: names created, owners asked for, files opened
// and closed. Those notes add up over calls, so a test that loops puts a new seam in place before
// the next save.
const std::string Old = "the old save\r\n";
const std::string New = "the new save\r\n";

// Goes by the effective user id, as the system does when it checks permissions, and not by the
// user who started the process.
bool Root() {
    return ::geteuid() == 0;
}

// Uses lstat, so a link is described itself and not what it leads to. When the call fails, the
// check is marked as failed and the struct comes back zeroed, with a mode that is no kind of node.
struct stat LinkStatus(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The mask drops the bits for the kind of node and keeps the permissions with setuid, setgid and
// sticky: a regular file's 0100640 becomes 0640.
mode_t PermissionsOf(const fs::path& path) {
    return LinkStatus(path).st_mode & 07777;
}

// Whether a name is whole UTF-8: no character cut short at its end or in its middle.
bool WholeUtf8(const std::string& name) {
    std::size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The first byte of a character tells its length. For the "あ" used below it is 0xe3, which
        // is below 0xf0 but not below 0xe0, so 3 bytes.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        // A byte of the form 10xxxxxx cannot begin a character, so finding one here means that a
        // character lost its start. The second half catches a cut at the end: of "あ" with two
        // bytes left, 0 + 3 > 2. It also keeps the loop below within the name.
        if ((lead & 0xc0) == 0x80 || i + length > name.size()) {
            return false;
        }
        // The other bytes of the character must all have the form 10xxxxxx; anything else means
        // that a new character began too early.
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(name[i + k]) & 0xc0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// The kinds of node that are no regular file, each made at path; the devices only as the
// superuser, who alone may make them. The devices are the system's "full" device, which
// takes no byte, and a block device that stands for no disk at all.
struct Node {
    const char* Name;
    FileKind Kind;
    // When set, the tests pass over this kind unless they run as the superuser, and still try the
    // others.
    bool NeedsRoot;
};
// The tests for writing and for reading both walk this table. A kind added here needs a case in
// Make and in Is as well, since their defaults count as a failure.
constexpr Node Nodes[] = {
    {"folder", FileKind::Folder, false},
    {"pipe", FileKind::Pipe, false},
    {"socket", FileKind::Socket, false},
    {"character device", FileKind::CharacterDevice, true},
    {"block device", FileKind::BlockDevice, true},
};

// Returns nothing because the ASSERT macros need a void function. A failed one leaves this
// function only; the caller goes on.
void Make(const Node& node, const fs::path& path) {
    switch (node.Kind) {
    case FileKind::Folder:
        fs::create_directory(path);
        break;
    case FileKind::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0) << std::strerror(errno);
        break;
    case FileKind::Socket: {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address holds the path in an array of fixed size. The path must be strictly shorter,
        // so that strcpy has room for the closing zero: with Linux's 108 bytes, 107 is the longest
        // that fits.
        ASSERT_LT(path.native().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        // It is bind that makes the node in the folder. The node outlives the descriptor, so the
        // socket can be closed at once and its name stays.
        EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
            << std::strerror(errno);
        ::close(socket);
        break;
    }
    case FileKind::CharacterDevice:
        ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0) << std::strerror(errno);
        break;
    case FileKind::BlockDevice:
        ASSERT_EQ(::mknod(path.c_str(), S_IFBLK | 0600, makedev(0, 0)), 0) << std::strerror(errno);
        break;
    default:
        FAIL() << "no node of that kind";
    }
}

// Looks at the node itself without following links, so a link put in its place would not pass for
// it.
bool Is(const Node& node, const fs::path& path) {
    const mode_t mode = LinkStatus(path).st_mode;
    switch (node.Kind) {
    case FileKind::Folder:
        return S_ISDIR(mode);
    case FileKind::Pipe:
        return S_ISFIFO(mode);
    case FileKind::Socket:
        return S_ISSOCK(mode);
    case FileKind::CharacterDevice:
        // The device's major number is compared too, so another character device under the same
        // name would be noticed unless it shared that number.
        return S_ISCHR(mode) && ::major(LinkStatus(path).st_rdev) == 1;
    case FileKind::BlockDevice:
        return S_ISBLK(mode);
    default:
        return false;
    }
}

// GoogleTest builds a new fixture for each test, so the folder and the seam start afresh there.
// Within a test, a loop has to clear away the names and the counts of the round before.
class ReplacingFilesTest : public testing::Test {
protected:
    // The new files were all made in the folder given, and none is left.
    void ExpectNewFilesIn(const fs::path& place) {
        // The seam notes a name before it tries to create it, so attempts that failed are in the
        // list too. A save that is refused before that point leaves the list empty and would fail
        // here.
        EXPECT_FALSE(files.created.empty());
        for (const fs::path& created : files.created) {
            // The seam builds the path from the folder as the writer opened it, so this compares
            // the paths as written and does not look them up on disk.
            EXPECT_EQ(created.parent_path(), place) << created;
            // The status is taken without following links, so even a link leading nowhere would
            // count as something left behind.
            EXPECT_FALSE(fs::exists(fs::symlink_status(created))) << created;
        }
        // Folders opened through the seam count as well as files, so a folder left open shows here
        // too.
        EXPECT_EQ(files.opened, files.closed);
    }

    // A node of the kind at folder/node, afresh, and the path to ask for it by: the node
    // itself, or folder/link leading to it. The seam starts afresh too.
    fs::path PutNode(const Node& node, bool throughALink) {
        const fs::path at = folder / "node";
        // Clears the whole tree, as the node before may have been a folder. Neither this nor the
        // removal below minds a missing name, so the first round needs no special case.
        fs::remove_all(at);
        fs::remove(folder / "link");
        Make(node, at);
        if (throughALink) {
            // A relative target is resolved from the folder the link is in, so "node" leads to the
            // node beside it.
            fs::create_symlink("node", folder / "link");
        }
        // Drops the names and counts of the round before, so that checks such as opened being 0
        // speak of the coming call alone.
        files = FailingFiles{};
        return throughALink ? folder / "link" : at;
    }

    TestFolder folder;
    // What it is not told to fail goes on to the real file system, so the effects can be seen on
    // disk.
    FailingFiles files;
};

// --- Symbolic links ------------------------------------------------------------------------

TEST_F(ReplacingFilesTest, ALinkIsFollowedToItsFileWhichIsReplacedWhileTheLinkStays) {
    const fs::path saves = folder / "saves";
    const fs::path real = saves / "real.dat";
    // LeadsTo is the text put into game.dat, and the same text is expected back afterwards. In the
    // last case the way is game.dat, then second, then saves/real.dat.
    const struct {
        const char* Name;
        fs::path LeadsTo;
        bool ThroughASecondLink;
    } cases[] = {
        {"relative", "saves/real.dat", false},
        {"absolute", real, false},
        {"through a second link", "second", true},
    };
    for (const auto& link : cases) {
        SCOPED_TRACE(link.Name);
        fs::remove_all(saves);
        // Removing a link takes away the link itself and not the file it leads to.
        fs::remove(folder / "game.dat");
        fs::remove(folder / "second");
        fs::create_directory(saves);
        TestFolder::Put(real, Old);
        ::chmod(real.c_str(), 0640);
        fs::create_symlink(link.LeadsTo, folder / "game.dat");
        if (link.ThroughASecondLink) {
            fs::create_symlink("saves/real.dat", folder / "second");
        }
        files = FailingFiles{};

        EXPECT_EQ(WriteWholeFile(folder / "game.dat", New, files), std::nullopt);

        EXPECT_EQ(TestFolder::Content(real), New);
        // Few umasks would give a new file 0640 by themselves (the common 022 gives 0644), so this
        // shows that the mode came from the old file.
        EXPECT_EQ(PermissionsOf(real), 0640u);
        ASSERT_TRUE(fs::is_symlink(folder / "game.dat"));
        // The link's text has to be the same to the letter: a relative link must not come back as
        // an absolute one.
        EXPECT_EQ(fs::read_symlink(folder / "game.dat"), link.LeadsTo);
        if (link.ThroughASecondLink) {
            EXPECT_TRUE(fs::is_symlink(folder / "second"));
        }
        EXPECT_EQ(TestFolder::NamesIn(saves), std::set<std::string>{"real.dat"});
        // The new file belongs beside the real file and not beside the link, because Rename takes
        // one folder for both of its names.
        ExpectNewFilesIn(saves);
    }
}

TEST_F(ReplacingFilesTest, ALinkThatLeadsNowhereGetsItsFileMadeAndStaysALink) {
    fs::create_directory(folder / "saves");
    // The folder saves exists but new.dat does not. Following the link must end at the missing
    // name, which is then created, instead of failing or putting a file in the link's place.
    fs::create_symlink("saves/new.dat", folder / "game.dat");

    EXPECT_EQ(WriteWholeFile(folder / "game.dat", New, files), std::nullopt);

    EXPECT_EQ(TestFolder::Content(folder / "saves" / "new.dat"), New);
    EXPECT_EQ(fs::read_symlink(folder / "game.dat"), "saves/new.dat");
    EXPECT_EQ(TestFolder::NamesIn(folder / "saves"), std::set<std::string>{"new.dat"});
    ExpectNewFilesIn(folder / "saves");
}

TEST_F(ReplacingFilesTest, ALinkIntoAMissingFolderFailsAndStaysAsItWas) {
    fs::create_symlink("nowhere/new.dat", folder / "game.dat");

    const std::optional<FileFailure> failure = WriteWholeFile(folder / "game.dat", New, files);

    ASSERT_TRUE(failure.has_value());
    // The link itself could be followed, so the failure is not told as Find: it is the folder for
    // the new file that is missing.
    EXPECT_EQ(failure->Step, FileStep::Create);
    EXPECT_EQ(failure->Error, ENOENT);
    // Path is what the caller asked for, and Target is where the link leads, resolved from the
    // link's folder. The two differ once a link is in between.
    EXPECT_EQ(failure->Path, folder / "game.dat");
    EXPECT_EQ(failure->Target, folder / "nowhere/new.dat");
    EXPECT_EQ(fs::read_symlink(folder / "game.dat"), "nowhere/new.dat");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
}

TEST_F(ReplacingFilesTest, LinksInALoopAreToldAndLeftAsTheyWere) {
    // a leads to b and b back to a, so following them would have no end. The writer has to give up
    // with ELOOP, the system's own error for this, before it creates anything.
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");

    const std::optional<FileFailure> failure = WriteWholeFile(folder / "a", New, files);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Step, FileStep::Find);
    EXPECT_EQ(failure->Error, ELOOP);
    EXPECT_TRUE(files.created.empty());
    EXPECT_EQ(fs::read_symlink(folder / "a"), "b");
    EXPECT_EQ(fs::read_symlink(folder / "b"), "a");
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"a", "b"}));
}

TEST_F(ReplacingFilesTest, AFileWithOtherHardLinksIsReplacedUnderThisNameOnly) {
    TestFolder::Put(folder / "game.dat", Old);
    // Both names now stand for one file on disk. A save that renames a new file over game.dat
    // moves that name alone, and copy.dat keeps the old bytes; writing in place would have changed
    // both.
    fs::create_hard_link(folder / "game.dat", folder / "copy.dat");

    EXPECT_EQ(WriteWholeFile(folder / "game.dat", New, files), std::nullopt);

    EXPECT_EQ(TestFolder::Content(folder / "game.dat"), New);
    EXPECT_EQ(TestFolder::Content(folder / "copy.dat"), Old);
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"game.dat", "copy.dat"}));
}

// --- Permissions and owners ----------------------------------------------------------------

TEST_F(ReplacingFilesTest, TheNewFileTakesTheOldOnesPermissions) {
    const fs::path path = folder / "game.dat";
    // Some of these modes are wider than a usual umask lets through: under 022, creating with 0666
    // gives 0644. They come out right only if the permissions are set after the file is made.
    for (const mode_t mode : {0600, 0640, 0604, 0644, 0660, 0664, 0666, 0700, 0755}) {
        SCOPED_TRACE(mode);
        fs::remove(path);
        TestFolder::Put(path, Old);
        // Unlike the mode given when a file is created, chmod is not cut down by the umask, so the
        // old file has exactly this mode.
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        files = FailingFiles{};

        EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

        EXPECT_EQ(PermissionsOf(path), mode);
        EXPECT_EQ(TestFolder::Content(path), New);
        ExpectNewFilesIn(folder.Path());
    }
}

TEST_F(ReplacingFilesTest, ANewFileHasThePermissionsTheUsersUmaskGivesNewFiles) {
    // The umask belongs to the whole process, so it is put back straight after the save, ahead of
    // the checks.
    const mode_t before = ::umask(027);

    const std::optional<FileFailure> failure = WriteWholeFile(folder / "game.dat", New, files);

    ::umask(before);
    EXPECT_EQ(failure, std::nullopt);
    // With no old file to go by, a new file gets 0666 less the umask's bits: 0666 without 027 is
    // 0640.
    EXPECT_EQ(PermissionsOf(folder / "game.dat"), 0640u);
}

TEST_F(ReplacingFilesTest, TheSuperuserKeepsTheOldOwnerAndGroup) {
    if (!Root()) {
        GTEST_SKIP() << "only the superuser gives a file to another user; the seam's tests "
                        "stand in for the other cases";
    }
    const fs::path path = folder / "game.dat";
    TestFolder::Put(path, Old);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

    const struct stat info = LinkStatus(path);
    // A file the superuser creates belongs to the superuser at first, so this owner can only be
    // there because it was set or because the old file was kept.
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(TestFolder::Content(path), New);
}

TEST_F(ReplacingFilesTest, WhereTheOwnerOrGroupCannotBeKeptTheOldFileIsWrittenInPlace) {
    const fs::path path = folder / "game.dat";
    for (const mode_t mode : {0600, 0640, 0660, 0664, 0666, 0674, 0646}) {
        SCOPED_TRACE(mode);
        fs::remove(path);
        TestFolder::Put(path, Old);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        const struct stat old = LinkStatus(path);
        files = FailingFiles{};
        // Neither the superuser nor the file's owner, or not in its group.
        files.ownerError = EPERM;

        EXPECT_EQ(WriteWholeFile(path, New, files), std::nullopt);

        const struct stat now = LinkStatus(path);
        // The same inode number means that the old file itself was written to. A rename would have
        // put another file under the name, with the saving user as its owner.
        EXPECT_EQ(now.st_ino, old.st_ino);
        EXPECT_EQ(now.st_uid, old.st_uid);
        EXPECT_EQ(now.st_gid, old.st_gid);
        EXPECT_EQ(now.st_mode & 07777, mode);
        EXPECT_EQ(TestFolder::Content(path), New);
        // The writer asks once, for the old file's owner and group together, and does not try
        // again after the refusal.
        const std::vector<std::pair<std::uint32_t, std::uint32_t>> asked{{old.st_uid, old.st_gid}};
        EXPECT_EQ(files.owners, asked);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
        // A new file was made before the owner was refused, and it has to be gone again although
        // the save went on in place.
        ExpectNewFilesIn(folder.Path());
    }
}

TEST_F(ReplacingFilesTest, AReadOnlyFileIsRefusedButForTheSuperuser) {
    const fs::path path = folder / "game.dat";
    TestFolder::Put(path, Old);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    const std::optional<FileFailure> failure = WriteWholeFile(path, New, files);

    // The superuser may write any file, and a save does what its user may do.
    if (Root()) {
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(TestFolder::Content(path), New);
    } else {
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->Step, FileStep::ReadOnlyFile);
        EXPECT_EQ(failure->Error, EACCES);
        EXPECT_EQ(TestFolder::Content(path), Old);
        // The refusal comes before a new file is made, so there is nothing to clean up.
        EXPECT_TRUE(files.created.empty());
    }
    // Holds either way: a refused save leaves the file alone, and the superuser's save keeps the
    // old mode, read-only as it is.
    EXPECT_EQ(PermissionsOf(path), 0444u);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"game.dat"});
}

// --- Nodes that are no files -----------------------------------------------------------------

TEST_F(ReplacingFilesTest, NothingButARegularFileIsReplaced) {
    for (const Node& node : Nodes) {
        if (node.NeedsRoot && !Root()) {
            continue;
        }
        for (const bool throughALink : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << node.Name << (throughALink ? " through a link" : ""));
            const fs::path at = folder / "node";
            const fs::path asked = PutNode(node, throughALink);

            const std::optional<FileFailure> failure = WriteWholeFile(asked, New, files);

            // An ASSERT ends the whole test here, as the lines below read from the failure and
            // need it to be there.
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->Step, FileStep::NotAFile);
            EXPECT_EQ(failure->Kind, node.Kind);
            EXPECT_EQ(failure->Path, asked);
            // Without a link this is the path asked for; with one it is the node behind the link.
            EXPECT_EQ(failure->Target, at);
            EXPECT_TRUE(Is(node, at));
            // The link is still there in the rounds that had one, and in the others no link has
            // appeared.
            EXPECT_EQ(fs::is_symlink(folder / "link"), throughALink);
            EXPECT_TRUE(files.created.empty());
        }
    }
}

TEST_F(ReplacingFilesTest, NothingButARegularFileIsReadAndNothingElseIsEvenOpened) {
    // Lives until the end of the test, so it covers the reads of all the kinds, among them the
    // pipe that has no writer.
    const Watchdog watchdog;
    for (const Node& node : Nodes) {
        if (node.NeedsRoot && !Root()) {
            continue;
        }
        for (const bool throughALink : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << node.Name << (throughALink ? " through a link" : ""));
            const fs::path at = folder / "node";
            const fs::path asked = PutNode(node, throughALink);

            const auto read = ReadWholeFile(asked, files);

            // Gives null when the read brought back the bytes instead. The pointer leads into
            // read, so it is good only as long as that is.
            const auto* failure = std::get_if<FileFailure>(&read);
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(failure->Step, FileStep::NotAFile);
            EXPECT_EQ(failure->Kind, node.Kind);
            EXPECT_EQ(failure->Path, asked);
            // The kind has to be found out from the path first, because merely opening a node can
            // have effects, such as waiting on a pipe.
            EXPECT_EQ(files.opened, 0);
        }
    }
}

TEST_F(ReplacingFilesTest, AFileThatTurnsOutToBeAnotherKindOnceOpenIsRefused) {
    TestFolder::Put(folder / "game.dat", Old);
    // The path still shows a regular file, and only the status of the open file says pipe, as if
    // the file had been exchanged between the look and the open. A reader that trusted the first
    // look alone would go on.
    files.openedKind = FileKind::Pipe;

    const auto read = ReadWholeFile(folder / "game.dat", files);

    const auto* failure = std::get_if<FileFailure>(&read);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->Step, FileStep::NotAFile);
    EXPECT_EQ(failure->Kind, FileKind::Pipe);
    EXPECT_EQ(files.opened, 1);
    // The refusal comes after the open here, so the descriptor has to be closed on this way out
    // too.
    EXPECT_EQ(files.closed, 1);
}

TEST_F(ReplacingFilesTest, ANamedPipeOpensForReadingWithoutWaitingForAWriter) {
    // Without a writer at the other end, a plain open would wait here for ever.
    const Watchdog watchdog;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0666), 0);
    int file = -1;
    // Goes to the system's files directly, since ReadWholeFile refuses a pipe before it would open
    // it.
    ASSERT_EQ(SystemFiles().OpenForReading(folder / "pipe", file), 0);
    EXPECT_EQ(SystemFiles().Close(file), 0);
}

// --- Long names ----------------------------------------------------------------------------

TEST_F(ReplacingFilesTest, AnyNameTheFolderTakesCanBeSavedAndSavedOver) {
    const long limit = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
    // Also stops the test when pathconf answers -1, and keeps longest - 12 below from wrapping
    // round to a huge size.
    ASSERT_GT(limit, 20);
    const auto longest = static_cast<std::size_t>(limit);
    std::vector<std::string> names;
    // For a limit of 255 these are names of 1, 243, 244, 254 and 255 bytes.
    for (const std::size_t size :
         {std::size_t{1}, longest - 12, longest - 11, longest - 1, longest}) {
        names.push_back(std::string(size, 'g'));
    }
    // Names of three-byte characters, which must not be cut in the middle of one.
    std::string japanese;
    // Fills the limit as far as whole characters go: 85 of them make exactly 255 bytes.
    while (japanese.size() + 3 <= longest) {
        japanese += "あ";
    }
    names.push_back(japanese);
    // The leading x moves the borders between characters by one byte. A cut after 243 bytes falls
    // between two characters of the name above, but inside one here, so a cut that suits one by
    // luck fails the other.
    names.push_back("x" + japanese.substr(3));
    for (const std::string& name : names) {
        SCOPED_TRACE(testing::Message() << name.size() << " bytes");
        // The first round makes the file and the second saves over it, so the file must stay
        // between the two.
        for (const bool over : {false, true}) {
            files = FailingFiles{};
            EXPECT_EQ(WriteWholeFile(folder / name, over ? New : Old, files), std::nullopt);
            EXPECT_EQ(TestFolder::Content(folder / name), over ? New : Old);
            EXPECT_EQ(folder.Names(), std::set<std::string>{name});
            for (const fs::path& created : files.created) {
                EXPECT_LE(created.filename().string().size(), longest);
                // The names the writer makes up must not end in half a character, which some file
                // systems refuse.
                EXPECT_TRUE(WholeUtf8(created.filename().string())) << created;
            }
            ExpectNewFilesIn(folder.Path());
        }
        fs::remove(folder / name);
    }
}

TEST_F(ReplacingFilesTest, ANameLongerThanTheFolderTakesIsTold) {
    const long limit = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
    // One byte more than the folder takes.
    const std::string name(static_cast<std::size_t>(limit) + 1, 'g');

    const std::optional<FileFailure> failure = WriteWholeFile(folder / name, New, files);

    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Error, ENAMETOOLONG);
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(ReplacingFilesTest, AFolderWithAShortNameLimitGetsNewFilesWithinIt) {
    // Only the seam says 24; the real folder may well take longer names and would not complain.
    // That is why the lengths of the created names are checked below.
    files.nameLimit = 24;
    const std::string name = "a-name-of-24-bytes-.dat!";
    // The name fills the limit to the last byte, so a new file's name made by adding to it would
    // be too long.
    ASSERT_EQ(name.size(), 24u);
    TestFolder::Put(folder / name, Old);

    EXPECT_EQ(WriteWholeFile(folder / name, New, files), std::nullopt);

    EXPECT_EQ(TestFolder::Content(folder / name), New);
    for (const fs::path& created : files.created) {
        EXPECT_LE(created.filename().string().size(), 24u) << created;
    }
    ExpectNewFilesIn(folder.Path());
}

} // namespace
} // namespace kelvoran
