// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pictures as plain pixels, without any toolkit: what the board, its tiles and the icon are
// drawn into. A screen shows such a picture by wrapping its pixels, without copying them;
// kelvoran-cli writes them to a PNG file.

namespace kelvoran {

// A colour as the tables give it.
struct Rgb {
    std::uint8_t Red;
    std::uint8_t Green;
    std::uint8_t Blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One pixel: 0xffRRGGBB in a 32-bit word, the layout toolkits call 32-bit RGB.
using Pixel = std::uint32_t;

constexpr Pixel PixelOf(Rgb colour) {
    return 0xff000000u | (Pixel{colour.Red} << 16) | (Pixel{colour.Green} << 8) | colour.Blue;
}

constexpr Rgb RgbOf(Pixel pixel) {
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

inline constexpr Rgb Black{0, 0, 0};

struct PixelPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A rectangle of pixels: its top-left pixel and its size. An empty one has no pixel.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    int Right() const { return Left + Width; }  // one past the last column
    int Bottom() const { return Top + Height; } // one past the last row
    // The pixels in both.
    PixelRect Intersected(const PixelRect& other) const;
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect United(const PixelRect& other) const;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A picture of width x height pixels, row after row from the top, each row left to right.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Rgb fill = Black);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Rect() const { return {0, 0, width_, height_}; }

    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel pixel) { pixels_[Index(x, y)] = pixel; }
    void Fill(Rgb colour);

    // The pixels of row y; Width() of them.
    Pixel* Line(int y) { return pixels_.data() + LineStart(y); }
    const Pixel* Line(int y) const { return pixels_.data() + LineStart(y); }
    // All the pixels, for a toolkit's image to look at in place.
    Pixel* Data() { return pixels_.data(); }
    const Pixel* Data() const { return pixels_.data(); }
    std::size_t BytesPerLine() const { return static_cast<std::size_t>(width_) * sizeof(Pixel); }

    friend bool operator==(const PixelImage&, const PixelImage&) = default;

private:
    std::size_t Index(int x, int y) const;
    std::size_t LineStart(int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

// Copies a rectangle of pixels exactly, with no blending; whatever falls outside either
// picture is left out.
void CopyPixels(const PixelImage& from, PixelPoint fromTopLeft, PixelImage& to,
                PixelPoint toTopLeft, int width, int height);

} // namespace kelvoran
