#pragma once

#include "widgets/Layout.h"

#include <array>

namespace kelvoran {

// Every control of the settings screen, as it was laid out.
extern const std::array<ControlSpec, 25> SettingsScreenLayout;

} // namespace kelvoran
