// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/Numbers.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fast_float/fast_float.h>

namespace kelvoran {

namespace {

// One character of the written form. Full-width characters are three bytes in UTF-8;
// everything else the form knows is one byte.
enum class Symbol { Digit, Plus, Minus, Point, Exponent, Blank, Other, End };

struct Character {
    Symbol symbol;
    char digit;         // the ASCII digit, for Symbol::Digit
    std::size_t length; // bytes taken in the text
};

Character Peek(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return {Symbol::End, 0, 0};
    }
    const auto byte = [&](std::size_t offset) {
        return pos + offset < text.size() ? static_cast<unsigned char>(text[pos + offset]) : 0u;
    };
    const unsigned char first = byte(0);
    if (first >= '0' && first <= '9') {
        return {Symbol::Digit, static_cast<char>(first), 1};
    }
    switch (first) {
    case '+':
        return {Symbol::Plus, 0, 1};
    case '-':
        return {Symbol::Minus, 0, 1};
    case '.':
        return {Symbol::Point, 0, 1};
    case 'e':
    case 'E':
        return {Symbol::Exponent, 0, 1};
    case ' ':
    case '\t':
        return {Symbol::Blank, 0, 1};
    default:
        break;
    }
    // U+FF0B (plus), U+FF0D (minus), U+FF0E (point), U+FF10 .. U+FF19 (digits): EF BC 8B .. 99.
    if (first == 0xEF && byte(1) == 0xBC) {
        const unsigned char third = byte(2);
        if (third >= 0x90 && third <= 0x99) {
            return {Symbol::Digit, static_cast<char>('0' + (third - 0x90)), 3};
        }
        switch (third) {
        case 0x8B:
            return {Symbol::Plus, 0, 3};
        case 0x8D:
            return {Symbol::Minus, 0, 3};
        case 0x8E:
            return {Symbol::Point, 0, 3};
        default:
            break;
        }
    }
    // U+3000, the ideographic space: E3 80 80.
    if (first == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
        return {Symbol::Blank, 0, 3};
    }
    return {Symbol::Other, 0, 1};
}

std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
    for (Character c = Peek(text, pos); c.symbol == Symbol::Blank; c = Peek(text, pos)) {
        pos += c.length;
    }
    return pos;
}

// Reads digits from pos, appending their ASCII form; returns where they end.
std::size_t ReadDigits(std::string_view text, std::size_t pos, std::string& digits) {
    for (Character c = Peek(text, pos); c.symbol == Symbol::Digit; c = Peek(text, pos)) {
        digits += c.digit;
        pos += c.length;
    }
    return pos;
}

// A number of the written form, taken apart.
struct Scanned {
    bool found = false;  // a number stands at the start
    std::size_t end = 0; // where it ends
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    bool negativeExponent = false;
    std::string exponentDigits;
};

Scanned Scan(std::string_view text, std::size_t pos) {
    Scanned number;
    Character c = Peek(text, pos);
    if (c.symbol == Symbol::Plus || c.symbol == Symbol::Minus) {
        number.negative = c.symbol == Symbol::Minus;
        pos += c.length;
    }
    pos = ReadDigits(text, pos, number.integerDigits);

    c = Peek(text, pos);
    if (c.symbol == Symbol::Point) {
        std::string fraction;
        const std::size_t afterFraction = ReadDigits(text, pos + c.length, fraction);
        // A point continues the number when digits stand on either side of it.
        if (!number.integerDigits.empty() || !fraction.empty()) {
            number.fractionDigits = fraction;
            pos = afterFraction;
        }
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) {
        return number;
    }

    c = Peek(text, pos);
    if (c.symbol == Symbol::Exponent) {
        std::size_t exponentPos = pos + c.length;
        const Character sign = Peek(text, exponentPos);
        bool negativeExponent = false;
        if (sign.symbol == Symbol::Plus || sign.symbol == Symbol::Minus) {
            negativeExponent = sign.symbol == Symbol::Minus;
            exponentPos += sign.length;
        }
        std::string exponent;
        exponentPos = ReadDigits(text, exponentPos, exponent);
        // Without digits after it, the "e" is not part of the number.
        if (!exponent.empty()) {
            number.negativeExponent = negativeExponent;
            number.exponentDigits = exponent;
            pos = exponentPos;
        }
    }
    number.found = true;
    number.end = pos;
    return number;
}

struct Value {
    double value;
    bool overflow; // beyond the largest double; value is then an infinity of its sign
};

Value Evaluate(const Scanned& number) {
    std::string ascii;
    ascii.reserve(number.integerDigits.size() + number.fractionDigits.size() +
                  number.exponentDigits.size() + 4);
    if (number.negative) {
        ascii += '-';
    }
    ascii += number.integerDigits.empty() ? "0" : number.integerDigits;
    if (!number.fractionDigits.empty()) {
        ascii += '.';
        ascii += number.fractionDigits;
    }
    if (!number.exponentDigits.empty()) {
        ascii += number.negativeExponent ? "e-" : "e";
        ascii += number.exponentDigits;
    }

    // fast_float reads as strtod does, correctly rounded: a number too large for a double
    // gives an infinity of its sign, one too small the nearest subnormal or a zero.
    double value = 0.0;
    const fast_float::from_chars_result result =
        fast_float::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    assert(result.ec == std::errc() && result.ptr == ascii.data() + ascii.size());
    (void)result;
    return {value, std::isinf(value)};
}

} // namespace

double LeadingNumber(std::string_view text) {
    const Scanned number = Scan(text, SkipBlanks(text, 0));
    return number.found ? Evaluate(number).value : 0.0;
}

std::optional<double> StrictNumber(std::string_view text) {
    const Scanned number = Scan(text, SkipBlanks(text, 0));
    if (!number.found || SkipBlanks(text, number.end) != text.size()) {
        return std::nullopt;
    }
    const Value value = Evaluate(number);
    if (value.overflow) {
        return std::nullopt;
    }
    return value.value;
}

std::optional<std::int32_t> RoundToInt32(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // value - floor(value) is exact for every double, so the halfway test is too.
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

std::string DecimalText(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace kelvoran
