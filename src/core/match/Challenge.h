// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/MatchSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// A challenge: the seven settings of a match and the seed its red sprinkles follow
// (core/match/RandomSource.h), which together decide the whole match but for the player's
// presses. Two players given the same challenge meet the same red, and a match is told
// again press for press from its challenge.
//
// It travels as a short code of letters and digits that a person can read out, type or paste
// into a chat:
//
//     007BF6HA55        the default settings and the seed 123456789
//
// - The characters are the digits and the capital letters but I, L, O and U (Crockford's
//   base 32), five bits each. Small letters are read as capitals, and O as 0, I and L as 1,
//   since they are easily taken for each other.
// - Every code has an even number of characters, so that one left out or typed twice is
//   always noticed. Its last two characters check the others (two sums over the finite field
//   of 32 elements, weighting each character by its place), so that a character typed wrong
//   or two neighbours swapped are always noticed, and a code mistyped in other ways almost
//   always.
// - The bits, first to last: the format (2 bits, 0 here); the seed, as a 0 and 36 bits or a
//   1 and 64; then a 0 for the default settings, or a 1 and the seven settings in record
//   order, each a 0 for its default value or a 1 and the value: a list's level in 3 bits,
//   where 7 is followed by a number for any level outside 0 to 6, and any other setting as a
//   number. A number is its power of ten (2 bits: the trailing zeros, at most 3) and the
//   rest in an exponential Golomb code of order 2, taking 32 bits as the two's complement
//   of the setting. Zeros fill the last characters up to an even number, and the check
//   characters follow.
//
// Every 32-bit value of every setting can be written: a match set up with settings edited
// into a saved game, or with the zeros of the game's very first match, still has a code.
// Settings at their defaults and round numbers cost a few bits: the default settings and a
// seed the game chose give ten characters, and the longest code, every setting and the seed
// at their most costly, 110.

namespace kelvoran {

struct Challenge {
    MatchSettings Settings;
    std::uint64_t Seed = 0;
    friend bool operator==(const Challenge&, const Challenge&) = default;
};

// The characters of a code, in the order of their values 0 to 31.
inline constexpr std::string_view ChallengeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The format the code of this version of the game has.
inline constexpr std::int32_t ChallengeFormat = 0;
// The fewest characters a code has.
inline constexpr std::size_t ShortestChallengeCode = 10;

// The code of a challenge, in capitals: always the same for the same challenge.
std::string ChallengeCode(const Challenge& challenge);

// Why a text is no challenge code, in the order they are looked for.
enum class ChallengeCodeProblem {
    Empty,         // there is no character at all
    NotACharacter, // a character that no code has (Position, Character)
    OddLength,     // an odd number of characters: one is missing, or one too many
    TooShort,      // fewer characters than any code has
    CheckFails,    // the check characters do not match: one is mistyped, or two are swapped
    LaterFormat,   // a code of a format that a later version of the game writes
    Malformed,     // the characters check, but what they hold is no challenge as the game
                   // writes one: a code made up rather than mistyped
};

struct ChallengeCodeFailure {
    ChallengeCodeProblem Problem;
    std::size_t Position = 0; // NotACharacter: the character's place in the text, from 1
    char Character = 0;       // NotACharacter: the character, a byte of the text
    std::size_t Length = 0;   // the number of characters of the text
    friend bool operator==(const ChallengeCodeFailure&, const ChallengeCodeFailure&) = default;
};

// The challenge of a code, or why the text is none. Nothing around the code is taken, not
// even a space: what shows a code to the player gives it as the player typed it.
std::variant<Challenge, ChallengeCodeFailure> ReadChallengeCode(std::string_view code);

} // namespace kelvoran
