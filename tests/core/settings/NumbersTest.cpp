// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/Numbers.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// Checks the conversions between text and numbers: a lenient reader that takes the number a text
// starts with, or 0, a strict one that accepts a text only as a whole, rounding to 32 bits, and
// writing decimals. Tables of single cases fix the edges first. Random texts then hold the two
// readers against each other, and random numbers hold both against strtod. The generators have
// fixed seeds, so a failing text comes up again on the next run. The locale belongs to the whole
// process: the comparison with strtod needs "C", and the test that changes it puts the earlier one
// back.
constexpr double Infinity = std::numeric_limits<double>::infinity();

struct LeadingCase {
    std::string text;
    double value;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    // Doubles are compared exactly, with no tolerance: 0.01 has to be the very double the compiler
    // makes of that literal. Infinities compare equal when their signs agree.
    EXPECT_EQ(LeadingNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// An exponent counts only when digits follow it: "-3.5e2x" gives -350, but "1e+" gives 1.
// Full-width digits, signs and points are read like the narrow ones, while a full-width exponent
// letter ends the number, so "２ｅ２" is 2. Too large a number becomes an infinity of its sign and
// too small a one 0; a zero stays 0 however large its exponent.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    testing::Values(LeadingCase{"", 0}, LeadingCase{"abc", 0}, LeadingCase{"12", 12},
                    LeadingCase{"  12abc", 12}, LeadingCase{"\t7", 7}, LeadingCase{"-3.5e2x", -350},
                    LeadingCase{"+7", 7}, LeadingCase{".5", 0.5}, LeadingCase{"5.", 5},
                    LeadingCase{"5.x", 5}, LeadingCase{"1e", 1}, LeadingCase{"1e+", 1},
                    LeadingCase{"1E-2", 0.01}, LeadingCase{"2.5e+1", 25}, LeadingCase{"007", 7},
                    // Reading stops at what cannot continue the number.
                    LeadingCase{"1,000", 1}, LeadingCase{"1 2", 1}, LeadingCase{"0x1A", 0},
                    LeadingCase{"1.2.3", 1.2}, LeadingCase{"3-4", 3}, LeadingCase{"12円", 12},
                    // A sign, a point or blanks alone are no number.
                    LeadingCase{"-", 0}, LeadingCase{"+", 0}, LeadingCase{".", 0},
                    LeadingCase{"-.", 0}, LeadingCase{"- 5", 0}, LeadingCase{"   ", 0},
                    LeadingCase{"e5", 0}, LeadingCase{"inf", 0}, LeadingCase{"nan", 0},
                    LeadingCase{"$5", 0}, LeadingCase{"-.5", -0.5},
                    // What a Japanese input method types.
                    LeadingCase{"１２", 12}, LeadingCase{"－５", -5}, LeadingCase{"＋５", 5},
                    LeadingCase{"１．５", 1.5}, LeadingCase{"　３", 3}, LeadingCase{"1２", 12},
                    LeadingCase{"２ｅ２", 2},
                    // Beyond a double.
                    LeadingCase{"1e400", Infinity}, LeadingCase{"-1e400", -Infinity},
                    LeadingCase{"1e-400", 0}, LeadingCase{"1" + std::string(400, '0'), Infinity},
                    LeadingCase{"0." + std::string(400, '0') + "1", 0},
                    LeadingCase{"1e99999999999999999999999", Infinity},
                    LeadingCase{"0e99999999999999999999999", 0}),
    [](const auto& info) { return testnames::Numbered(info.index, info.param.text); });

struct StrictCase {
    std::string text;
    double value;
};

