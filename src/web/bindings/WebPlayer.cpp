// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bindings/WebPlayer.h"

#include "web/bindings/WebComputer.h"

#include "core/match/Challenge.h"
#include "core/match/Par.h"

#include <cassert>
#include <cstring>
#include <vector>

namespace kelvoran {

using emscripten::val;

// Carries match positions between module instances as the raw bytes of a MatchState, and answers
// them with a computer player's presses. PositionBytes makes a new Uint8Array, which copies the
// bytes, because the memory view alone would still point into this module's heap. PositionOf
// reverses that for Decide, which asks player_. Par starts from a challenge code instead and
// leaves player_ alone.
val PositionBytes(const MatchState& position) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(&position);
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(sizeof position, data));
}

std::optional<MatchState> PositionOf(const val& bytes) {
    const std::vector<std::uint8_t> copy =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
    // The size must match exactly, or the memcpy below would read past the copy or leave part of
    // the position unset.
    if (copy.size() != sizeof(MatchState)) {
        return std::nullopt;
    }
    MatchState position;
    std::memcpy(&position, copy.data(), sizeof position);
    return position;
}

WebPlayer::WebPlayer()
    : player_(MakePlayer(PlayerNamed("rollout").value(), WebComputer::PlayerSeed)) {}

val WebPlayer::Decide(const val& bytes) {
    const std::optional<MatchState> position = PositionOf(bytes);
    assert(position && "a position comes from the same module");
    val presses = val::array();
    for (const Place& place : player_->Decide(*position)) {
        val pair = val::array();
        pair.call<void>("push", place.Column);
        pair.call<void>("push", place.Row);
        presses.call<void>("push", pair);
    }
    return presses;
}

val WebPlayer::Par(const std::string& code) {
    const std::variant<Challenge, ChallengeCodeFailure> read = ReadChallengeCode(code);
    if (!std::holds_alternative<Challenge>(read)) {
        return val::null();
    }
    // As many generations as kelvoran-cli's play gives a match unless told.
    constexpr std::int64_t Generations = 10000;
    const MatchRecord par =
        ChallengePar(std::get<Challenge>(read), PlayerNamed("rollout").value(), Generations);
    val object = val::object();
    // The outcome is null when the match is still running after the 10000 generations.
    object.set("outcome",
               par.Outcome ? val(*par.Outcome == MatchOutcome::Won ? "Won" : "Lost") : val::null());
    // A double reaches the page as an ordinary JavaScript number.
    object.set("generation", static_cast<double>(par.Generation));
    return object;
}

} // namespace kelvoran
