// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Challenge.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

std::variant<Challenge, ChallengeCodeFailure> Read(std::string_view code) {
    return ReadChallengeCode(code);
}

// The problem of a text that is no code; none when it is one.
std::optional<ChallengeCodeProblem> ProblemOf(std::string_view code) {
    const auto read = Read(code);
    if (const auto* failure = std::get_if<ChallengeCodeFailure>(&read)) {
        return failure->Problem;
    }
    return std::nullopt;
}

MatchSettings With(const SettingsField& field, std::int32_t value) {
    MatchSettings settings = DefaultSettings;
    settings.*field.Member = value;
    return settings;
}

// Challenges the game can meet: the defaults, the first match's zeros, every setting at its
// range's ends alone and all together, settings beyond the ranges as an edited saved game
// brings them, and seeds of every size.
std::vector<Challenge> Challenges() {
    std::vector<Challenge> challenges;
    const std::uint64_t seeds[] = {
        0, 1, 7, (1ULL << 36) - 1, 1ULL << 36, 1797780530651151603ULL, UINT64_MAX};
    for (const std::uint64_t seed : seeds) {
        challenges.push_back({DefaultSettings, seed});
    }
    challenges.push_back({MatchSettings{}, 3});
    MatchSettings lowest = DefaultSettings;
    MatchSettings highest = DefaultSettings;
    for (const SettingsField& field : SettingsFieldTable) {
        challenges.push_back({With(field, field.Lowest), 11});
        challenges.push_back({With(field, field.Highest), 12});
        lowest.*field.Member = field.Lowest;
        highest.*field.Member = field.Highest;
        for (const std::int32_t odd :
             {INT32_MIN, -1, field.Highest + 1, 60000, 999999999, INT32_MAX}) {
            challenges.push_back({With(field, odd), 13});
        }
    }
    challenges.push_back({lowest, 14});
    challenges.push_back({highest, 1ULL << 40});
    // Any 32-bit values at all.
    std::mt19937_64 random(2026);
    for (int i = 0; i < 500; ++i) {
        MatchSettings settings;
        for (const SettingsField& field : SettingsFieldTable) {
            // Half of them small, as the settings screen gives them.
            const std::uint64_t bits = random();
            settings.*field.Member = (bits & 1) != 0
                                         ? static_cast<std::int32_t>(bits >> 32)
                                         : static_cast<std::int32_t>((bits >> 8) % 2000);
        }
        challenges.push_back({settings, random() >> (random() % 64)});
    }
    return challenges;
}

TEST(ChallengeCodeTest, EveryChallengeComesBackFromItsCode) {
    for (const Challenge& challenge : Challenges()) {
        const std::string code = ChallengeCode(challenge);
        const auto read = Read(code);
        ASSERT_TRUE(std::holds_alternative<Challenge>(read)) << code;
        EXPECT_EQ(std::get<Challenge>(read), challenge) << code;
        EXPECT_EQ(code.size() % 2, 0U) << code;
        EXPECT_EQ(code.find_first_not_of(ChallengeAlphabet), std::string::npos) << code;
    }
}

TEST(ChallengeCodeTest, CommonChallengesHaveShortCodes) {
    // A seed the game chooses has at most 36 bits.
    const std::uint64_t fresh = (1ULL << 36) - 1;
    const struct {
        MatchSettings Settings;
        std::uint64_t Seed;
        std::size_t Length;
    } cases[] = {
        {DefaultSettings, fresh, 10},
        {DefaultSettings, UINT64_MAX, 16},
        {MatchSettings{1000, 30, 100, 5, 6, 200, 0}, fresh, 12},
        {MatchSettings{1000, 30, 100, 5, 6, 0, 0}, fresh, 14},
        {MatchSettings{2000, 50, 100, 5, 6, 200, 3}, fresh, 16},
        {MatchSettings{}, fresh, 18},
        // Every setting and the seed at their most costly.
        {MatchSettings{-1, -1, -1, -1, -1, -1, -1}, UINT64_MAX, 110},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChallengeCode({c.Settings, c.Seed}).size(), c.Length)
            << ChallengeCode({c.Settings, c.Seed});
    }
    EXPECT_EQ(ChallengeCode({DefaultSettings, 0}).size(), ShortestChallengeCode);
}

// Every code the game can write has these next to it: its typos.
std::vector<std::string> SampleCodes() {
    return {
        ChallengeCode({DefaultSettings, 0}),
        ChallengeCode({DefaultSettings, 123456789}),
        ChallengeCode({MatchSettings{1000, 30, 100, 5, 6, 0, 0}, 7}),
        ChallengeCode({MatchSettings{}, UINT64_MAX}),
        // Longer than the field has elements: the check holds at every length.
        ChallengeCode({MatchSettings{-1, -1, -1, -1, -1, -1, -1}, UINT64_MAX}),
    };
}