class StrictNumberAcceptsTest : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumberAcceptsTest, AcceptsTheWholeTextAsANumber) {
    const std::optional<double> value = StrictNumber(GetParam().text);
    // Ends the test when there is no value, since the next line dereferences the optional.
    ASSERT_TRUE(value.has_value()) << '"' << GetParam().text << '"';
    EXPECT_EQ(*value, GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks are allowed on both sides, tabs and full-width ones included. A number too small for a
// double is accepted as 0, unlike one too large, which is among the rejected texts below.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrictNumberAcceptsTest,
    testing::Values(StrictCase{"0", 0}, StrictCase{"12", 12}, StrictCase{" 12 ", 12},
                    StrictCase{"\t12\t", 12}, StrictCase{"2.5", 2.5}, StrictCase{"-0", 0},
                    StrictCase{"-7", -7}, StrictCase{"+3", 3}, StrictCase{".5", 0.5},
                    StrictCase{"5.", 5}, StrictCase{"1e3", 1000}, StrictCase{"1E-2", 0.01},
                    StrictCase{"50000.5", 50000.5}, StrictCase{"00100", 100},
                    StrictCase{"１２．５", 12.5}, StrictCase{"－３", -3}, StrictCase{"＋３", 3},
                    StrictCase{"　１　", 1}, StrictCase{"1e-400", 0}),
    [](const auto& info) { return testnames::Numbered(info.index, info.param.text); });

class StrictNumberRejectsTest : public testing::TestWithParam<std::string> {};

TEST_P(StrictNumberRejectsTest, FailsOnAnythingButANumberAsAWhole) {
    EXPECT_FALSE(StrictNumber(GetParam()).has_value()) << '"' << GetParam() << '"';
}

// The text with a NUL is built with its length, 2, because a plain literal would end at the NUL
// and leave "1", which is a number. The last text, a 1 and 400 zeros, has the right form but
// exceeds a double.
INSTANTIATE_TEST_SUITE_P(Texts, StrictNumberRejectsTest,
                         testing::Values("", " ", "　", "-", "+", ".", "-.", "1e", "1e+", "e5",
                                         "1,000", "12a", "a12", "- 5", "1 2", "0x10", "inf", "nan",
                                         "1e400", "-1e400", "1.2.3", "$5", "5円", "１２ａ", "2,5",
                                         std::string("1\0", 2), "1" + std::string(400, '0')),
                         [](const auto& info) {
                             return testnames::Numbered(info.index, info.param);
                         });

struct RoundCase {
    double value;
    // Empty where the rounded value does not fit 32 bits, or where there is no number to round.
    std::optional<std::int32_t> rounded;
};

class RoundToInt32Test : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt32Test, RoundsHalvesToEvenWithin32Bits) {
    EXPECT_EQ(RoundToInt32(GetParam().value), GetParam().rounded) << GetParam().value;
}

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// The range is checked after rounding, not before: 2147483647.4 rounds down and fits, while
// 2147483647.5 goes to the even 2147483648 and does not. At the lower end -2147483648.5 goes to
// the even -2147483648 and fits. 0.49999999999999994 is the largest double below a half; adding
// 0.5 to it and taking the floor would wrongly give 1.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToInt32Test,
    testing::Values(RoundCase{0, 0}, RoundCase{-0.0, 0}, RoundCase{0.5, 0}, RoundCase{1.5, 2},
                    RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{99.5, 100}, RoundCase{-0.5, 0},
                    RoundCase{-1.5, -2}, RoundCase{-2.5, -2}, RoundCase{-3.5, -4},
                    RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{0.49999999999999994, 0},
                    RoundCase{-7.2, -7}, RoundCase{-7.8, -8},
                    RoundCase{4503599627370495.5, std::nullopt}, RoundCase{2147483647.0, Max32},
                    RoundCase{2147483647.4, Max32}, RoundCase{2147483646.5, 2147483646},
                    RoundCase{2147483647.5, std::nullopt}, RoundCase{2147483648.0, std::nullopt},
                    RoundCase{-2147483648.0, Min32}, RoundCase{-2147483648.5, Min32},
                    RoundCase{-2147483648.6, std::nullopt}, RoundCase{-2147483649.0, std::nullopt},
                    RoundCase{1e300, std::nullopt}, RoundCase{Infinity, std::nullopt},
                    RoundCase{-Infinity, std::nullopt},
                    RoundCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const auto& info) { return testnames::Numbered(info.index, info.param.value); });

struct DecimalCase {
    std::int64_t value;
    std::string text;
};

class DecimalTextTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, WritesASignAndDigitsOnly) {
    EXPECT_EQ(DecimalText(GetParam().value), GetParam().text);
}

