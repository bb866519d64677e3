// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/WholeFile.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <istream>
#include <ostream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvoran {

namespace {

// The errno value of the call that just failed; never 0, so that a failure stays one.
int LastError() {
    return errno != 0 ? errno : EIO;
}

std::string ReasonOf(int error) {
    return std::generic_category().message(error);
}

FileFailure Failure(FileStep step, const std::filesystem::path& path,
                    const std::filesystem::path& target, int error) {
    return {step, path, target, error, ReasonOf(error), FileKind::Regular};
}

FileFailure NotAFile(const std::filesystem::path& path, const std::filesystem::path& target,
                     FileKind kind) {
    return {FileStep::NotAFile, path, target, 0, {}, kind};
}

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Regular;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    if (S_ISLNK(mode)) {
        return FileKind::Link;
    }
    if (S_ISCHR(mode)) {
        return FileKind::CharacterDevice;
    }
    if (S_ISBLK(mode)) {
        return FileKind::BlockDevice;
    }
    if (S_ISFIFO(mode)) {
        return FileKind::Pipe;
    }
    if (S_ISSOCK(mode)) {
        return FileKind::Socket;
    }
    return FileKind::Other;
}

FileStatus StatusOf(const struct stat& info) {
    return {KindOf(info.st_mode), static_cast<std::uint32_t>(info.st_mode & 0777),
            static_cast<std::uint32_t>(info.st_uid), static_cast<std::uint32_t>(info.st_gid)};
}

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int LongestLinkChain = 40;

// The file a path to be written leads to: the path itself, or the end of its chain of
// symbolic links, and what stands there when anything does.
struct WriteTarget {
    std::filesystem::path Path;
    std::optional<FileStatus> Status;
};

int FindTarget(FileSystem& files, const std::filesystem::path& path, WriteTarget& target) {
    target.Path = path;
    for (int links = 0; links <= LongestLinkChain; ++links) {
        FileStatus status;
        if (const int error = files.Status(target.Path, false, status)) {
            // Nothing there yet, or a link that leads nowhere yet: the file is new.
            return error == ENOENT ? 0 : error;
        }
        if (status.Kind != FileKind::Link) {
            target.Status = status;
            return 0;
        }
        std::filesystem::path leadsTo;
        if (const int error = files.ReadLink(target.Path, leadsTo)) {
            return error;
        }
        // A relative link is relative to the folder that holds it. The path is kept as it is
        // and not tidied: "sub/../x" through a linked folder is the system's to resolve.
        target.Path = leadsTo.is_absolute() ? leadsTo : target.Path.parent_path() / leadsTo;
    }
    return ELOOP;
}

// The longest start of name, in bytes, that is at most size bytes and does not end in the
// middle of a UTF-8 character.
std::string StartOf(const std::string& name, std::size_t size) {
    if (name.size() <= size) {
        return name;
    }
    const auto continues = [&](std::size_t at) {
        return (static_cast<unsigned char>(name[at]) & 0xc0) == 0x80;
    };
    while (size > 0 && continues(size)) {
        --size;
    }
    return name.substr(0, size);
}

// Creates a new file beside path under a name no other file has, answering its name. The
// process id keeps two games apart, the count two saves of one game; a file left behind
// by an earlier game of the same id is stepped over. A name too long for the folder with
// the ending added is cut short, so that any name the folder takes can be saved.
int CreateBeside(FileSystem& files, const std::filesystem::path& path, std::uint32_t permissions,
                 std::filesystem::path& created, int& file) {
    constexpr int Tries = 100;
    constexpr std::size_t UsualNameLimit = 255;
    static std::uint64_t count = 0;
    const std::filesystem::path folder = path.parent_path();
    std::size_t limit = UsualNameLimit;
    if (files.NameLimit(folder.empty() ? "." : folder, limit) != 0) {
        limit = UsualNameLimit;
    }
    const std::string name = path.filename().string();
    int error = EEXIST;
    for (int i = 0; i < Tries && error == EEXIST; ++i) {
        const std::string ending =
            "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp";
        const std::size_t room = limit > ending.size() ? limit - ending.size() : 0;
        created = folder / (StartOf(name, room) + ending);
        error = files.CreateNew(created, permissions, file);
    }
    return error;
}

