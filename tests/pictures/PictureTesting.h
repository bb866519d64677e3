// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"

#include <iomanip>
#include <ostream>

namespace kelvoran {

// How a failed comparison names a picture: its size and its first differing-looking pixels
// matter more than its bytes.
inline void PrintTo(const PixelImage& picture, std::ostream* out) {
    *out << picture.Width() << " x " << picture.Height() << " picture";
    if (picture.Width() > 0 && picture.Height() > 0) {
        *out << ", top-left pixel #" << std::hex << std::setw(6) << std::setfill('0')
             << (picture.At(0, 0) & 0xffffff) << std::dec;
    }
}

inline void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << rect.Width << " x " << rect.Height << " at " << rect.Left << "," << rect.Top;
}

inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "rgb(" << int{colour.Red} << ", " << int{colour.Green} << ", " << int{colour.Blue}
         << ")";
}

} // namespace kelvoran
