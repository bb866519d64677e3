// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/MatchSettings.h"

#include <algorithm>

namespace kelvoran {

// Clamps a level at both ends: -3 becomes 0, 9 becomes 6, 4 stays.
std::int32_t NearestLevel(std::int32_t level) {
    return std::clamp(level, 0, LevelCount - 1);
}

} // namespace kelvoran
