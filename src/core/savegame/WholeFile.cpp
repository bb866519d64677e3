// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/WholeFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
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

FileFailure Failure(FileStep step, const std::filesystem::path& path, int error) {
    return {step, path, ReasonOf(error)};
}

// Creates a new file beside path under a name no other file has, answering its name. The
// process id keeps two games apart, the count two saves of one game; a file left behind
// by an earlier game of the same id is stepped over.
int CreateBeside(FileSystem& files, const std::filesystem::path& path,
                 std::filesystem::path& created, int& file) {
    constexpr int Tries = 100;
    static std::uint64_t count = 0;
    int error = EEXIST;
    for (int i = 0; i < Tries && error == EEXIST; ++i) {
        created = path;
        created += "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp";
        error = files.CreateNew(created, file);
    }
    return error;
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

} // namespace

int PosixFileSystem::OpenForReading(const std::filesystem::path& path, int& file) {
    file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return file < 0 ? LastError() : 0;
}

int PosixFileSystem::CreateNew(const std::filesystem::path& path, int& file) {
    // The usual permissions of a new file, as the user's umask makes them.
    file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    for (;;) {
        if (::fsync(file) == 0) {
            return 0;
        }
        if (errno != EINTR) {
            return LastError();
        }
    }
}

int PosixFileSystem::Close(int file) {
    // An interrupted close has closed the file all the same, and it was synced before.
    if (::close(file) == 0 || errno == EINTR) {
        return 0;
    }
    return LastError();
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
    int file = -1;
    if (const int error = files.OpenForReading(path, file)) {
        return Failure(FileStep::Open, path, error);
    }
    std::string bytes;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        std::size_t got = 0;
        if (const int error = files.Read(file, buffer.data(), buffer.size(), got)) {
            files.Close(file);
            return Failure(FileStep::Read, path, error);
        }
        if (got == 0) {
            break;
        }
        if (got > LargestFileRead - bytes.size()) {
            files.Close(file);
            return Failure(FileStep::Read, path, EFBIG);
        }
        bytes.append(buffer.data(), got);
    }
    // Everything is read; a failing close of a file only read loses nothing.
    files.Close(file);
    return bytes;
}

std::optional<FileFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                          FileSystem& files) {
    std::filesystem::path temporary;
    int file = -1;
    if (const int error = CreateBeside(files, path, temporary, file)) {
        return Failure(FileStep::Open, path, error);
    }
    // From here on, a failure leaves the old file alone and takes the new one away. What
    // removing it answers changes nothing: the failure to report is the first one.
    const auto abandon = [&](FileStep step, int error, bool open) {
        if (open) {
            files.Close(file);
        }
        files.Remove(temporary);
        return Failure(step, path, error);
    };
    if (const int error = WriteAll(files, file, bytes)) {
        return abandon(FileStep::Write, error, true);
    }
    if (const int error = files.Sync(file)) {
        return abandon(FileStep::Flush, error, true);
    }
    if (const int error = files.Close(file)) {
        return abandon(FileStep::Close, error, false);
    }
    if (const int error = files.Rename(temporary, path)) {
        return abandon(FileStep::Rename, error, false);
    }
    return std::nullopt;
}

} // namespace kelvoran
