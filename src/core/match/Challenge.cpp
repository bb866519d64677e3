// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/Challenge.h"

#include <array>
#include <cassert>
#include <optional>
#include <vector>

namespace kelvoran {

namespace {

// --- The finite field of 32 elements, for the check characters ----------------------------

// Its elements are the polynomials of degree below 5 over the two bits, modulo the primitive
// x^5 + x^2 + 1; adding is exclusive or. Powers of x, the generator, go round every 31.
constexpr int FieldOrder = 31;

struct FieldTables {
    std::array<std::uint8_t, FieldOrder> Power{}; // x^i
    std::array<std::uint8_t, 32> Logarithm{};     // i for x^i; none for 0
};

constexpr FieldTables MakeFieldTables() {
    FieldTables tables;
    unsigned element = 1;
    for (int i = 0; i < FieldOrder; ++i) {
        tables.Power[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(element);
        tables.Logarithm[element] = static_cast<std::uint8_t>(i);
        element <<= 1;
        if ((element & 0x20U) != 0) {
            element ^= 0x25U;
        }
    }
    return tables;
}

constexpr FieldTables Field = MakeFieldTables();

unsigned Times(unsigned a, unsigned b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    return Field.Power[(Field.Logarithm[a] + Field.Logarithm[b]) % FieldOrder];
}

unsigned Over(unsigned a, unsigned b) {
    assert(b != 0);
    if (a == 0) {
        return 0;
    }
    return Field.Power[(Field.Logarithm[a] + FieldOrder - Field.Logarithm[b]) % FieldOrder];
}

// x^(power), for any power.
unsigned PowerOfX(std::size_t power) {
    return Field.Power[power % FieldOrder];
}

// The two sums that a whole code makes 0: each character's value weighted by x^d and by
// x^(2d), d being its distance from the last character. A character changed, or two
// neighbours swapped, change the first by x^d (or x^d (1 + x)) times the difference of the
// values, which is never 0: the field has no divisors of 0.
struct CheckSums {
    unsigned First = 0;
    unsigned Second = 0;
};

CheckSums SumsOf(const std::vector<unsigned>& values, std::size_t length) {
    CheckSums sums;
    for (std::size_t at = 0; at < values.size(); ++at) {
        const std::size_t distance = length - 1 - at;
        sums.First ^= Times(values[at], PowerOfX(distance));
        sums.Second ^= Times(values[at], PowerOfX(2 * distance));
    }
    return sums;
}

// The two check characters that make the sums of a code of these characters 0: the one
// before the last, c1, and the last, c0, so that P1 + x c1 + c0 = 0 and P2 + x^2 c1 + c0 = 0.
void AppendCheck(std::vector<unsigned>& values) {
    const CheckSums payload = SumsOf(values, values.size() + 2);
    const unsigned x = PowerOfX(1);
    const unsigned beforeLast = Over(payload.First ^ payload.Second, x ^ PowerOfX(2));
    const unsigned last = payload.First ^ Times(x, beforeLast);
    values.push_back(beforeLast);
    values.push_back(last);
}

// --- Bits, five to a character ------------------------------------------------------------

// A code of this format holds these seven settings in this order, each by how it differs
// from these defaults: another setting or other defaults are another format, or the codes
// made before would be read as other challenges.
static_assert(SettingsFieldTable.size() == 7 &&
                  DefaultSettings == MatchSettings{1000, 30, 100, 5, 5, 200, 0} &&
                  ChallengeFormat == 0,
              "another setting or other defaults need a new format of the challenge code");

constexpr int BitsPerCharacter = 5;
// The seed in few bits when it has no more than a seed the game chooses itself, which holds
// the default code to ten characters.
constexpr int ShortSeedBits = 36;
constexpr int LongSeedBits = 64;
constexpr int FormatBits = 2;
constexpr int LevelBits = 3;
constexpr std::uint32_t LevelEscape = (1U << LevelBits) - 1;
constexpr int MostTens = 3;
constexpr int TensBits = 2;
constexpr unsigned GolombOrder = 2;

class BitWriter {
public:
    void Put(std::uint64_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            bits_.push_back(((value >> bit) & 1U) != 0);
        }
    }

    // Zeros up to an even number of whole characters; then the characters' values.
    std::vector<unsigned> Characters() {
        while (bits_.size() % (2 * BitsPerCharacter) != 0) {
            bits_.push_back(false);
        }
        std::vector<unsigned> values;
        for (std::size_t at = 0; at < bits_.size(); at += BitsPerCharacter) {
            unsigned value = 0;
            for (std::size_t bit = 0; bit < BitsPerCharacter; ++bit) {
                value = (value << 1) | (bits_[at + bit] ? 1U : 0U);
            }
            values.push_back(value);
        }
        return values;
    }

private:
    std::vector<bool> bits_;
};

class BitReader {
public:
    explicit BitReader(const std::vector<unsigned>& values) {
        for (const unsigned value : values) {
            for (int bit = BitsPerCharacter - 1; bit >= 0; --bit) {
                bits_.push_back(((value >> bit) & 1U) != 0);
            }
        }
    }

