// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kelvoran {

namespace {

// The errno value of the call that just failed; never 0, so that a failure stays one.
int LastError() {
    return errno != 0 ? errno : EIO;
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
    return {KindOf(info.st_mode),
            static_cast<std::uint32_t>(info.st_mode & 0777),
            static_cast<std::uint32_t>(info.st_uid),
            static_cast<std::uint32_t>(info.st_gid),
            static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino)};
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

// A list of names or a value of unknown size: asked for its size first, then fetched, and
// asked again when it grew in between.
template <typename Call>
int Sized(std::string& bytes, Call call) {
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return LastError();
        }
        bytes.resize(static_cast<std::size_t>(size));
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return 0;
        }
        if (errno != ERANGE) {
            return LastError();
        }
    }
}

// Where a file system keeps no extended attributes, a file has none.
bool KeepsNoAttributes(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// Files are opened for nothing but themselves: never as a controlling terminal, never into
// a program started from here.
constexpr int OpenFlags = O_NOCTTY | O_CLOEXEC;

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
    std::string buffer(PATH_MAX + 1, '\0');
    const ssize_t size = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (size < 0) {
        return LastError();
    }
    if (static_cast<std::size_t>(size) >= buffer.size()) {
        return ENAMETOOLONG;
    }
    buffer.resize(static_cast<std::size_t>(size));
    target = buffer;
    return 0;
}

int PosixFileSystem::OpenForReading(const std::filesystem::path& path, int& file) {
    // Without O_NONBLOCK a named pipe keeps the open waiting for a writer that never comes;
    // for a regular file it changes nothing.
    file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | OpenFlags);
    return file < 0 ? LastError() : 0;
}

int PosixFileSystem::OpenFolder(const std::filesystem::path& folder, int& descriptor) {
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | OpenFlags);
    if (descriptor < 0 && errno == EACCES) {
        // A folder its user may write into but not list, as a drop box is, is reached all
        // the same; only its names cannot be synced then.
        descriptor = ::open(folder.c_str(), O_PATH | O_DIRECTORY | OpenFlags);
    }
    return descriptor < 0 ? LastError() : 0;
}

int PosixFileSystem::MayWrite(int folder, const std::string& name) {
    // As the process itself would be judged when it opened the file: by its effective ids.
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : LastError();
}

int PosixFileSystem::NameLimit(int folder, std::size_t& limit) {
    errno = 0;
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    if (longest <= 0) {
        // -1 without an errno value is a folder without a limit, which the caller's usual
        // limit serves as well.
        return errno != 0 ? errno : EINVAL;
    }
    limit = static_cast<std::size_t>(longest);
    return 0;
}

int PosixFileSystem::OpenInFolder(int folder, const std::string& name, bool forWriting, int& file) {
    // O_NONBLOCK keeps a named pipe that took the file's place from making the open wait.
    file = ::openat(folder, name.c_str(),
                    (forWriting ? O_WRONLY : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | OpenFlags);
    return file < 0 ? LastError() : 0;
}

int PosixFileSystem::CreateNew(int folder, const std::string& name, std::uint32_t permissions,
                               int& file) {
    file = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | OpenFlags,
                    static_cast<mode_t>(permissions));
    return file < 0 ? LastError() : 0;
}

int PosixFileSystem::Rename(int folder, const std::string& from, const std::string& to) {
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : LastError();
}

int PosixFileSystem::Remove(int folder, const std::string& name) {
    return ::unlinkat(folder, name.c_str(), 0) == 0 ? 0 : LastError();
}

int PosixFileSystem::SyncFolder(int folder) {
    // A folder reached without reading it cannot be synced: only a descriptor opened for
    // reading can. A file system that keeps its folders' names safe by itself says EINVAL.
    const int flags = ::fcntl(folder, F_GETFL);
    if (flags < 0) {
        return LastError();
    }
    if ((flags & O_PATH) != 0) {
        return 0;
    }
    const int error = Retried([&] { return ::fsync(folder); });
    return error == EINVAL ? 0 : error;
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

int PosixFileSystem::Empty(int file) {
    if (const int error = Retried([&] { return ::ftruncate(file, 0); })) {
        return error;
    }
    return ::lseek(file, 0, SEEK_SET) == 0 ? 0 : LastError();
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
    return Retried(
        [&] { return ::fchown(file, static_cast<uid_t>(owner), static_cast<gid_t>(group)); });
}

int PosixFileSystem::SetPermissions(int file, std::uint32_t permissions) {
    return Retried([&] { return ::fchmod(file, static_cast<mode_t>(permissions)); });
}

int PosixFileSystem::AttributeNames(int file, std::vector<std::string>& names) {
    names.clear();
    std::string list;
    const int error = Sized(
        list, [&](char* buffer, std::size_t size) { return ::flistxattr(file, buffer, size); });
    if (error != 0) {
        return KeepsNoAttributes(error) ? 0 : error;
    }
    // The names follow one another, each ended by a zero byte.
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return 0;
}

int PosixFileSystem::GetAttribute(int file, const std::string& name, std::string& value) {
    return Sized(value, [&](char* buffer, std::size_t size) {
        return ::fgetxattr(file, name.c_str(), buffer, size);
    });
}

int PosixFileSystem::SetAttribute(int file, const std::string& name, const std::string& value) {
    return ::fsetxattr(file, name.c_str(), value.data(), value.size(), 0) == 0 ? 0 : LastError();
}

int PosixFileSystem::RemoveAttribute(int file, const std::string& name) {
    return ::fremovexattr(file, name.c_str()) == 0 ? 0 : LastError();
}

FileSystem& SystemFiles() {
    static PosixFileSystem files;
    return files;
}

} // namespace kelvoran
