// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savegame/FileSystem.h"

#include <cstddef>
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

// The step of reading or writing a file that failed.
enum class FileStep {
    Open,           // the file to read could not be opened
    Find,           // what stands at the path to write, or where its link leads, is unknown
    NotAFile,       // a folder, a device, a named pipe or a socket stands at the path
    ReadOnlyFile,   // the file to replace may not be written, by this user or on its disk
    ReadOnlyFolder, // the folder takes no new file, and replacing a file needs one
    Create,         // the new file could not be made in the folder for another reason
    Permissions,    // the new file could not be given the permissions of the old one
    Read,           // reading failed, or the file is larger than any saved game could be; or
                    // the old file, to be written in place, may be written but not read, and
                    // so no copy of it can be kept
    Write,          // writing the new file, or the old one in place, failed, e.g. for lack of
                    // space
    Flush,          // the new file, the old one written in place, or their folder could not be
                    // brought safely onto the disk
    Close,          // closing the new file, or the old one written in place, reported a failure
    Rename,         // the new file could not take the place of the old one
};

struct FileFailure {
    FileStep Step;
    std::filesystem::path Path;   // the file asked for, as given
    std::filesystem::path Target; // where it leads after its symbolic links; Path when none
    int Error = 0;                // the errno value of the cause; 0 for NotAFile
    std::string Reason;           // the system's words for it: "No space left on device"
    // What stands there, for NotAFile; for a Find that failed as the old file was opened, a
    // Link when a symbolic link had taken its place since it was looked up (ELOOP).
    FileKind Kind = FileKind::Regular;
    // Where the old bytes are kept, when writing a file in place failed and they could not
    // be written back; empty otherwise.
    std::filesystem::path Backup;
    // The file holds the new bytes all the same: only the flush of its folder, after the new
    // file took the old one's place, failed (a Flush step).
    bool Replaced = false;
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
// - The bytes go to a new file in that file's folder first, under a hidden name that says
//   whose it is (".game.dat.kelvoran-PID-N.tmp", cut to the folder's name limit), which is
//   flushed to the disk, closed and only then renamed over the old one; then the folder is
//   flushed too, so that the new name survives a power cut. When any step before the
//   rename fails the new file is removed and the old one stays as it was; when the
//   folder's flush fails, the file already holds the new bytes.
// - Everything happens inside the folder, reached by its descriptor, so that any path the
//   system takes can be saved, however long.
// - The new file takes the old one's owner, group, permissions and extended attributes,
//   its access control list among them. Where it cannot (the saver is another user who may
//   write the file, or the file's group is not the saver's, or an attribute is one the
//   saver may not set), the old file is written in place instead, keeping all of them:
//   first its bytes are copied into the new file beside it and flushed, then the old file
//   is emptied and written, and the copy is removed. When writing in place fails, the old
//   bytes are written back from the copy; only if even that fails is the copy left where
//   it is, and the failure names it (FileFailure::Backup). The copy is never readable by
//   more people than the old file.
// - Nothing but a regular file is replaced, and none this process may not write.
// - A file with more than one name (a hard link) gets a new file under this name only; its
//   other names keep the old content. Written in place, it is one file, and all its names
//   show the new bytes.
// - Until it is renamed, RemoveUnfinishedFiles() (core/savegame/UnfinishedFiles.h) takes
//   the new file away, as a signal handler calls it; the copy of a file written in place
//   it leaves, since that copy is then the only whole one.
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
