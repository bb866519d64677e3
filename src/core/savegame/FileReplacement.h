// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savegame/FileSystem.h"
#include "core/savegame/UnfinishedFiles.h"
#include "core/savegame/WholeFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvoran {

// One save of bytes to a file, inside the folder that holds it: a new file beside the old
// one, renamed over it, or, where a new file cannot keep what the old one has, the old file
// written in place after a copy of it was kept. WriteWholeFile says what it promises; this
// is how, once the path's links are followed.
class FileReplacement {
public:
    // target is where path leads after its links, and exists whether a regular file
    // stands there.
    FileReplacement(FileSystem& files, std::filesystem::path path, std::filesystem::path target,
                    bool exists);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    std::optional<FileFailure> Replace(std::string_view bytes);

private:
    // The step that failed, and its errno value; 0 when none did.
    struct Fault {
        FileStep Step = FileStep::Write;
        int Error = 0;
    };

    FileFailure Failed(FileStep step, int error) const;
    // Closes the new file when it is open and takes it away, then tells the failure.
    FileFailure Abandon(FileStep step, int error);

    int OpenOld();
    int CreateBeside(std::uint32_t permissions);
    bool TakesOverFromOld();
    int CopyAttributes();
    Fault CopyBytes(int from, int to);
    Fault WriteAll(int file, std::string_view bytes);
    Fault FlushAndCloseNew();

    std::optional<FileFailure> WriteNewFile(std::string_view bytes);
    std::optional<FileFailure> WriteInPlace(std::string_view bytes);
    int OpenOldForWriting(int& file);
    Fault Refill(int file, std::string_view bytes, int copy);
    bool PutBack();

    FileSystem& files_;
    std::filesystem::path path_;
    std::filesystem::path target_;
    std::filesystem::path folderPath_;
    std::string name_;
    bool exists_;

    int folder_ = -1;
    int old_ = -1;
    FileStatus oldStatus_;
    int oldReadError_ = 0; // why the old file could not be opened for reading, when it could not
    int new_ = -1;
    std::string newName_; // the new file's name in the folder; empty when there is none
    UnfinishedFile unfinished_;
};

} // namespace kelvoran