TEST(ChallengeCodeTest, EverySingleCharacterTypoIsRefused) {
    for (const std::string& code : SampleCodes()) {
        for (std::size_t at = 0; at < code.size(); ++at) {
            // Each character changed to every other one.
            for (const char other : ChallengeAlphabet) {
                if (other == code[at]) {
                    continue;
                }
                std::string changed = code;
                changed[at] = other;
                EXPECT_EQ(ProblemOf(changed), ChallengeCodeProblem::CheckFails) << changed;
            }
            // Left out.
            std::string dropped = code;
            dropped.erase(at, 1);
            EXPECT_EQ(ProblemOf(dropped), ChallengeCodeProblem::OddLength) << dropped;
            // Swapped with the next.
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                EXPECT_EQ(ProblemOf(swapped), ChallengeCodeProblem::CheckFails) << swapped;
            }
        }
        // One added anywhere.
        for (std::size_t at = 0; at <= code.size(); ++at) {
            for (const char added : ChallengeAlphabet) {
                std::string longer = code;
                longer.insert(at, 1, added);
                EXPECT_EQ(ProblemOf(longer), ChallengeCodeProblem::OddLength) << longer;
            }
        }
    }
}

TEST(ChallengeCodeTest, ACharacterNoCodeHasIsNamedWithItsPlace) {
    const std::string code = ChallengeCode({DefaultSettings, 42});
    for (const char stranger : {'U', 'u', '-', ' ', '@', '\n', '\xe3'}) {
        for (const std::size_t at : {std::size_t{0}, std::size_t{4}, code.size() - 1}) {
            std::string typed = code;
            typed[at] = stranger;
            const auto read = Read(typed);
            ASSERT_TRUE(std::holds_alternative<ChallengeCodeFailure>(read)) << typed;
            const ChallengeCodeFailure& failure = std::get<ChallengeCodeFailure>(read);
            EXPECT_EQ(failure.Problem, ChallengeCodeProblem::NotACharacter);
            EXPECT_EQ(failure.Position, at + 1);
            EXPECT_EQ(failure.Character, stranger);
        }
    }
    // Nothing around a code is taken.
    EXPECT_EQ(ProblemOf(" " + code), ChallengeCodeProblem::NotACharacter);
    EXPECT_EQ(ProblemOf(code + "\n"), ChallengeCodeProblem::NotACharacter);
}

TEST(ChallengeCodeTest, SmallLettersAndTheLettersLikeDigitsReadAsTheCodeDoes) {
    const Challenge challenge{MatchSettings{1000, 30, 100, 5, 6, 0, 0}, 1010101};
    const std::string code = ChallengeCode(challenge);
    std::string typed;
    for (const char character : code) {
        char as = character;
        if (as >= 'A' && as <= 'Z') {
            as = static_cast<char>(as - 'A' + 'a');
        } else if (as == '0') {
            as = 'o';
        } else if (as == '1') {
            as = 'L';
        }
        typed += as;
    }
    ASSERT_NE(typed, code);
    const auto read = Read(typed);
    ASSERT_TRUE(std::holds_alternative<Challenge>(read)) << typed;
    EXPECT_EQ(std::get<Challenge>(read), challenge);
    std::string withI = code;
    for (char& character : withI) {
        character = character == '1' ? 'I' : character;
    }
    EXPECT_EQ(Read(withI), Read(code));
}

// A code whose check holds around these characters: the one pair of check characters that
// makes them a code.
std::string Checked(const std::string& payload) {
    for (const char before : ChallengeAlphabet) {
        for (const char last : ChallengeAlphabet) {
            const std::string code = payload + before + last;
            if (ProblemOf(code) != ChallengeCodeProblem::CheckFails) {
                return code;
            }
        }
    }
    ADD_FAILURE() << "no check characters for " << payload;
    return payload;
}

std::string Payload(const Challenge& challenge) {
    const std::string code = ChallengeCode(challenge);
    return code.substr(0, code.size() - 2);
}

char WithValue(char character, unsigned change) {
    const std::size_t value = ChallengeAlphabet.find(character);
    return ChallengeAlphabet[value ^ change];
}

TEST(ChallengeCodeTest, WhatIsNoCodeSaysWhy) {
    std::string laterFormat = Payload({DefaultSettings, 5});
    laterFormat[0] = WithValue(laterFormat[0], 0b01000); // the format's two bits lead
    // The last character only fills the code up to an even length: it holds zeros.
    std::string filled = Payload({MatchSettings{1000, 30, 100, 5, 6, 0, 0}, 5});
    filled.back() = WithValue(filled.back(), 0b00001);
    // A short seed written long, which the game never does: the seed's bit 36 is the first
    // of the seventh character.
    std::string longSeed = Payload({DefaultSettings, (1ULL << 36) + 5});
    longSeed[6] = WithValue(longSeed[6], 0b10000);
    const struct {
        std::string Text;
        ChallengeCodeProblem Problem;
    } cases[] = {
        {"", ChallengeCodeProblem::Empty},
        {"K3ZQ", ChallengeCodeProblem::TooShort},
        {"K3ZQ0A9MT", ChallengeCodeProblem::OddLength},
        {Checked(laterFormat), ChallengeCodeProblem::LaterFormat},
        {Checked(filled), ChallengeCodeProblem::Malformed},
        {Checked(longSeed), ChallengeCodeProblem::Malformed},
        // Random characters nearly never check; these are a made-up code that does.
        {Checked("ZZZZZZZZZZZZ"), ChallengeCodeProblem::LaterFormat},
        {Checked("0ZZZZZZZZZZZ"), ChallengeCodeProblem::Malformed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProblemOf(c.Text), c.Problem) << c.Text;
    }
}

} // namespace
} // namespace kelvoran
