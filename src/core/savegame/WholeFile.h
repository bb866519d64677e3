// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Whole files: a file read whole into memory, and a file replaced whole or not at all, so
// that a save that fails halfway never spoils what was saved before it. Saved games, Golly
// patterns, rule tables and pictures all go through here.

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
};

// An owner or a group of SetOwner that stays as it is.
inline constexpr std::uint32_t KeepOwner = UINT32_MAX;

// The few file operations whole files need. Each answers 0 when it succeeds and the
// errno value of its failure otherwise. The game uses SystemFiles(); tests put a stand-in
// in its place that fails where they choose.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // What stands at path; with followLinks false a symbolic link is told as a link.
    virtual int Status(const std::filesystem::path& path, bool followLinks, FileStatus& status) = 0;
    virtual int StatusOfOpen(int file, FileStatus& status) = 0;
    // Where the symbolic link at path leads, as the link says it.
    virtual int ReadLink(const std::filesystem::path& path, std::filesystem::path& target) = 0;
    // 0 when this process may write the file at path, as its permissions and its file
    // system say.
    virtual int MayWrite(const std::filesystem::path& path) = 0;
    // The longest name a file in the folder may have, in bytes.
    virtual int NameLimit(const std::filesystem::path& folder, std::size_t& limit) = 0;
    // Opens a file for reading without ever waiting for it, as a named pipe would make one.
    virtual int OpenForReading(const std::filesystem::path& path, int& file) = 0;
    // Creates a file for writing that must not exist yet (EEXIST when it does), with at most
    // the permissions given (the user's umask takes some away).
    virtual int CreateNew(const std::filesystem::path& path, std::uint32_t permissions,
                          int& file) = 0;
    // Reads up to size bytes; got is 0 at the end of the file.
    virtual int Read(int file, char* buffer, std::size_t size, std::size_t& got) = 0;
    // Writes up to size bytes; written tells how many.
    virtual int Write(int file, const char* data, std::size_t size, std::size_t& written) = 0;
    // Waits until what was written is on the disk.
    virtual int Sync(int file) = 0;
    virtual int Close(int file) = 0;
    // Gives an open file another owner and group; KeepOwner leaves either as it is.
    virtual int SetOwner(int file, std::uint32_t owner, std::uint32_t group) = 0;
    virtual int SetPermissions(int file, std::uint32_t permissions) = 0;
    // Puts from in the place of to, replacing it in one step.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Remove(const std::filesystem::path& path) = 0;
};

// The operating system's files, through POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    int Status(const std::filesystem::path& path, bool followLinks, FileStatus& status) override;
    int StatusOfOpen(int file, FileStatus& status) override;
    int ReadLink(const std::filesystem::path& path, std::filesystem::path& target) override;
    int MayWrite(const std::filesystem::path& path) override;
    int NameLimit(const std::filesystem::path& folder, std::size_t& limit) override;
    int OpenForReading(const std::filesystem::path& path, int& file) override;
    int CreateNew(const std::filesystem::path& path, std::uint32_t permissions, int& file) override;
    int Read(int file, char* buffer, std::size_t size, std::size_t& got) override;
    int Write(int file, const char* data, std::size_t size, std::size_t& written) override;
    int Sync(int file) override;
    int Close(int file) override;
    int SetOwner(int file, std::uint32_t owner, std::uint32_t group) override;
    int SetPermissions(int file, std::uint32_t permissions) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Remove(const std::filesystem::path& path) override;
};

FileSystem& SystemFiles();

// The step of reading or writing a file that failed.
enum class FileStep {
    Open,           // the file to read could not be opened
    Find,           // what stands at the path to write, or where its link leads, is unknown
    NotAFile,       // a folder, a device, a named pipe or a socket stands at the path
    ReadOnlyFile,   // the file to replace may not be written, by this user or on its disk
    ReadOnlyFolder, // the folder takes no new file, and replacing a file needs one
    Create,         // the new file could not be made in the folder for another reason
    Permissions,    // the new file could not be given the permissions of the old one
    Read,           // reading failed, or the file is larger than any saved game could be
    Write,          // writing the new file failed, e.g. for lack of space
    Flush,          // the new file could not be brought safely onto the disk
    Close,          // closing the new file reported a failure
    Rename,         // the new file could not take the place of the old one
};

struct FileFailure {
    FileStep Step;
    std::filesystem::path Path;        // the file asked for, as given
    std::filesystem::path Target;      // where it leads after its symbolic links; Path when none
    int Error = 0;                     // the errno value of the cause; 0 for NotAFile
    std::string Reason;                // the system's words for it: "No space left on device"
    FileKind Kind = FileKind::Regular; // what stands there, for NotAFile
};

// More than any saved game, however hand-edited, needs; it keeps a mistaken choice such as
// a huge file from filling the memory.
inline constexpr std::size_t LargestFileRead = 16 * 1024 * 1024;

// The whole content of a regular file, or why it could not be read. Anything else at the
// path (a folder, a device, a named pipe) is refused at once, without waiting for it.
std::variant<std::string, FileFailure> ReadWholeFile(const std::filesystem::path& path,
                                                     FileSystem& files = SystemFiles());

// Makes the file at path hold exactly bytes, creating it or replacing what it held, as the
// careful writers of other programs do:
// - A symbolic link is followed to the file it leads to, which is replaced; the link stays.
// - The bytes go to a new file in that file's folder first, under a name within the folder's
//   name limit, which is flushed to the disk, closed and only then renamed over the old one.
//   When any step fails the new file is removed and the old one stays as it was.
// - The new file takes the old one's permissions, and its owner and group where the system
//   lets this process give them. When it may not, the saver owns the new file, and when the
//   group cannot be kept either, the saver's group gets no more than everyone else had.
// - Nothing but a regular file is replaced, and none this process may not write.
// - A file with more than one name (a hard link) gets a new file under this name only; its
//   other names keep the old content.
// Answers the failure, if any.
std::optional<FileFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                          FileSystem& files = SystemFiles());

// The whole of a stream that is no file of ours, such as standard input, held to the same
// size as a file, or why it could not be read: a Read step with no path.
std::variant<std::string, FileFailure> ReadStream(std::istream& in);

// Writes bytes to a stream, such as standard output, and makes sure that they got there, or
// says why not: a Write step with no path. Unlike a file, a stream may have taken part of
// them.
std::optional<FileFailure> WriteStream(std::ostream& out, std::string_view bytes);

} // namespace kelvoran
