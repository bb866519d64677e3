// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/WholeFile.h"

#include "core/savegame/FileReplacement.h"

#include <array>
#include <cerrno>
#include <istream>
#include <optional>
#include <ostream>
#include <system_error>

namespace kelvoran {

namespace {

FileFailure Failure(FileStep step, const std::filesystem::path& path, int error) {
    return {step, path, path, error, std::generic_category().message(error), FileKind::Regular, {}};
}

FileFailure NotAFile(const std::filesystem::path& path, const std::filesystem::path& target,
                     FileKind kind) {
    return {FileStep::NotAFile, path, target, 0, {}, kind, {}};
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

} // namespace

std::variant<std::string, FileFailure> ReadWholeFile(const std::filesystem::path& path,
                                                     FileSystem& files) {
    // What stands there is looked at before it is opened: opening a device may already do
    // something to it.
    FileStatus status;
    if (const int error = files.Status(path, true, status)) {
        return Failure(FileStep::Open, path, error);
    }
    if (status.Kind != FileKind::Regular) {
        return NotAFile(path, path, status.Kind);
    }
    int file = -1;
    if (const int error = files.OpenForReading(path, file)) {
        return Failure(FileStep::Open, path, error);
    }
    // What was opened is looked at once more, in case another kind of file took the place of
    // the one looked at.
    if (const int error = files.StatusOfOpen(file, status)) {
        files.Close(file);
        return Failure(FileStep::Open, path, error);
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
    WriteTarget target;
    if (const int error = FindTarget(files, path, target)) {
        FileFailure failure = Failure(FileStep::Find, path, error);
        failure.Target = target.Path;
        return failure;
    }
    // A device, a pipe or a folder is never replaced by a file: renaming over a device node
    // would take the node itself away.
    if (target.Status && target.Status->Kind != FileKind::Regular) {
        return NotAFile(path, target.Path, target.Status->Kind);
    }
    FileReplacement replacement(files, path, target.Path, target.Status.has_value());
    return replacement.Replace(bytes);
}

namespace {

// A stream says only that it failed; the system may have said why.
FileFailure StreamFailure(FileStep step) {
    FileFailure failure = Failure(step, {}, errno != 0 ? errno : EIO);
    if (errno == 0) {
        failure.Reason = "an input or output error";
    }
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
            return Failure(FileStep::Read, {}, EFBIG);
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