// The new file takes the place of the old one with the same owner, group and permissions,
// as far as this process may give them. Only the superuser gives a file away, so another
// user who may write the file becomes the new one's owner; a group the saver is not in
// cannot be kept either, and then the saver's group, which may hold other people, gets no
// more than everyone else had.
int TakeOverFrom(FileSystem& files, int file, const FileStatus& old) {
    std::uint32_t permissions = old.Permissions;
    if (files.SetOwner(file, old.Owner, old.Group) != 0 &&
        files.SetOwner(file, KeepOwner, old.Group) != 0) {
        const std::uint32_t group = (permissions >> 3) & permissions & 07;
        permissions = (permissions & ~std::uint32_t{070}) | (group << 3);
    }
    return files.SetPermissions(file, permissions);
}

int WriteAll(FileSystem& files, int file, std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (const int error = files.Write(file, bytes.data(), bytes.size(), written)) {
            return error;
        }
        if (written == 0) {
            return EIO;
        }
        bytes.remove_prefix(written);
    }
    return 0;
}

bool ForbidsWriting(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

template <typename Call>
int Retried(Call call) {
    for (;;) {
        if (call() == 0) {
            return 0;
        }
        if (errno != EINTR) {
            return LastError();
        }
    }
}

} // namespace

int PosixFileSystem::Status(const std::filesystem::path& path, bool followLinks,
                            FileStatus& status) {
    struct stat info {};
    const int result = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    if (result != 0) {
        return LastError();
    }
    status = StatusOf(info);
    return 0;
}

int PosixFileSystem::StatusOfOpen(int file, FileStatus& status) {
    struct stat info {};
    if (::fstat(file, &info) != 0) {
        return LastError();
    }
    status = StatusOf(info);
    return 0;
}

int PosixFileSystem::ReadLink(const std::filesystem::path& path, std::filesystem::path& target) {
    // A link as long as the longest path the system takes, and one byte more to see it end.
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t size = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (size < 0) {
        return LastError();
    }
    if (static_cast<std::size_t>(size) >= buffer.size()) {
        return ENAMETOOLONG;
    }
    target = std::string(buffer.data(), static_cast<std::size_t>(size));
    return 0;
}

int PosixFileSystem::MayWrite(const std::filesystem::path& path) {
    // As the process itself would be judged when it opened the file: by its effective ids.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : LastError();
}

int PosixFileSystem::NameLimit(const std::filesystem::path& folder, std::size_t& limit) {
    errno = 0;
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest <= 0) {
        // -1 without an errno value is a folder without a limit, which the caller's usual
        // limit serves as well.
        return errno != 0 ? errno : EINVAL;
    }
    limit = static_cast<std::size_t>(longest);
    return 0;
}

int PosixFileSystem::OpenForReading(const std::filesystem::path& path, int& file) {
    // Without O_NONBLOCK a named pipe keeps the open waiting for a writer that never comes;
    // for a regular file it changes nothing. O_NOCTTY keeps a terminal from becoming ours.
    file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return file < 0 ? LastError() : 0;
}

int PosixFileSystem::CreateNew(const std::filesystem::path& path, std::uint32_t permissions,
                               int& file) {
    file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                  static_cast<mode_t>(permissions));
    return file < 0 ? LastError() : 0;
}

int PosixFileSystem::Read(int file, char* buffer, std::size_t size, std::size_t& got) {
    for (;;) {
        const ssize_t count = ::read(file, buffer, size);
        if (count >= 0) {
            got = static_cast<std::size_t>(count);
            return 0;
        }
        if (errno != EINTR) {
            return LastError();
        }
    }
}

int PosixFileSystem::Write(int file, const char* data, std::size_t size, std::size_t& written) {
    for (;;) {
        const ssize_t count = ::write(file, data, size);
        if (count >= 0) {
            written = static_cast<std::size_t>(count);
            return 0;
        }
        if (errno != EINTR) {
            return LastError();
        }
    }
}

int PosixFileSystem::Sync(int file) {
    return Retried([&] { return ::fsync(file); });
}

int PosixFileSystem::Close(int file) {
    // An interrupted close has closed the file all the same, and it was synced before.
    if (::close(file) == 0 || errno == EINTR) {
        return 0;
    }
    return LastError();
}

int PosixFileSystem::SetOwner(int file, std::uint32_t owner, std::uint32_t group) {
    // KeepOwner is the (uid_t) -1 and (gid_t) -1 with which fchown leaves either alone.
    return Retried(
        [&] { return ::fchown(file, static_cast<uid_t>(owner), static_cast<gid_t>(group)); });
}

int PosixFileSystem::SetPermissions(int file, std::uint32_t permissions) {
    return Retried([&] { return ::fchmod(file, static_cast<mode_t>(permissions)); });
}

int PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : LastError();
}

int PosixFileSystem::Remove(const std::filesystem::path& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : LastError();
}

FileSystem& SystemFiles() {
    static PosixFileSystem files;
    return files;
}