// The last case widens Max32 before adding 1, as the sum would overflow in 32 bits. It shows that
// values beyond that range are written whole too.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTextTest,
    testing::Values(DecimalCase{0, "0"}, DecimalCase{25, "25"}, DecimalCase{100, "100"},
                    DecimalCase{-1, "-1"}, DecimalCase{50000, "50000"},
                    DecimalCase{Max32, "2147483647"}, DecimalCase{Min32, "-2147483648"},
                    DecimalCase{std::int64_t{Max32} + 1, "2147483648"}),
    [](const auto& info) { return testnames::Numbered(info.index, info.param.text); });

TEST(NumbersTest, DecimalTextReadsBackAsTheSameNumber) {
    for (const std::int32_t value : {Min32, -50000, -1, 0, 1, 1000, 50000, Max32}) {
        const std::string text = DecimalText(value);
        // A double holds every 32-bit integer exactly, so the comparison needs no tolerance. An
        // empty optional is unequal to any number, so a rejected text fails here as well.
        EXPECT_EQ(StrictNumber(text), static_cast<double>(value)) << text;
        EXPECT_EQ(RoundToInt32(LeadingNumber(text)), value) << text;
    }
}

// --- The two readers agree ------------------------------------------------------------

// Random texts built from the pieces that matter: digits of both widths, signs, points,
// exponent letters, blanks, and characters that end a number.
std::string RandomText(std::mt19937& random) {
    // Strings rather than characters, since a full-width character takes several bytes in UTF-8.
    // Pieces such as "e-" and "4." make longer numbers likelier than single characters would.
    static const std::vector<std::string> pieces = {
        "0", "1",  "5",  "9", "０", "３", "９", "+",  "-", "＋", "－", ".",  "．", "e", "E",
        " ", "\t", "　", "a", ",",  "x",  "円", "ｅ", "%", "e+", "e-", "00", "12", "4."};
    std::uniform_int_distribution<std::size_t> length(0, 10);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::string text;
    // The length is drawn once, before the first round, and counted down; 0 leaves the text empty.
    for (std::size_t i = length(random); i > 0; --i) {
        text += pieces[piece(random)];
    }
    return text;
}

// The rule holds in one direction only: "12a" is 12 to LeadingNumber and nothing to StrictNumber,
// so texts the strict reader refuses are passed over.
TEST(NumbersTest, WhateverStrictNumberAcceptsLeadingNumberReadsTheSame) {
    std::mt19937 random(31337);
    std::size_t accepted = 0;
    for (int i = 0; i < 300000; ++i) {
        const std::string text = RandomText(random);
        const std::optional<double> strict = StrictNumber(text);
        if (strict) {
            ++accepted;
            // Ends the test at the first disagreement, which keeps one mistake from being reported
            // thousands of times.
            ASSERT_EQ(LeadingNumber(text), *strict) << '"' << text << '"';
        }
    }
    // The property must not hold vacuously.
    EXPECT_GT(accepted, 10000u);
}

// Numbers written in the form, with their value computed by the C library in the "C"
// locale, then the same numbers with some characters in full width and blanks around.
struct WrittenNumber {
    // The form strtod can read, as it does not know full-width characters.
    std::string ascii;
    std::string mixed; // the same number with some characters in full width
};

// Builds a number both readers must accept: an optional sign, up to 12 digits, an optional point
// with digits after it, and an optional exponent. Both spellings grow side by side from the same
// draws, so "-12.5e3" may have "－1２.５E3" as its partner.
WrittenNumber RandomNumber(std::mt19937& random) {
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> digitCount(0, 12);
    std::uniform_int_distribution<int> digit(0, 9);
    WrittenNumber n;
    // The coin is tossed for each character, so both widths can meet within one number.
    const auto add = [&](char ascii, const char* fullWidth) {
        n.ascii += ascii;
        n.mixed += coin(random) ? std::string(1, ascii) : std::string(fullWidth);
    };
    const auto addDigits = [&](int count) {
        static const char* const fullWidth[] = {"０", "１", "２", "３", "４",
                                                "５", "６", "７", "８", "９"};
        for (int i = 0; i < count; ++i) {
            const int d = digit(random);
            add(static_cast<char>('0' + d), fullWidth[d]);
        }
    };
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0:
        add('-', "－");
        break;
    case 1:
        add('+', "＋");
        break;
    default:
        break;
    }
    const int integers = digitCount(random);
    addDigits(integers);
    // Without digits before the point, a point is forced and at least one digit follows it,
    // because "." or a sign alone is no number. With digits before it, none need follow, which
    // gives forms such as "5.".
    if (coin(random) || integers == 0) {
        add('.', "．");
        addDigits(integers == 0 ? 1 + digitCount(random) : digitCount(random));
    }
    if (coin(random)) {
        // The letter stays narrow in both spellings, since a full-width one would end the number.
        // The differing case checks that "e" and "E" mean the same.
        n.ascii += 'e';
        n.mixed += 'E';
        if (coin(random)) {
            add('-', "－");
        }
        // One to three digits, so exponents reach 999 either way and some numbers overflow a
        // double or vanish to 0.
        addDigits(1 + std::uniform_int_distribution<int>(0, 2)(random));
    }
    return n;
}

