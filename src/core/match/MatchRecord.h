// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/match/Challenge.h"
#include "core/match/MatchView.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvoran {

// One press that changed the board: a pending cell placed or taken back. Presses the rules
// refuse do nothing and are not recorded.
struct RecordedPress {
    std::int64_t Generation = 0; // the generation it came after: 0 before the first step
    Place At;
    friend bool operator==(const RecordedPress&, const RecordedPress&) = default;
};

// A match as it can be told again: its challenge, its presses in the order they were made,
// and where it ended or stands. What each press did, every sprinkle and every generation
// follow from the rules (core/match/RecordCheck.h tells the match again and checks it).
struct MatchRecord {
    // The challenge the match was set up from. None for a match that came from none: a saved
    // game loaded (its board was not set up from a challenge), or a match whose random source
    // followed no seed of its own (RandomSource::BeginMatch). Such a record cannot be told
    // again, nor saved as a replay.
    std::optional<Challenge> From;
    std::vector<RecordedPress> Presses;
    // How the match ended and at which generation; or, with no outcome, the generation it
    // stands at, still running.
    std::optional<MatchOutcome> Outcome;
    std::int64_t Generation = 0;

    friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

} // namespace kelvoran
