// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/MatchSettings.h"
#include "screens/widgets/Layout.h"

#include <QString>

#include <array>

namespace kelvoran {

// The window's own background.
inline constexpr Rgb SettingsScreenGround{0, 192, 192};

// The settings screen's texts are translated in the context of its class.
inline constexpr const char* SettingsScreenContext = "kelvoran::SettingsScreen";

// Every control of the settings screen, as it was laid out.
extern const std::array<ControlSpec, 25> SettingsScreenLayout;

// The control that shows a field of the match settings, and the label that names it.
const char* ControlNameOf(SettingsInput input);
const char* LabelNameOf(SettingsInput input);
// What the screen calls that field, in the interface language: the caption of its label,
// without the colon.
QString FieldNameOf(SettingsInput input);
// What the screen tells of that field beside it: its range and what 0 means, if anything.
QString FieldDescriptionOf(SettingsInput input);

// The entries of the two level lists, from the fewest red cells to the most, as the source
// texts of their translations.
extern const std::array<const char*, LevelCount> LevelTexts;

} // namespace kelvoran
