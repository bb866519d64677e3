// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/RandomSource.h"

#include <chrono>

namespace kelvoran {

double UnitFromBits(std::uint64_t bits) {
    // 53 bits fill a double's mantissa exactly, so the value is below 1 without rounding.
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

std::uint64_t MixBits(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

double SeedSequence::NextUnit() {
    atStart_ = false;
    return UnitFromBits(engine_());
}

void SeedSequence::Follow(std::uint64_t seed) {
    engine_.seed(seed);
    atStart_ = true;
}

ClockSeededRandom::ClockSeededRandom() : SeedSequence(0) {
    Follow(FreshSeed());
}

std::uint64_t ClockSeededRandom::FreshSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    ++drawn_;
    const std::uint64_t mixed =
        MixBits(static_cast<std::uint64_t>(ticks) ^ MixBits(drawn_ * 0x9E3779B97F4A7C15ull));
    return mixed >> (64 - FreshSeedBits);
}

std::optional<std::uint64_t> ClockSeededRandom::BeginMatch(std::optional<std::uint64_t> seed) {
    const std::uint64_t followed = seed ? *seed : FreshSeed();
    Follow(followed);
    return followed;
}

std::optional<std::uint64_t> SeededRandom::BeginMatch(std::optional<std::uint64_t> seed) {
    if (seed) {
        Follow(*seed);
        seed_ = *seed;
        return seed;
    }
    // A match that starts the sequence follows its seed; one that goes on with it follows no
    // seed of its own, and the run stays the one sequence it has always been.
    if (AtStart()) {
        return seed_;
    }
    return std::nullopt;
}

} // namespace kelvoran
