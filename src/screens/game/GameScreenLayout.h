#pragma once

#include "match/Match.h"
#include "widgets/Layout.h"

#include <array>
#include <optional>

namespace kelvoran {

// Every control of the game screen, as it was laid out.
extern const std::array<ControlSpec, 33> GameScreenLayout;

// The labels that show what the match keeps, and the feature group of each. The labels not
// listed are always shown with the caption of the layout.
struct CounterBinding {
    const char* Name;
    std::optional<CounterLabel> Caption; // empty: a fixed caption
    CounterGroup Group;
};

extern const std::array<CounterBinding, 14> CounterBindings;

} // namespace kelvoran
