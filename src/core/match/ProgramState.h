// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchState.h"

#include <string>

namespace kelvoran {

// What lives for the whole run of the program, whichever screen is open: the match in play
// (its board, the settings of the next match, its counters, whether red was seeded) and the
// few flags the screens share. The settings screen commits into the match's settings and a
// load replaces them. The counters and the features start afresh with every live match that
// takes the state (every time the game screen opens).
struct ProgramState {
    MatchState Match;
    bool SettingsReady = false; // the settings screen has brought in the defaults once
    std::string DataFileName;   // the path the last save or load dialog gave
};

} // namespace kelvoran
