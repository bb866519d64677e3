// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WindowIcon.h"

#include "IconImages.h"
#include "widgets/QtPixels.h"

#include <QPixmap>

namespace kelvoran {

QIcon WindowIcon() {
    QIcon icon;
    for (const int side : IconSides) {
        icon.addPixmap(QPixmap::fromImage(ToQImage(IconImage(side))));
    }
    return icon;
}

} // namespace kelvoran
