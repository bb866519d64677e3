// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/MatchSettings.h"
#include "widgets/Layout.h"

#include <array>
#include <string_view>

namespace kelvoran {

// The window's own background.
inline constexpr Rgb SettingsScreenGround{0, 192, 192};

// Every control of the settings screen, as it was laid out.
extern const std::array<ControlSpec, 25> SettingsScreenLayout;

// The control that shows a field of the match settings.
const char* ControlNameOf(SettingsInput input);
// The caption label in front of that control.
const char* LabelNameOf(SettingsInput input);
// What the screen calls that field: the caption of its label, without the colon.
std::string_view FieldNameOf(SettingsInput input);

// The entries of the two level lists, from the fewest red cells to the most.
extern const std::array<const char*, LevelCount> LevelTexts;

} // namespace kelvoran
