// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Pixels.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace kelvoran {

// Does the rectangle arithmetic and pixel addressing that drawing rests on. Pixels lie in one
// vector, row after row, and Index and LineStart turn coordinates into offsets, checking ranges by
// assert alone. CopyPixels clips with Intersected before it asks for a line, so a block may
// overhang either picture.
PixelRect PixelRect::Intersected(const PixelRect& other) const {
    const int left = std::max(Left, other.Left);
    const int top = std::max(Top, other.Top);
    const int right = std::min(Right(), other.Right());
    const int bottom = std::min(Bottom(), other.Bottom());
    // Rectangles that merely touch share no pixel: columns 0 to 10 and 10 to 20 give left 10 and
    // right 10, hence the empty result.
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

PixelRect PixelRect::United(const PixelRect& other) const {
    // Without these two tests an empty rectangle at 0, 0 would stretch the result to the origin.
    // They let a union grow from a default PixelRect.
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    const int left = std::min(Left, other.Left);
    const int top = std::min(Top, other.Top);
    return {left, top, std::max(Right(), other.Right()) - left,
            std::max(Bottom(), other.Bottom()) - top};
}

PixelImage::PixelImage(int width, int height, Rgb fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), PixelOf(fill)) {
    assert(width >= 0 && height >= 0);
}

void PixelImage::Fill(Rgb colour) {
    std::fill(pixels_.begin(), pixels_.end(), PixelOf(colour));
}

std::size_t PixelImage::Index(int x, int y) const {
    assert(x >= 0 && x < width_);
    return LineStart(y) + static_cast<std::size_t>(x);
}

std::size_t PixelImage::LineStart(int y) const {
    assert(y >= 0 && y < height_);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

void CopyPixels(const PixelImage& from, PixelPoint fromTopLeft, PixelImage& to,
                PixelPoint toTopLeft, int width, int height) {
    const int shiftX = toTopLeft.X - fromTopLeft.X;
    const int shiftY = toTopLeft.Y - fromTopLeft.Y;
    const PixelRect wanted{fromTopLeft.X, fromTopLeft.Y, width, height};
    const PixelRect source = wanted.Intersected(from.Rect());
    // Copying 10 columns from x 0 to x -3 makes shiftX -3; the target -3 to 7 is clipped to 0 to
    // 7, and reading starts at source column 0 - (-3) = 3.
    const PixelRect target =
        PixelRect{source.Left + shiftX, source.Top + shiftY, source.Width, source.Height}
            .Intersected(to.Rect());
    if (target.Empty()) {
        return;
    }
    const auto bytes = static_cast<std::size_t>(target.Width) * sizeof(Pixel);
    for (int y = 0; y < target.Height; ++y) {
        std::memcpy(to.Line(target.Top + y) + target.Left,
                    from.Line(target.Top + y - shiftY) + (target.Left - shiftX), bytes);
    }
}

} // namespace kelvoran
