// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/Numbers.h"
#include "fuzz/FuzzCheck.h"

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

// The number conversions over any text: whenever StrictNumber accepts a text, LeadingNumber
// reads the same value from it; blanks around a text change nothing the strict check says;
// plain ASCII numbers read as the C library reads them; and RoundToInt32 gives the nearest
// 32-bit integer, halves to even, exactly when there is one.

namespace kelvoran {
namespace {

bool Same(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// Texts the C library reads exactly as the game does: digits, points, exponents, signs and
// the two ASCII blanks, nothing that strtod would take for a hexadecimal number, an infinity
// or a not-a-number.
bool PlainAscii(std::string_view text) {
    return text.find_first_not_of("0123456789.eE+- \t") == std::string_view::npos;
}

void CheckRounding(double value) {
    const std::optional<std::int32_t> rounded = RoundToInt32(value);
    // The nearest integer, halves to even: the default rounding of the floating-point unit.
    const double nearest = std::nearbyint(value);
    const bool fits = std::isfinite(value) && nearest >= std::numeric_limits<std::int32_t>::min() &&
                      nearest <= std::numeric_limits<std::int32_t>::max();
    fuzz::Require(rounded.has_value() == fits, "RoundToInt32 fails exactly outside 32 bits");
    if (rounded) {
        fuzz::Require(*rounded == nearest, "RoundToInt32 gives the nearest, halves to even");
        const std::string text = DecimalText(*rounded);
        fuzz::Require(StrictNumber(text) == static_cast<double>(*rounded),
                      "the decimal text of an integer reads back strictly");
        fuzz::Require(LeadingNumber(text) == static_cast<double>(*rounded),
                      "the decimal text of an integer reads back");
    }
}

} // namespace
} // namespace kelvoran

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvoran;
    const std::string_view text = fuzz::AsText(data, size);
    fuzz::Require(std::fegetround() == FE_TONEAREST, "the rounding mode is the usual one");

    const double leading = LeadingNumber(text);
    fuzz::Require(!std::isnan(leading), "LeadingNumber always gives a number");
    const std::optional<double> strict = StrictNumber(text);
    if (strict) {
        fuzz::Require(std::isfinite(*strict), "StrictNumber gives only finite numbers");
        fuzz::Require(Same(*strict, leading), "StrictNumber's value is what LeadingNumber reads");
    }

    const std::string padded = " " + std::string(text) + "\t";
    const std::optional<double> strictPadded = StrictNumber(padded);
    fuzz::Require(strictPadded.has_value() == strict.has_value() &&
                      (!strict || Same(*strictPadded, *strict)),
                  "blanks around a text change nothing");
    fuzz::Require(Same(LeadingNumber(padded), leading), "leading blanks are skipped");
    const std::string followed = std::string(text) + "x";
    fuzz::Require(!StrictNumber(followed), "a text with a letter after it is no number");
    fuzz::Require(Same(LeadingNumber(followed), leading), "reading stops where the number ends");

    if (PlainAscii(text)) {
        const std::string terminated(text);
        fuzz::Require(Same(std::strtod(terminated.c_str(), nullptr), leading),
                      "a plain number reads as the C library reads it");
    }

    CheckRounding(leading);
    if (size >= sizeof(double)) {
        // Any double at all, infinities, not-a-numbers and the smallest ones included.
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckRounding(raw);
    }
    return 0;
}
