// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The few file operations that whole files need, behind one seam: the game uses the
// system's, and tests put a stand-in in their place that fails where they choose.

namespace kelvoran {

// What stands at a path.
enum class FileKind {
    Regular,
    Folder,
    Link,
    CharacterDevice,
    BlockDevice,
    Pipe, // a named pipe (FIFO)
    Socket,
    Other,
};

struct FileStatus {
    FileKind Kind = FileKind::Other;
    std::uint32_t Permissions = 0; // the read, write and execute bits of owner, group, others
    std::uint32_t Owner = 0;
    std::uint32_t Group = 0;
    // Which file it is: two statuses with the same device and node are of one file.
    std::uint64_t Device = 0;
    std::uint64_t Node = 0;
};

// Each operation answers 0 when it succeeds and the errno value of its failure otherwise.
//
// A file to be replaced is reached through a descriptor of the folder that holds it and its
// name in there, never through its whole path: so only the name's length counts, and a
// path as long as the system takes can be saved, whatever is added to the name of the new
// file beside it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // What stands at path; with followLinks false a symbolic link is told as a link.
    virtual int Status(const std::filesystem::path& path, bool followLinks, FileStatus& status) = 0;
    virtual int StatusOfOpen(int file, FileStatus& status) = 0;
    // Where the symbolic link at path leads, as the link says it.
    virtual int ReadLink(const std::filesystem::path& path, std::filesystem::path& target) = 0;
    // Opens a file for reading without ever waiting for it, as a named pipe would make one.
    virtual int OpenForReading(const std::filesystem::path& path, int& file) = 0;

    // A descriptor of the folder, to reach the files in it by their names; closed with Close.
    virtual int OpenFolder(const std::filesystem::path& folder, int& descriptor) = 0;
    // 0 when this process may write the file name in the folder, as its permissions and its
    // file system say.
    virtual int MayWrite(int folder, const std::string& name) = 0;
    // The longest name a file in the folder may have, in bytes.
    virtual int NameLimit(int folder, std::size_t& limit) = 0;
    // Opens the regular file name in the folder, for reading or for writing, without
    // following a link, waiting, or changing a byte of it.
    virtual int OpenInFolder(int folder, const std::string& name, bool forWriting, int& file) = 0;
    // Creates a file for reading and writing that must not exist yet (EEXIST when it does),
    // with at most the permissions given (the user's umask takes some away).
    virtual int CreateNew(int folder, const std::string& name, std::uint32_t permissions,
                          int& file) = 0;
    // Puts the file from in the place of the file to, replacing it in one step.
    virtual int Rename(int folder, const std::string& from, const std::string& to) = 0;
    virtual int Remove(int folder, const std::string& name) = 0;
    // Waits until the folder's names, a new one or one taken away, are on the disk.
    virtual int SyncFolder(int folder) = 0;

    // Reads up to size bytes; got is 0 at the end of the file.
    virtual int Read(int file, char* buffer, std::size_t size, std::size_t& got) = 0;
    // Writes up to size bytes; written tells how many.
    virtual int Write(int file, const char* data, std::size_t size, std::size_t& written) = 0;
    // Takes every byte out of an open file, and goes back to its start.
    virtual int Empty(int file) = 0;
    // Waits until what was written is on the disk.
    virtual int Sync(int file) = 0;
    virtual int Close(int file) = 0;
    // Gives an open file another owner and group.
    virtual int SetOwner(int file, std::uint32_t owner, std::uint32_t group) = 0;
    virtual int SetPermissions(int file, std::uint32_t permissions) = 0;

    // An open file's extended attributes, its access control list among them: their names
    // (none where the file system keeps none), a value (ENODATA when the file has none of
    // that name), and setting or taking one away.
    virtual int AttributeNames(int file, std::vector<std::string>& names) = 0;
    virtual int GetAttribute(int file, const std::string& name, std::string& value) = 0;
    virtual int SetAttribute(int file, const std::string& name, const std::string& value) = 0;
    virtual int RemoveAttribute(int file, const std::string& name) = 0;
};

// The operating system's files, through POSIX and Linux calls.
class PosixFileSystem : public FileSystem {
public:
    int Status(const std::filesystem::path& path, bool followLinks, FileStatus& status) override;
    int StatusOfOpen(int file, FileStatus& status) override;
    int ReadLink(const std::filesystem::path& path, std::filesystem::path& target) override;
    int OpenForReading(const std::filesystem::path& path, int& file) override;
    int OpenFolder(const std::filesystem::path& folder, int& descriptor) override;
    int MayWrite(int folder, const std::string& name) override;
    int NameLimit(int folder, std::size_t& limit) override;
    int OpenInFolder(int folder, const std::string& name, bool forWriting, int& file) override;
    int CreateNew(int folder, const std::string& name, std::uint32_t permissions,
                  int& file) override;
    int Rename(int folder, const std::string& from, const std::string& to) override;
    int Remove(int folder, const std::string& name) override;
    int SyncFolder(int folder) override;
    int Read(int file, char* buffer, std::size_t size, std::size_t& got) override;
    int Write(int file, const char* data, std::size_t size, std::size_t& written) override;
    int Empty(int file) override;
    int Sync(int file) override;
    int Close(int file) override;
    int SetOwner(int file, std::uint32_t owner, std::uint32_t group) override;
    int SetPermissions(int file, std::uint32_t permissions) override;
    int AttributeNames(int file, std::vector<std::string>& names) override;
    int GetAttribute(int file, const std::string& name, std::string& value) override;
    int SetAttribute(int file, const std::string& name, const std::string& value) override;
    int RemoveAttribute(int file, const std::string& name) override;
};

FileSystem& SystemFiles();

} // namespace kelvoran
