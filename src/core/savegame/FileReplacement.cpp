// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savegame/FileReplacement.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

namespace kelvoran {

namespace {

// The longest name most file systems take, and all that a signal handler keeps of one.
constexpr std::size_t UsualNameLimit = 255;

// The extended attribute that holds a file's access control list.
const std::string AccessList = "system.posix_acl_access";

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

bool ForbidsWriting(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool KeepsNoAttributes(int error) {
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

} // namespace

FileReplacement::FileReplacement(FileSystem& files, std::filesystem::path path,
                                 std::filesystem::path target, bool exists)
    : files_(files), path_(std::move(path)), target_(std::move(target)),
      folderPath_(target_.parent_path().empty() ? "." : target_.parent_path()),
      name_(target_.filename().string()), exists_(exists) {}

FileReplacement::~FileReplacement() {
    assert(new_ < 0 && "the new file is closed on every way out");
    unfinished_.Withdraw();
    // Only the old file, which was read, and the folder are still open here: what closing
    // them answers changes nothing.
    for (const int file : {old_, folder_}) {
        if (file >= 0) {
            files_.Close(file);
        }
    }
}

FileFailure FileReplacement::Failed(FileStep step, int error) const {
    return {step, path_, target_, error, std::generic_category().message(error), FileKind::Regular,
            {}};
}

FileFailure FileReplacement::Abandon(FileStep step, int error) {
    // What closing and removing the new file answer changes nothing: the failure to report
    // is the first one.
    unfinished_.Withdraw();
    if (new_ >= 0) {
        files_.Close(new_);
        new_ = -1;
    }
    files_.Remove(folder_, newName_);
    newName_.clear();
    return Failed(step, error);
}

std::optional<FileFailure> FileReplacement::Replace(std::string_view bytes) {
    if (const int error = files_.OpenFolder(folderPath_, folder_)) {
        folder_ = -1;
        return Failed(FileStep::Create, error);
    }
    if (exists_) {
        if (const int error = files_.MayWrite(folder_, name_)) {
            return Failed(FileStep::ReadOnlyFile, error);
        }
        if (const int error = OpenOld()) {
            // A link that now stands where the file was is not followed (ELOOP): what it
            // leads to was never looked at.
            FileFailure failure = Failed(FileStep::Find, error);
            failure.Kind = error == ELOOP ? FileKind::Link : FileKind::Regular;
            return failure;
        }
        if (oldStatus_.Kind != FileKind::Regular) {
            // Another kind of file took the place of the one looked at.
            FileFailure failure = Failed(FileStep::NotAFile, 0);
            failure.Reason.clear();
            failure.Kind = oldStatus_.Kind;
            return failure;
        }
    }
    // A new file for an old one is private until it has the old one's permissions, so that
    // a private save is never readable by others, not even for a moment.
    if (const int error = CreateBeside(exists_ ? 0600 : 0666)) {
        // A folder that takes no new file takes no copy of the old one either, and nothing is
        // written into the old file without a copy: a failure halfway through would lose the
        // old save, which is what a file beside it is there to prevent.
        return Failed(ForbidsWriting(error) ? FileStep::ReadOnlyFolder : FileStep::Create, error);
    }
    if (exists_ && !TakesOverFromOld()) {
        return WriteInPlace(bytes);
    }
    return WriteNewFile(bytes);
}

int FileReplacement::OpenOld() {
    int error = files_.OpenInFolder(folder_, name_, false, old_);
    if (error == EACCES) {
        // A file its user may write but not read: what it has can still be looked at.
        oldReadError_ = error;
        error = files_.OpenInFolder(folder_, name_, true, old_);
    }
    if (error != 0) {
        old_ = -1;
        return error;
    }
    return files_.StatusOfOpen(old_, oldStatus_);
}

// Creates a new file beside the old one under a name no other file has. It is hidden, and
// says whose it is and which file it stands for, so that one left by a crash is known for
// what it is; the process id keeps two games apart, the count two saves of one game, and a
// file left behind by an earlier game of the same id is stepped over. The file's name is cut
// short where the folder's name limit leaves no room for the rest, so that any name the
// folder takes can be saved.
int FileReplacement::CreateBeside(std::uint32_t permissions) {
    constexpr int Tries = 100;
    static std::atomic<std::uint64_t> count{0};
    std::size_t limit = UsualNameLimit;
    if (files_.NameLimit(folder_, limit) != 0) {
        limit = UsualNameLimit;
    }
    limit = std::min(limit, UsualNameLimit);
    int error = EEXIST;
    for (int i = 0; i < Tries && error == EEXIST; ++i) {
        const std::string ending =
            ".kelvoran-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp";
        const std::size_t room = limit > ending.size() + 1 ? limit - ending.size() - 1 : 0;
        newName_ = "." + StartOf(name_, room) + ending;
        error = files_.CreateNew(folder_, newName_, permissions, new_);
    }
    if (error != 0) {
        new_ = -1;
        newName_.clear();
        return error;
    }
    unfinished_.Offer(folder_, newName_);
    return 0;
}

// Whether the new file took the old one's owner, group and extended attributes. Only the
// superuser gives a file away, so another user who may write the file cannot give it its
// owner, and a saver who is not in the file's group cannot give it its group.
bool FileReplacement::TakesOverFromOld() {
    return files_.SetOwner(new_, oldStatus_.Owner, oldStatus_.Group) == 0 && CopyAttributes() == 0;
}

// Gives the new file every extended attribute of the old one that it lacks or holds another
// value of, its access control list among them.
int FileReplacement::CopyAttributes() {
    std::vector<std::string> names;
    if (const int error = files_.AttributeNames(old_, names)) {
        return error;
    }
    bool oldHasAccessList = false;
    for (const std::string& name : names) {
        std::string value;
        if (const int error = files_.GetAttribute(old_, name, value)) {
            if (error == ENODATA) {
                continue; // gone since it was listed
            }
            return error;
        }
        oldHasAccessList = oldHasAccessList || name == AccessList;
        std::string has;
        if (files_.GetAttribute(new_, name, has) == 0 && has == value) {
            continue; // as the system labels every new file there, say
        }
        if (const int error = files_.SetAttribute(new_, name, value)) {
            return error;
        }
    }
    if (!oldHasAccessList) {
        // The folder's default list gives a new file a list of its own; the old file had
        // none, and its permissions alone say who may use it.
        const int error = files_.RemoveAttribute(new_, AccessList);
        if (error != 0 && error != ENODATA && !KeepsNoAttributes(error)) {
            return error;
        }
    }
    return 0;
}

FileReplacement::Fault FileReplacement::CopyBytes(int from, int to) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        std::size_t got = 0;
        if (const int error = files_.Read(from, buffer.data(), buffer.size(), got)) {
            return {FileStep::Read, error};
        }
        if (got == 0) {
            return {};
        }
        if (const Fault fault = WriteAll(to, {buffer.data(), got}); fault.Error != 0) {
            return fault;
        }
    }
}

FileReplacement::Fault FileReplacement::WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (const int error = files_.Write(file, bytes.data(), bytes.size(), written)) {
            return {FileStep::Write, error};
        }
        if (written == 0) {
            return {FileStep::Write, EIO};
        }
        bytes.remove_prefix(written);
    }
    return {};
}

