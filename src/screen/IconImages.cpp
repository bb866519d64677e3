#include "screen/IconImages.h"

#include "screen/Tiles.h"

#include <QPixmap>

#include <algorithm>
#include <cassert>

namespace kelvoran {

QImage IconImage(int side) {
    assert(side > 0 && side % 2 == 0);
    const QImage original = WindowIconImage();
    const int from = original.width();
    // The original column (or row) under the centre of column `at`, measured from the
    // nearer edge on both sides.
    const auto source = [&](int at) {
        const int fromEdge = std::min(at, side - 1 - at);
        const int under = (2 * fromEdge + 1) * from / (2 * side);
        return at < side / 2 ? under : from - 1 - under;
    };
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, original.pixel(source(x), source(y)));
        }
    }
    return image;
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int side : IconSides) {
        icon.addPixmap(QPixmap::fromImage(IconImage(side)));
    }
    return icon;
}

} // namespace kelvoran