TEST(NumbersTest, WrittenNumbersReadAsTheCLibraryReadsThem) {
    // strtod takes its decimal point from the locale, so under another one the expected values
    // could be wrong. Passing nullptr only asks for the locale and does not set it.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    std::mt19937 random(4242);
    for (int i = 0; i < 100000; ++i) {
        const WrittenNumber n = RandomNumber(random);
        const double expected = std::strtod(n.ascii.c_str(), nullptr);
        // Here the readers part: for "7e999" StrictNumber gives nothing and LeadingNumber
        // infinity. The checks below expect a value from both, so this number is done.
        if (std::isinf(expected)) {
            EXPECT_FALSE(StrictNumber(n.ascii).has_value()) << n.ascii;
            EXPECT_EQ(LeadingNumber(n.ascii), expected) << n.ascii;
            continue;
        }
        ASSERT_EQ(StrictNumber(n.ascii), expected) << n.ascii;
        // A narrow blank in front and a full-width one behind, so that both kinds are skipped
        // around a number of mixed widths.
        ASSERT_EQ(StrictNumber(" " + n.mixed + "　"), expected) << n.mixed;
        // The "x" makes the reader stop by itself right after the number, instead of at the end of
        // the text.
        ASSERT_EQ(LeadingNumber(n.mixed + "x"), expected) << n.mixed;
    }
}

// A comma locale must not change what a text means: the game reads "2.5" the same
// everywhere, and "2,5" is never a number as a whole. The test suite builds such a locale
// and names it in KELVORAN_COMMA_LOCALE; run by hand, the test looks for an installed one.
TEST(NumbersTest, TheUsersLocaleChangesNothing) {
    // Copied into a string, because later calls to setlocale may overwrite what the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* const given = std::getenv("KELVORAN_COMMA_LOCALE");
    bool commaLocale = false;
    if (given != nullptr) {
        // A locale that was named but cannot be set is a failure, not a reason to skip. The failed
        // call leaves the locale as it was, so nothing has to be put back.
        ASSERT_NE(std::setlocale(LC_ALL, given), nullptr) << given;
        commaLocale = true;
    } else {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                commaLocale = true;
                break;
            }
        }
    }
    // Reached with the locale unchanged, since each attempt to set one failed.
    if (!commaLocale) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // Shows that the comma is really in force: strtod reads 2.5 here, but would stop at the comma
    // and give 2 in the "C" locale. Without this, the checks on the two readers could pass without
    // testing anything.
    const bool writesComma = std::strtod("2,5", nullptr) == 2.5;
    const double point = LeadingNumber("2.5");
    const std::optional<double> strictPoint = StrictNumber("2.5");
    const std::optional<double> strictComma = StrictNumber("2,5");
    // The results are gathered first and checked only after the locale is back. A failed assertion
    // leaves the function at once, and would otherwise leave the comma locale to whatever runs
    // next in this process.
    std::setlocale(LC_ALL, previous.c_str());

    ASSERT_TRUE(writesComma) << "the locale does not write numbers with a decimal comma";
    EXPECT_EQ(point, 2.5);
    EXPECT_EQ(strictPoint, 2.5);
    EXPECT_FALSE(strictComma.has_value());
}

} // namespace
} // namespace kelvoran