std::variant<std::string, FileFailure> ReadWholeFile(const std::filesystem::path& path,
                                                     FileSystem& files) {
    // What stands there is looked at before it is opened: opening a device may already do
    // something to it.
    FileStatus status;
    if (const int error = files.Status(path, true, status)) {
        return Failure(FileStep::Open, path, path, error);
    }
    if (status.Kind != FileKind::Regular) {
        return NotAFile(path, path, status.Kind);
    }
    int file = -1;
    if (const int error = files.OpenForReading(path, file)) {
        return Failure(FileStep::Open, path, path, error);
    }
    // What was opened is looked at once more, in case another kind of file took the place of
    // the one looked at.
    if (const int error = files.StatusOfOpen(file, status)) {
        files.Close(file);
        return Failure(FileStep::Open, path, path, error);
    }
    if (status.Kind != FileKind::Regular) {
        files.Close(file);
        return NotAFile(path, path, status.Kind);
    }
    std::string bytes;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        std::size_t got = 0;
        if (const int error = files.Read(file, buffer.data(), buffer.size(), got)) {
            files.Close(file);
            return Failure(FileStep::Read, path, path, error);
        }
        if (got == 0) {
            break;
        }
        if (got > LargestFileRead - bytes.size()) {
            files.Close(file);
            return Failure(FileStep::Read, path, path, EFBIG);
        }
        bytes.append(buffer.data(), got);
    }
    // Everything is read; a failing close of a file only read loses nothing.
    files.Close(file);
    return bytes;
}

std::optional<FileFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                          FileSystem& files) {
    WriteTarget target;
    if (const int error = FindTarget(files, path, target)) {
        return Failure(FileStep::Find, path, target.Path, error);
    }
    if (target.Status) {
        // A device, a pipe or a folder is never replaced by a file: renaming over a device
        // node would take the node itself away.
        if (target.Status->Kind != FileKind::Regular) {
            return NotAFile(path, target.Path, target.Status->Kind);
        }
        if (const int error = files.MayWrite(target.Path)) {
            return Failure(FileStep::ReadOnlyFile, path, target.Path, error);
        }
    }
    // A new file for an old one is private until it has the old one's permissions, so that
    // a private save is never readable by others, not even for a moment.
    const std::uint32_t permissions = target.Status ? 0600 : 0666;
    std::filesystem::path temporary;
    int file = -1;
    if (const int error = CreateBeside(files, target.Path, permissions, temporary, file)) {
        // Nothing is written into the old file in its place: a failure halfway through would
        // lose the old save, which is what a new file beside it is there to prevent.
        return Failure(ForbidsWriting(error) ? FileStep::ReadOnlyFolder : FileStep::Create, path,
                       target.Path, error);
    }
    // From here on, a failure leaves the old file alone and takes the new one away. What
    // removing it answers changes nothing: the failure to report is the first one.
    const auto abandon = [&](FileStep step, int error, bool open) {
        if (open) {
            files.Close(file);
        }
        files.Remove(temporary);
        return Failure(step, path, target.Path, error);
    };
    if (target.Status) {
        if (const int error = TakeOverFrom(files, file, *target.Status)) {
            return abandon(FileStep::Permissions, error, true);
        }
    }
    if (const int error = WriteAll(files, file, bytes)) {
        return abandon(FileStep::Write, error, true);
    }
    if (const int error = files.Sync(file)) {
        return abandon(FileStep::Flush, error, true);
    }
    if (const int error = files.Close(file)) {
        return abandon(FileStep::Close, error, false);
    }
    if (const int error = files.Rename(temporary, target.Path)) {
        return abandon(FileStep::Rename, error, false);
    }
    return std::nullopt;
}

namespace {

// A stream says only that it failed; the system may have said why.
FileFailure StreamFailure(FileStep step) {
    FileFailure failure{step, {}, {}, LastError(), {}, FileKind::Regular};
    failure.Reason = errno != 0 ? ReasonOf(errno) : "an input or output error";
    return failure;
}

} // namespace

std::variant<std::string, FileFailure> ReadStream(std::istream& in) {
    std::string bytes;
    std::array<char, 64 * 1024> buffer{};
    errno = 0;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > LargestFileRead - bytes.size()) {
            return Failure(FileStep::Read, {}, {}, EFBIG);
        }
        bytes.append(buffer.data(), got);
    }
    if (in.bad()) {
        return StreamFailure(FileStep::Read);
    }
    return bytes;
}

std::optional<FileFailure> WriteStream(std::ostream& out, std::string_view bytes) {
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        return StreamFailure(FileStep::Write);
    }
    return std::nullopt;
}

} // namespace kelvoran
