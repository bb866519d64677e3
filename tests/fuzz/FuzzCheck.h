// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What the fuzz targets share: the entry points libFuzzer calls, a property that must hold,
// and a reader that turns the fuzzer's bytes into choices.

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kelvoran::fuzz {

// Stops the run when a property does not hold, so that the fuzzer keeps the input that broke
// it as a crash and a replay fails on it.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "a property does not hold: %s\n", property);
        std::abort();
    }
}

// The fuzzer's bytes, taken one choice at a time. Past the end every choice is 0.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // One of count choices, 0 .. count - 1.
    std::size_t Pick(std::size_t count) { return Byte() % count; }
    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | Byte();
        }
        return static_cast<std::int32_t>(value);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace kelvoran::fuzz
