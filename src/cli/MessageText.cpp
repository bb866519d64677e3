// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/MessageText.h"

#include <cstddef>
#include <cstdint>

namespace kelvoran {

namespace {

// Turns bytes from outside into text for a one-line message, in two ways that share PrintableAscii
// and AddByte. Quoted looks at single bytes and escapes all but printable ASCII; Escaped also asks
// PrintableCharacter whether a whole UTF-8 character starts at the current place, and copies it if
// so. Any other byte becomes \x and two hex digits: 0x1b comes out as \x1b.
void AddByte(std::string& shown, unsigned char byte) {
    constexpr std::string_view Hex = "0123456789abcdef";
    shown += "\\x";
    shown += Hex[byte >> 4];
    shown += Hex[byte & 0xf];
}

// The backslash counts as unprintable, so that one in the input becomes \x5c and cannot be taken
// for the start of an escape.
bool PrintableAscii(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7f && byte != '\\';
}

// The length of the UTF-8 character that starts text, when it is one a terminal shows as a
// character; 0 when it is a control character or no UTF-8 at all.
std::size_t PrintableCharacter(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0; // the smallest code of that length: longer forms are no UTF-8
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
        code = first & 0x1fu;
        least = 0x80;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        code = first & 0x0fu;
        least = 0x800;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        code = first & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: for C3 A9 the code goes from 3 to (3 << 6) | 0x29 =
        // 0xe9, which is "é".
        code = (code << 6) | (byte(at) & 0x3fu);
    }
    const bool control = code < 0xa0 || code == 0x2028 || code == 0x2029;
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    if (code < least || code > 0x10ffff || control || surrogate) {
        return 0;
    }
    return length;
}

} // namespace

std::string Quoted(std::string_view text) {
    // The limit counts bytes of the input, not of the result: 40 escaped bytes take 160 characters
    // between the quotes.
    constexpr std::size_t Longest = 40;
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size() && i < Longest; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (PrintableAscii(byte)) {
            quoted += static_cast<char>(byte);
        } else {
            AddByte(quoted, byte);
        }
    }
    quoted += '"';
    if (text.size() > Longest) {
        quoted += "...";
    }
    return quoted;
}

std::string Escaped(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        std::size_t taken = 1;
        if (PrintableAscii(byte)) {
            shown += static_cast<char>(byte);
        } else if (const std::size_t length = PrintableCharacter(text); length > 0) {
            shown += text.substr(0, length);
            taken = length;
        } else {
            // Only this one byte is taken, so a broken sequence costs no readable text after it:
            // the next round starts at the very next byte.
            AddByte(shown, byte);
        }
        text.remove_prefix(taken);
    }
    return shown;
}

} // namespace kelvoran
