// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/PictureTesting.h"
#include "pictures/Pixels.h"

#include <QImage>

namespace kelvoran {

// The pixels of a Qt image, to hold against the pictures the game draws.
inline PixelImage PixelsOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PixelImage pixels(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            pixels.Set(x, y, rgb.pixel(x, y));
        }
    }
    return pixels;
}

} // namespace kelvoran
