// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchState.h"
#include "core/player/Player.h"

#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace kelvoran {

// A match position as bytes, for a page to hand from the game's module to another instance
// of it in a worker: the same module on both sides, so the same layout.
static_assert(std::is_trivially_copyable_v<MatchState>);
emscripten::val PositionBytes(const MatchState& position);
std::optional<MatchState> PositionOf(const emscripten::val& bytes);

// The game's computer player as the page's worker runs it: a decision for a position handed
// over as bytes, given back as the places to press, in order, each [column, row].
class WebPlayer {
public:
    WebPlayer();

    emscripten::val Decide(const emscripten::val& bytes);
    // The computer's par for the challenge of a code: {outcome: "Won" | "Lost" | null, the
    // generation}, its match played as kelvoran-cli's play --challenge plays it; null for a
    // text that is no code.
    static emscripten::val Par(const std::string& code);

private:
    std::unique_ptr<Player> player_;
};

} // namespace kelvoran
