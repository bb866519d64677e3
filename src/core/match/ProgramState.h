// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"
#include "core/settings/MatchSettings.h"

#include <string>

namespace kelvoran {

// What lives for the whole run of the program, whichever screen is open: the board, the
// settings of the next match and the few flags the screens share. The game screen's
// counters are not here: they belong to the match it shows and go when it closes.
struct ProgramState {
    ::kelvoran::Board Board;
    ::kelvoran::MatchSettings MatchSettings; // all zeros until the settings screen first opens
    bool SettingsReady = false;              // the settings screen has brought in the defaults once
    bool RedSeeded = false;                  // the current match has had its first red sprinkle
    std::string DataFileName;                // the path the last save or load dialog gave
};

} // namespace kelvoran