// Brings the new file onto the disk and closes it.
FileReplacement::Fault FileReplacement::FlushAndCloseNew() {
    if (const int error = files_.Sync(new_)) {
        return {FileStep::Flush, error};
    }
    const int closing = files_.Close(new_);
    new_ = -1;
    return closing != 0 ? Fault{FileStep::Close, closing} : Fault{};
}

std::optional<FileFailure> FileReplacement::WriteNewFile(std::string_view bytes) {
    if (exists_) {
        if (const int error = files_.SetPermissions(new_, oldStatus_.Permissions)) {
            return Abandon(FileStep::Permissions, error);
        }
    }
    if (const Fault fault = WriteAll(new_, bytes); fault.Error != 0) {
        return Abandon(fault.Step, fault.Error);
    }
    if (const Fault fault = FlushAndCloseNew(); fault.Error != 0) {
        return Abandon(fault.Step, fault.Error);
    }
    if (const int error = files_.Rename(folder_, newName_, name_)) {
        return Abandon(FileStep::Rename, error);
    }
    unfinished_.Withdraw();
    newName_.clear();
    // The file holds the new bytes now, but its new name is safe only once its folder is.
    if (const int error = files_.SyncFolder(folder_)) {
        FileFailure failure = Failed(FileStep::Flush, error);
        failure.Replaced = true;
        return failure;
    }
    return std::nullopt;
}

