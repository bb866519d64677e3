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

void ClockSeededRandom::Reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    ++reseeds_;
    std::seed_seq seed{static_cast<std::uint32_t>(ticks),
                       static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32),
                       static_cast<std::uint32_t>(reseeds_),
                       static_cast<std::uint32_t>(reseeds_ >> 32)};
    engine_.seed(seed);
}

double ClockSeededRandom::NextUnit() {
    return UnitFromBits(engine_());
}

double SeededRandom::NextUnit() {
    return UnitFromBits(engine_());
}

} // namespace kelvoran
