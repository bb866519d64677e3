// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"

#include <QColor>
#include <QImage>
#include <QRect>

// The pictures library's pixels as Qt sees them.

namespace kelvoran {

inline QColor ToQColor(Rgb colour) {
    return QColor(colour.Red, colour.Green, colour.Blue);
}

inline QRect ToQRect(const PixelRect& rect) {
    return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}

// A QImage that shows the pixels where they are, without copying them: valid only while the
// picture keeps its size and lives.
inline QImage ViewOf(const PixelImage& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(), picture.Height(),
                  static_cast<qsizetype>(picture.BytesPerLine()), QImage::Format_RGB32);
}

// A QImage of its own with the same pixels.
inline QImage ToQImage(const PixelImage& picture) {
    return ViewOf(picture).copy();
}

} // namespace kelvoran
