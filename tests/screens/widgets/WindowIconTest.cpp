// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/widgets/WindowIcon.h"

#include "pictures/IconImages.h"
#include "screens/QtPictures.h"

#include <QDir>
#include <QIcon>

#include <gtest/gtest.h>

namespace kelvoran {
namespace {

TEST(WindowIconTest, TheWindowIconOffersEverySideExactly) {
    const QIcon icon = WindowIcon();
    for (const int side : IconSides) {
        EXPECT_EQ(PixelsOf(icon.pixmap(side, side).toImage()), IconImage(side)) << side;
    }
}

// The build draws the icons it installs with its own tool; they must be these pictures.
TEST(WindowIconTest, TheBuiltIconFilesAreTheIconImages) {
    const QDir folder(QStringLiteral(KELVORAN_ICON_FOLDER));
    for (const int side : IconSides) {
        const QString path = folder.filePath(
            QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(QStringLiteral(KELVORAN_APP_ID)));
        const QImage file(path);
        ASSERT_FALSE(file.isNull()) << path.toStdString();
        EXPECT_EQ(PixelsOf(file), IconImage(side)) << side;
    }
}

} // namespace
} // namespace kelvoran
