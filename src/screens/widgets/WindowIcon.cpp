// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/WindowIcon.h"

#include "pictures/IconImages.h"
#include "screens/widgets/QtPixels.h"

#include <QPixmap>

namespace kelvoran {

QIcon WindowIcon() {
    QIcon icon;
    for (const int side : IconSides) {
        // ToQImage copies the pixels, so the icon keeps no pointer into the picture that IconImage
        // gives for this side.
        icon.addPixmap(QPixmap::fromImage(ToQImage(IconImage(side))));
    }
    return icon;
}

} // namespace kelvoran