// The old file keeps its owner, its group and everything else it has, and only its bytes
// change. The new file beside it holds a copy of the old bytes until they are replaced, on
// the disk and under its name, so that nothing is lost whatever happens meanwhile; it is
// private to the saver, who could read the old file.
std::optional<FileFailure> FileReplacement::WriteInPlace(std::string_view bytes) {
    if (oldReadError_ != 0) {
        return Abandon(FileStep::Read, oldReadError_);
    }
    if (const Fault fault = CopyBytes(old_, new_); fault.Error != 0) {
        return Abandon(fault.Step, fault.Error);
    }
    if (const Fault fault = FlushAndCloseNew(); fault.Error != 0) {
        return Abandon(fault.Step, fault.Error);
    }
    if (const int error = files_.SyncFolder(folder_)) {
        return Abandon(FileStep::Flush, error);
    }
    int file = -1;
    if (const int error = OpenOldForWriting(file)) {
        return Abandon(FileStep::Write, error);
    }
    // From here on the copy may be the only whole one: no signal handler takes it away.
    unfinished_.Withdraw();
    const Fault fault = Refill(file, bytes, -1);
    if (fault.Error == 0 || PutBack()) {
        files_.Remove(folder_, newName_);
        newName_.clear();
        return fault.Error == 0 ? std::nullopt : std::optional(Failed(fault.Step, fault.Error));
    }
    FileFailure failure = Failed(fault.Step, fault.Error);
    failure.Backup = folderPath_ / newName_;
    newName_.clear();
    return failure;
}

// Opens the old file for writing, once it is known to be the file that was copied.
int FileReplacement::OpenOldForWriting(int& file) {
    if (const int error = files_.OpenInFolder(folder_, name_, true, file)) {
        file = -1;
        return error;
    }
    FileStatus status;
    int error = files_.StatusOfOpen(file, status);
    if (error == 0 && (status.Device != oldStatus_.Device || status.Node != oldStatus_.Node)) {
        error = ESTALE; // another file took its place meanwhile
    }
    if (error != 0) {
        files_.Close(file);
        file = -1;
    }
    return error;
}

// Empties the old file, open for writing, and fills it with bytes or, when copy is open, with
// the copy's bytes; then closes it.
FileReplacement::Fault FileReplacement::Refill(int file, std::string_view bytes, int copy) {
    const Fault fault = [&]() -> Fault {
        if (const int error = files_.Empty(file)) {
            return {FileStep::Write, error};
        }
        if (const Fault filling = copy >= 0 ? CopyBytes(copy, file) : WriteAll(file, bytes);
            filling.Error != 0) {
            return filling;
        }
        if (const int error = files_.Sync(file)) {
            return {FileStep::Flush, error};
        }
        return {};
    }();
    const int closing = files_.Close(file);
    return fault.Error == 0 && closing != 0 ? Fault{FileStep::Close, closing} : fault;
}

// Writes the copy's bytes back into the old file, after writing it in place failed.
bool FileReplacement::PutBack() {
    int file = -1;
    if (OpenOldForWriting(file) != 0) {
        return false;
    }
    int copy = -1;
    if (files_.OpenInFolder(folder_, newName_, false, copy) != 0) {
        files_.Close(file);
        return false;
    }
    const Fault fault = Refill(file, {}, copy);
    files_.Close(copy);
    return fault.Error == 0;
}

} // namespace kelvoran
