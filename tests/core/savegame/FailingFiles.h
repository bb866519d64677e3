// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savegame/WholeFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvoran {

// The system's files, but for one step that fails with a chosen errno value from its n-th
// call on, as many times as asked. It also keeps count of the files opened and closed, and of the
// names created. Each step is the failure of the calls that report it: looking up what stands
// at a path and following its links (Find), asking whether a file may be written
// (ReadOnlyFile), creating the new file (Create), setting its permissions (Permissions),
// flushing a file or a folder (Flush), and the calls of their own name.
class FailingFiles : public PosixFileSystem {
public:
    std::optional<FileStep> failAt;
    int error = EIO;
    int failingCall = 1;                // the first call of that step that fails
    int failures = 1;                   // how many calls in a row fail
    std::size_t writeAtMost = SIZE_MAX; // bytes per write, to cut writes short
    std::size_t readAtMost = SIZE_MAX;  // bytes per read, so that a file takes several reads
    std::size_t endlessRead = 0;        // when not 0, every read gives this many bytes
    int ownerError = 0;     // when not 0, what giving a file an owner and a group answers, as for
                            // a user who is not the superuser, or not in that group
    int attributeError = 0; // when not 0, what setting an extended attribute answers, as for
                            // one the user may not set
    std::optional<std::size_t> nameLimit; // the folders' longest names, when not the system's
    std::optional<FileKind> openedKind;   // what a file turns out to be once it is open
    std::function<void()> atWrite;        // done before every write, as a signal may come

    int opened = 0;
    int closed = 0;
    std::vector<std::filesystem::path> created;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> owners; // asked for, owner and group
    std::vector<std::filesystem::path> syncedFolders;

    int Status(const std::filesystem::path& path, bool followLinks, FileStatus& status) override {
        if (Fails(FileStep::Find)) {
            return error;
        }
        return PosixFileSystem::Status(path, followLinks, status);
    }
    int StatusOfOpen(int file, FileStatus& status) override {
        const int result = PosixFileSystem::StatusOfOpen(file, status);
        if (openedKind) {
            status.Kind = *openedKind;
        }
        return result;
    }
    int ReadLink(const std::filesystem::path& path, std::filesystem::path& target) override {
        if (Fails(FileStep::Find)) {
            return error;
        }
        return PosixFileSystem::ReadLink(path, target);
    }
    int OpenForReading(const std::filesystem::path& path, int& file) override {
        if (Fails(FileStep::Open)) {
            return error;
        }
        return Count(PosixFileSystem::OpenForReading(path, file));
    }
    int OpenFolder(const std::filesystem::path& folder, int& descriptor) override {
        const int result = Count(PosixFileSystem::OpenFolder(folder, descriptor));
        if (result == 0) {
            folders_[descriptor] = folder;
        }
        return result;
    }
    int MayWrite(int folder, const std::string& name) override {
        if (Fails(FileStep::ReadOnlyFile)) {
            return error;
        }
        return PosixFileSystem::MayWrite(folder, name);
    }
    int NameLimit(int folder, std::size_t& limit) override {
        if (nameLimit) {
            limit = *nameLimit;
            return 0;
        }
        return PosixFileSystem::NameLimit(folder, limit);
    }
    int OpenInFolder(int folder, const std::string& name, bool forWriting, int& file) override {
        return Count(PosixFileSystem::OpenInFolder(folder, name, forWriting, file));
    }
    int CreateNew(int folder, const std::string& name, std::uint32_t permissions,
                  int& file) override {
        created.push_back(FolderPath(folder) / name);
        if (Fails(FileStep::Create)) {
            return error;
        }
        return Count(PosixFileSystem::CreateNew(folder, name, permissions, file));
    }
    int Rename(int folder, const std::string& from, const std::string& to) override {
        return Fails(FileStep::Rename) ? error : PosixFileSystem::Rename(folder, from, to);
    }
    int SyncFolder(int folder) override {
        syncedFolders.push_back(FolderPath(folder));
        return Fails(FileStep::Flush) ? error : PosixFileSystem::SyncFolder(folder);
    }
    int Read(int file, char* buffer, std::size_t size, std::size_t& got) override {
        if (Fails(FileStep::Read)) {
            return error;
        }
        if (endlessRead != 0) {
            got = std::min(size, endlessRead);
            std::fill(buffer, buffer + got, 'x');
            return 0;
        }
        return PosixFileSystem::Read(file, buffer, std::min(size, readAtMost), got);
    }
    int Write(int file, const char* data, std::size_t size, std::size_t& written) override {
        if (atWrite) {
            atWrite();
        }
        if (Fails(FileStep::Write)) {
            return error;
        }
        return PosixFileSystem::Write(file, data, std::min(size, writeAtMost), written);
    }
    int Sync(int file) override {
        return Fails(FileStep::Flush) ? error : PosixFileSystem::Sync(file);
    }
    int Close(int file) override {
        ++closed;
        folders_.erase(file);
        // The file is closed even when the close reports a failure, as on Linux.
        const int result = PosixFileSystem::Close(file);
        return Fails(FileStep::Close) ? error : result;
    }
    int SetOwner(int file, std::uint32_t owner, std::uint32_t group) override {
        owners.emplace_back(owner, group);
        if (ownerError != 0) {
            return ownerError;
        }
        return PosixFileSystem::SetOwner(file, owner, group);
    }
    int SetPermissions(int file, std::uint32_t permissions) override {
        if (Fails(FileStep::Permissions)) {
            return error;
        }
        return PosixFileSystem::SetPermissions(file, permissions);
    }
    int SetAttribute(int file, const std::string& name, const std::string& value) override {
        if (attributeError != 0) {
            return attributeError;
        }
        return PosixFileSystem::SetAttribute(file, name, value);
    }

private:
    bool Fails(FileStep step) {
        if (failAt != step) {
            return false;
        }
        const int call = ++calls_.at(static_cast<std::size_t>(step));
        return call >= failingCall && call < failingCall + failures;
    }
    int Count(int result) {
        opened += result == 0 ? 1 : 0;
        return result;
    }
    std::filesystem::path FolderPath(int folder) const {
        const auto found = folders_.find(folder);
        return found != folders_.end() ? found->second : std::filesystem::path();
    }

    std::array<int, static_cast<std::size_t>(FileStep::Rename) + 1> calls_{};
    std::map<int, std::filesystem::path> folders_; // the folders open, by their descriptors
};

} // namespace kelvoran
