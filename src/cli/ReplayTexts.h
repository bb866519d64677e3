// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/FileProblems.h"
#include "core/match/Challenge.h"
#include "core/match/MatchReplay.h"
#include "core/match/ReplayFile.h"

#include <string>

// How kelvoran-cli words challenges and replays: what is wrong with a code, a replay file or
// the match a replay tells, and what a match came to. The core says it as data.

namespace kelvoran {

// What is wrong with a text that is no challenge code: "it has 9 characters, ...".
std::string WhyNoChallengeCode(const ChallengeCodeFailure& failure);

// The replay at path could not be read, or is none.
FileProblem ReplayLoadProblem(const std::string& path, const ReplayLoadFailure& failure);

// The replay at path is no legal match: its line and what is wrong there.
FileProblem RecordProblem(const std::string& path, const MatchRecord& record,
                          const RecordFault& fault);

// The replay could not be saved to path.
FileProblem ReplaySaveProblem(const std::string& path, const ReplaySaveFailure& failure);

// What `kelvoran-cli challenge CODE` prints of a challenge: the code and the settings and
// seed as the command line gives them, then each setting by its name (with the settings
// screen's range, when it is outside it) and the seed; and, when it has no match to play,
// that its first generation has no red.
std::string ChallengeText(const std::string& code, const Challenge& challenge, bool hasAMatch);

// What a match came to: "won at generation 734, 45 hand cells spent", or "still running at
// generation 500, ...".
std::string VerdictText(const RecordVerdict& verdict);

} // namespace kelvoran
