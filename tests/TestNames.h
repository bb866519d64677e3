// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Names for the cases of parameterised tests, so that a test list reads as words: letters and
// digits stay as they are, a few signs are spelt out, any other byte is written in hex, and a
// long text is cut short. The case's number in front keeps two names apart.

namespace kelvoran::testnames {

inline std::string Spelt(std::string_view text) {
    constexpr std::size_t Longest = 20;
    std::string name;
    for (const char c : text) {
        if (name.size() >= Longest) {
            name += "_etc";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z')) {
            name += c;
        } else if (c == ' ') {
            name += "_";
        } else if (c == '-') {
            name += "Minus";
        } else if (c == '+') {
            name += "Plus";
        } else if (c == '.') {
            name += "Point";
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", byte);
            name += hex;
        }
    }
    return name.empty() ? std::string("Empty") : name;
}

inline std::string Numbered(std::size_t index, std::string_view text) {
    return "Case" + std::to_string(index) + "_" + Spelt(text);
}

inline std::string Numbered(std::size_t index, double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return Numbered(index, std::string_view(text));
}

} // namespace kelvoran::testnames
