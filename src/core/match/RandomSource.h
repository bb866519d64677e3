// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace kelvoran {

// Where the red sprinkle takes its chance from. It is seeded afresh at every sprinkle.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a new sequence; called once at the start of every sprinkle.
    virtual void Reseed() = 0;
    // The next value, uniform in [0, 1): never 1.
    virtual double NextUnit() = 0;
};

// The game's source: each sprinkle starts a sequence seeded from a high-resolution clock,
// so that two sprinkles in the same second still fall differently.
class ClockSeededRandom final : public RandomSource {
public:
    void Reseed() override;
    double NextUnit() override;

private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0; // told into the seed, in case the clock has not moved
};

// A repeatable source: the whole run follows one sequence from a fixed seed, every reseed
// included. For tests and for runs that must come out the same every time.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void Reseed() override {}
    double NextUnit() override;

private:
    std::mt19937_64 engine_;
};

// The top 53 bits of a 64-bit draw as a double in [0, 1).
double UnitFromBits(std::uint64_t bits);

// A well-mixed 64-bit number from another (the finaliser of splitmix64): neighbouring inputs
// give unrelated outputs.
std::uint64_t MixBits(std::uint64_t value);

// A light repeatable source, splitmix64: its whole state is one number, so that the futures
// a player tries out can each have one for the price of a copy. Like SeededRandom, the whole
// run follows one sequence, every reseed included.
class SplitMixRandom final : public RandomSource {
public:
    explicit SplitMixRandom(std::uint64_t seed) : state_(seed) {}

    void Reseed() override {}
    double NextUnit() override { return UnitFromBits(Next()); }

    std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return MixBits(state_);
    }
    // A whole number below `bound`, from 1 to 2^32, near enough uniform for choosing.
    std::uint32_t Below(std::uint64_t bound) {
        return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32);
    }

private:
    std::uint64_t state_;
};

} // namespace kelvoran
