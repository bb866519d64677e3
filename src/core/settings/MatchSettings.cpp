// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/MatchSettings.h"

#include <algorithm>
#include <cassert>

namespace kelvoran {

std::int32_t NearestLevel(std::int32_t level) {
    return std::clamp(level, 0, LevelCount - 1);
}

const SettingsField& FieldOf(SettingsInput input) {
    const auto* field = std::find_if(SettingsFieldTable.begin(), SettingsFieldTable.end(),
                                     [input](const SettingsField& f) { return f.Input == input; });
    assert(field != SettingsFieldTable.end());
    return *field;
}

} // namespace kelvoran
