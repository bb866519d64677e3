// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconImages.h"

#include "Tiles.h"

#include <algorithm>
#include <cassert>

namespace kelvoran {

PixelImage IconImage(int side) {
    assert(side > 0 && side % 2 == 0);
    const PixelImage original = WindowIconImage();
    const int from = original.Width();
    // The original column (or row) under the centre of column `at`, measured from the
    // nearer edge on both sides.
    const auto source = [&](int at) {
        const int fromEdge = std::min(at, side - 1 - at);
        const int under = (2 * fromEdge + 1) * from / (2 * side);
        return at < side / 2 ? under : from - 1 - under;
    };
    PixelImage image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.Set(x, y, original.At(source(x), source(y)));
        }
    }
    return image;
}

} // namespace kelvoran
