// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number conversions the whole game shares. Texts are UTF-8.
//
// Both readers understand one written form, whatever the user's locale:
//
//     blanks  sign?  digits [ "." digits? ] | "." digits   [ ("e" | "E") sign? digits ]
//
// where a sign is "+" or "-", a digit "0" to "9", and a blank a space, a tab or an
// ideographic space (U+3000). The full-width forms that a Japanese input method types,
// U+FF10 to U+FF19, U+FF0B, U+FF0D and U+FF0E, count as their ASCII twins. There is no digit
// grouping, no currency sign and no radix prefix. Because both readers share the form,
// whenever StrictNumber accepts a text, LeadingNumber reads the same value from it.

namespace kelvoran {

// The number at the start of a text: leading blanks skipped, then as much of the written
// form as the text holds. 0 when the text does not start with a number. Never fails; a
// number too large for a double reads as an infinity of its sign.
double LeadingNumber(std::string_view text);

// The whole text as one number, with blanks allowed before and after it. Fails (no value)
// on an empty text, on anything else that is not a number as a whole, and on a number too
// large for a double.
std::optional<double> StrictNumber(std::string_view text);

// The nearest 32-bit integer, a value exactly halfway going to the even neighbour
// (2.5 gives 2, 3.5 gives 4). Fails (no value) when that integer does not fit in 32 bits,
// and on a value that is not a number.
std::optional<std::int32_t> RoundToInt32(double value);

// An optional "-" and the digits: no blanks, no grouping, no decimal point.
std::string DecimalText(std::int64_t value);

} // namespace kelvoran
