// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/IconImages.h"

#include "pictures/Tiles.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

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

std::string IconSvg() {
    const int side = static_cast<int>(2 * IconRings.size());
    const std::string sideText = std::to_string(side);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      sideText + "\" height=\"" + sideText + "\" viewBox=\"0 0 " + sideText + " " +
                      sideText + "\" shape-rendering=\"crispEdges\">\n";
    // Each ring is a square over the ones outside it, from the outside in.
    for (std::size_t ring = 0; ring < IconRings.size(); ++ring) {
        const int in = static_cast<int>(ring);
        const Rgb colour = IconRings[ring];
        char fill[8];
        std::snprintf(fill, sizeof fill, "#%02x%02x%02x", colour.Red, colour.Green, colour.Blue);
        svg += "  <rect x=\"" + std::to_string(in) + "\" y=\"" + std::to_string(in) +
               "\" width=\"" + std::to_string(side - 2 * in) + "\" height=\"" +
               std::to_string(side - 2 * in) + "\" fill=\"" + fill + "\"/>\n";
    }
    return svg + "</svg>\n";
}

} // namespace kelvoran
