// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/player/Player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace kelvoran {

// The players of `kelvoran-cli play --player`, by the names the command line and the
// report give them.
struct PlayerName {
    std::string_view Name;
    PlayerKind Kind;
};

// Both lookups below read this one table, so a name that is parsed is also the name that is given
// back. A new player needs a row here and a larger array size.
inline constexpr std::array<PlayerName, 3> PlayerNames{{
    {"none", PlayerKind::None},
    {"random", PlayerKind::Random},
    {"rollout", PlayerKind::Rollout},
}};

// Compares exactly, so "Random" or an empty name gives nothing.
inline std::optional<PlayerKind> PlayerNamed(std::string_view name) {
    const auto found = std::find_if(PlayerNames.begin(), PlayerNames.end(),
                                    [&](const PlayerName& entry) { return entry.Name == name; });
    if (found == PlayerNames.end()) {
        return std::nullopt;
    }
    return found->Kind;
}

// A kind without a row is also called "none", so that answer alone does not prove the kind is
// PlayerKind::None.
inline std::string_view NameOf(PlayerKind kind) {
    const auto found = std::find_if(PlayerNames.begin(), PlayerNames.end(),
                                    [&](const PlayerName& entry) { return entry.Kind == kind; });
    return found == PlayerNames.end() ? std::string_view("none") : found->Name;
}

} // namespace kelvoran
