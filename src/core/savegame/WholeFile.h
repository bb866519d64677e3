// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Whole files: a file read whole into memory, and a file replaced whole or not at all, so
// that a save that fails halfway never spoils what was saved before it. Saved games, Golly
// patterns, rule tables and pictures all go through here.

namespace kelvoran {

// The few file operations whole files need. Each answers 0 when it succeeds and the
// errno value of its failure otherwise. The game uses SystemFiles(); tests put a stand-in
// in its place that fails where they choose.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int OpenForReading(const std::filesystem::path& path, int& file) = 0;
    // Creates a file for writing that must not exist yet (EEXIST when it does).
    virtual int CreateNew(const std::filesystem::path& path, int& file) = 0;
    // Reads up to size bytes; got is 0 at the end of the file.
    virtual int Read(int file, char* buffer, std::size_t size, std::size_t& got) = 0;
    // Writes up to size bytes; written tells how many.
    virtual int Write(int file, const char* data, std::size_t size, std::size_t& written) = 0;
    // Waits until what was written is on the disk.
    virtual int Sync(int file) = 0;
    virtual int Close(int file) = 0;
    // Puts from in the place of to, replacing it in one step.
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Remove(const std::filesystem::path& path) = 0;
};

// The operating system's files, through POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    int OpenForReading(const std::filesystem::path& path, int& file) override;
    int CreateNew(const std::filesystem::path& path, int& file) override;
    int Read(int file, char* buffer, std::size_t size, std::size_t& got) override;
    int Write(int file, const char* data, std::size_t size, std::size_t& written) override;
    int Sync(int file) override;
    int Close(int file) override;
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    int Remove(const std::filesystem::path& path) override;
};

FileSystem& SystemFiles();

// The step of reading or writing a file that failed.
enum class FileStep {
    Open,   // the file could not be opened, or the new file beside it not created
    Read,   // reading failed, or the file is larger than any saved game could be
    Write,  // writing the new file failed, e.g. for lack of space
    Flush,  // the new file could not be brought safely onto the disk
    Close,  // closing the new file reported a failure
    Rename, // the new file could not take the place of the old one
};

struct FileFailure {
    FileStep Step;
    std::filesystem::path Path; // the file asked for, as given
    std::string Reason;         // the system's words for the cause: "No space left on device"
};

// More than any saved game, however hand-edited, needs; it keeps a mistaken choice such as
// a device that never ends from filling the memory.
inline constexpr std::size_t LargestFileRead = 16 * 1024 * 1024;

// The whole content of a file, or why it could not be read.
std::variant<std::string, FileFailure> ReadWholeFile(const std::filesystem::path& path,
                                                     FileSystem& files = SystemFiles());

// Makes the file at path hold exactly bytes, creating it or replacing what it held. The
// bytes go to a new file in the same folder first, which is flushed to the disk, closed and
// only then renamed over path. When any step fails the new file is removed and whatever was
// at path stays as it was. The path is used exactly as given. Answers the failure, if any.
std::optional<FileFailure> WriteWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                          FileSystem& files = SystemFiles());

} // namespace kelvoran