    // The next bits as a number; none when the code ends before them.
    std::optional<std::uint64_t> Take(int bits) {
        if (static_cast<std::size_t>(bits) > bits_.size() - next_) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int bit = 0; bit < bits; ++bit) {
            value = (value << 1) | (bits_[next_++] ? 1U : 0U);
        }
        return value;
    }

    // What is left is the filling the writer puts there: fewer zeros than two characters
    // hold, up to an even number of characters.
    bool OnlyFillingLeft() const {
        const std::size_t left = bits_.size() - next_;
        if (left >= 2 * BitsPerCharacter) {
            return false;
        }
        for (std::size_t at = next_; at < bits_.size(); ++at) {
            if (bits_[at]) {
                return false;
            }
        }
        return true;
    }

private:
    std::vector<bool> bits_;
    std::size_t next_ = 0;
};

// --- Numbers ------------------------------------------------------------------------------

int BitLength(std::uint64_t value) {
    int length = 0;
    while (value != 0) {
        ++length;
        value >>= 1;
    }
    return length;
}

void PutGolomb(BitWriter& out, std::uint64_t value) {
    const std::uint64_t shifted = value + (1U << GolombOrder);
    const int length = BitLength(shifted);
    out.Put(0, length - static_cast<int>(GolombOrder) - 1);
    out.Put(shifted, length);
}

std::optional<std::uint64_t> TakeGolomb(BitReader& in) {
    // No setting needs more than 33 bits after the zeros.
    constexpr int MostZeros = 32 + 1 - static_cast<int>(GolombOrder) - 1;
    int zeros = 0;
    for (;;) {
        const std::optional<std::uint64_t> bit = in.Take(1);
        if (!bit) {
            return std::nullopt;
        }
        if (*bit == 1) {
            break;
        }
        if (++zeros > MostZeros) {
            return std::nullopt;
        }
    }
    const std::optional<std::uint64_t> rest = in.Take(zeros + static_cast<int>(GolombOrder));
    if (!rest) {
        return std::nullopt;
    }
    const std::uint64_t shifted =
        (std::uint64_t{1} << (zeros + static_cast<int>(GolombOrder))) | *rest;
    return shifted - (1U << GolombOrder);
}

// A setting as a number: its trailing decimal zeros, at most three, and what is left.
void PutNumber(BitWriter& out, std::int32_t setting) {
    std::uint32_t rest = static_cast<std::uint32_t>(setting);
    int tens = 0;
    while (rest != 0 && tens < MostTens && rest % 10 == 0) {
        rest /= 10;
        ++tens;
    }
    out.Put(static_cast<std::uint64_t>(tens), TensBits);
    PutGolomb(out, rest);
}

std::optional<std::int32_t> TakeNumber(BitReader& in) {
    const std::optional<std::uint64_t> tens = in.Take(TensBits);
    if (!tens) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> rest = TakeGolomb(in);
    // Only one way to write each number: the most trailing zeros the power of ten takes.
    if (!rest || (*tens > 0 && *rest == 0) || (*tens < MostTens && *rest != 0 && *rest % 10 == 0)) {
        return std::nullopt;
    }
    std::uint64_t value = *rest;
    for (std::uint64_t i = 0; i < *tens; ++i) {
        value *= 10;
    }
    if (value > UINT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

void PutSetting(BitWriter& out, const SettingsField& field, std::int32_t value) {
    if (field.Kind == InputKind::List) {
        if (value >= 0 && value < LevelCount) {
            out.Put(static_cast<std::uint64_t>(value), LevelBits);
            return;
        }
        out.Put(LevelEscape, LevelBits);
    }
    PutNumber(out, value);
}

std::optional<std::int32_t> TakeSetting(BitReader& in, const SettingsField& field) {
    if (field.Kind == InputKind::List) {
        const std::optional<std::uint64_t> level = in.Take(LevelBits);
        if (!level) {
            return std::nullopt;
        }
        if (*level != LevelEscape) {
            // The levels beyond the lists' but the escape are none a code is written with.
            if (*level >= static_cast<std::uint64_t>(LevelCount)) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(*level);
        }
        const std::optional<std::int32_t> other = TakeNumber(in);
        if (!other || (*other >= 0 && *other < LevelCount)) {
            return std::nullopt;
        }
        return other;
    }
    return TakeNumber(in);
}

// --- The characters -----------------------------------------------------------------------

// The value of a character as a code is read: small letters as capitals, and the letters
// that look like digits as those digits.
std::optional<unsigned> ValueOf(char character) {
    char upper = character;
    if (upper >= 'a' && upper <= 'z') {
        upper = static_cast<char>(upper - 'a' + 'A');
    }
    if (upper == 'O') {
        upper = '0';
    } else if (upper == 'I' || upper == 'L') {
        upper = '1';
    }
    const std::size_t at = ChallengeAlphabet.find(upper);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<unsigned>(at);
}

// What the characters of a code that checks hold.
std::variant<Challenge, ChallengeCodeProblem> Decode(const std::vector<unsigned>& values) {
    BitReader in(values);
    const std::optional<std::uint64_t> format = in.Take(FormatBits);
    assert(format.has_value()); // every code is longer than that
    if (*format != ChallengeFormat) {
        return ChallengeCodeProblem::LaterFormat;
    }
    Challenge challenge{DefaultSettings, 0};
    const std::optional<std::uint64_t> longSeed = in.Take(1);
    if (!longSeed) {
        return ChallengeCodeProblem::Malformed;
    }
    const std::optional<std::uint64_t> seed =
        in.Take(*longSeed == 1 ? LongSeedBits : ShortSeedBits);
    if (!seed || (*longSeed == 1 && (*seed >> ShortSeedBits) == 0)) {
        return ChallengeCodeProblem::Malformed;
    }
    challenge.Seed = *seed;
    const std::optional<std::uint64_t> ownSettings = in.Take(1);
    if (!ownSettings) {
        return ChallengeCodeProblem::Malformed;
    }
    if (*ownSettings == 1) {
        for (const SettingsField& field : SettingsFieldTable) {
            const std::optional<std::uint64_t> given = in.Take(1);
            if (!given) {
                return ChallengeCodeProblem::Malformed;
            }
            if (*given == 0) {
                continue;
            }
            const std::optional<std::int32_t> value = TakeSetting(in, field);
            if (!value || *value == DefaultSettings.*field.Member) {
                return ChallengeCodeProblem::Malformed;
            }
            challenge.Settings.*field.Member = *value;
        }
        if (challenge.Settings == DefaultSettings) {
            return ChallengeCodeProblem::Malformed;
        }
    }
    if (!in.OnlyFillingLeft()) {
        return ChallengeCodeProblem::Malformed;
    }
    return challenge;
}

} // namespace

std::string ChallengeCode(const Challenge& challenge) {
    BitWriter out;
    out.Put(ChallengeFormat, FormatBits);
    const bool longSeed = (challenge.Seed >> ShortSeedBits) != 0;
    out.Put(longSeed ? 1 : 0, 1);
    out.Put(challenge.Seed, longSeed ? LongSeedBits : ShortSeedBits);
    const bool ownSettings = challenge.Settings != DefaultSettings;
    out.Put(ownSettings ? 1 : 0, 1);
    if (ownSettings) {
        for (const SettingsField& field : SettingsFieldTable) {
            const std::int32_t value = challenge.Settings.*field.Member;
            const bool given = value != DefaultSettings.*field.Member;
            out.Put(given ? 1 : 0, 1);
            if (given) {
                PutSetting(out, field, value);
            }
        }
    }
    std::vector<unsigned> values = out.Characters();
    AppendCheck(values);
    std::string code;
    for (const unsigned value : values) {
        code += ChallengeAlphabet[value];
    }
    return code;
}

std::variant<Challenge, ChallengeCodeFailure> ReadChallengeCode(std::string_view code) {
    ChallengeCodeFailure failure{ChallengeCodeProblem::Empty, 0, 0, code.size()};
    if (code.empty()) {
        return failure;
    }
    std::vector<unsigned> values;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const std::optional<unsigned> value = ValueOf(code[at]);
        if (!value) {
            failure.Problem = ChallengeCodeProblem::NotACharacter;
            failure.Position = at + 1;
            failure.Character = code[at];
            return failure;
        }
        values.push_back(*value);
    }
    if (values.size() % 2 != 0) {
        failure.Problem = ChallengeCodeProblem::OddLength;
        return failure;
    }
    if (values.size() < ShortestChallengeCode) {
        failure.Problem = ChallengeCodeProblem::TooShort;
        return failure;
    }
    const CheckSums sums = SumsOf(values, values.size());
    if (sums.First != 0 || sums.Second != 0) {
        failure.Problem = ChallengeCodeProblem::CheckFails;
        return failure;
    }
    values.resize(values.size() - 2);
    std::variant<Challenge, ChallengeCodeProblem> decoded = Decode(values);
    if (const auto* problem = std::get_if<ChallengeCodeProblem>(&decoded)) {
        failure.Problem = *problem;
        return failure;
    }
    return std::get<Challenge>(decoded);
}

} // namespace kelvoran
