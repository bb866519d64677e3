// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/golly/GollyPattern.h"
#include "core/match/MatchFile.h"

#include <cstdint>
#include <string>

// How kelvoran-cli words what went wrong with a file: one line that names the file (or
// standard input or output, for -) and says why. The core says what failed as data; these are
// the CLI's words for it.

namespace kelvoran {

struct FileProblem {
    std::string Path;
    std::string Problem;
};

// How a problem names the input or the output at path: standard input or output for -, and
// otherwise the path, escaped, so that no name can break the message's line or act on the
// terminal.
std::string InputName(const std::string& path);
std::string OutputName(const std::string& path);

// The input or the output at path, which is standard input or output for -, could not be
// read or written.
FileProblem InputProblem(const std::string& path, const FileFailure& failure);
FileProblem OutputProblem(const std::string& path, const FileFailure& failure);

// The saved game at path could not be read, or is none.
FileProblem LoadProblem(const std::string& path, const LoadFailure& failure);

// The pattern at path is none that fits the board.
FileProblem PatternProblem(const std::string& path, const GollyPatternFailure& failure);

// The match could not be saved to path.
FileProblem SaveProblem(const std::string& path, const SaveFailure& failure);

// The steps asked for could take the match's generation counter from generation past most,
// which no saved game holds, and so the result could not be saved to path.
FileProblem TooManyStepsProblem(const std::string& path, std::int64_t steps,
                                std::int64_t generation, std::int64_t most);

// The output at path could not be made at all, for the reason given.
FileProblem OutputProblem(const std::string& path, std::string problem);

} // namespace kelvoran
