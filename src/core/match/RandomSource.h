// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace kelvoran {

// Where the red sprinkles take their chance from. A match's sprinkles follow one sequence,
// begun when the match is set up: the seed of that sequence and the settings are the match's
// challenge (core/match/Challenge.h), which plays the same match again wherever it is given.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A match is being set up. Its sprinkles follow `seed` from here on when one is given (a
    // challenge's), or a seed the source chooses. Gives the seed they follow, or nothing when
    // they follow no seed of their own: a source that plays a script, or one that goes on
    // with a sequence begun before the match.
    virtual std::optional<std::uint64_t> BeginMatch(std::optional<std::uint64_t> seed) = 0;
    // A sprinkle begins; called once at its start. The game's sources follow one sequence
    // through a whole match and do nothing here; a scripted source takes its next script.
    virtual void BeginSprinkle() {}
    // The next value, uniform in [0, 1): never 1.
    virtual double NextUnit() = 0;
};

// The sequence a seed gives, the same on every machine and in the page: std::mt19937_64,
// whose every output the C++ standard fixes, each draw's top 53 bits a value in [0, 1).
class SeedSequence : public RandomSource {
public:
    double NextUnit() final;

protected:
    explicit SeedSequence(std::uint64_t seed) : engine_(seed) {}
    // The sequence starts again from the seed.
    void Follow(std::uint64_t seed);
    // Whether nothing has been drawn since the sequence started.
    bool AtStart() const { return atStart_; }

private:
    std::mt19937_64 engine_;
    bool atStart_ = true;
};

// How many bits a seed has that the game chooses itself for a new match: few enough for a
// short challenge code, and still billions of different matches.
inline constexpr int FreshSeedBits = 36;

// The game's source: each new match follows a seed of FreshSeedBits drawn from a
// high-resolution clock, so that two matches started in the same second still differ, or
// the seed of the challenge it is given. Before the first match (a saved game loaded first)
// it follows a seed from the clock too.
class ClockSeededRandom final : public SeedSequence {
public:
    ClockSeededRandom();

    std::optional<std::uint64_t> BeginMatch(std::optional<std::uint64_t> seed) override;

private:
    std::uint64_t FreshSeed();

    std::uint64_t drawn_ = 0; // told into each seed, in case the clock has not moved
};

// A repeatable source: the whole run follows one sequence from a fixed seed, every new match
// included, unless a match is given a challenge's seed, which it then follows. For tests and
// for runs that must come out the same every time (kelvoran-cli --seed, the page's ?seed=):
// the first match of the run is the challenge of its settings and that seed; the matches
// that go on with the sequence after it have no seed of their own.
class SeededRandom final : public SeedSequence {
public:
    explicit SeededRandom(std::uint64_t seed) : SeedSequence(seed), seed_(seed) {}

    std::optional<std::uint64_t> BeginMatch(std::optional<std::uint64_t> seed) override;

private:
    std::uint64_t seed_; // the seed the sequence started from
};

// The top 53 bits of a 64-bit draw as a double in [0, 1).
double UnitFromBits(std::uint64_t bits);

// A well-mixed 64-bit number from another (the finaliser of splitmix64): neighbouring inputs
// give unrelated outputs.
std::uint64_t MixBits(std::uint64_t value);

// A light repeatable source, splitmix64: its whole state is one number, so that the futures
// a player tries out can each have one for the price of a copy. Like SeededRandom, the whole
// run follows one sequence; it follows no challenge's seed, since a challenge's sprinkles are
// SeedSequence's.
class SplitMixRandom final : public RandomSource {
public:
    explicit SplitMixRandom(std::uint64_t seed) : state_(seed) {}

    std::optional<std::uint64_t> BeginMatch(std::optional<std::uint64_t>) override {
        return std::nullopt;
    }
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
