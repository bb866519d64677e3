#include "screen/IconImages.h"

#include "screen/Tiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvoran {
namespace {

// The ring of the original icon a colour belongs to; -1 for a colour not in it.
int RingOf(QRgb colour) {
    for (std::size_t ring = 0; ring < IconRings.size(); ++ring) {
        if (ToQColor(IconRings[ring]).rgb() == colour) {
            return static_cast<int>(ring);
        }
    }
    return -1;
}

class IconImageTest : public testing::TestWithParam<int> {};

TEST_P(IconImageTest, IsMadeOfTheOriginalsRingsOnlyInNestedSquares) {
    const int side = GetParam();
    const QImage icon = IconImage(side);
    ASSERT_EQ(icon.size(), QSize(side, side));
    ASSERT_FALSE(icon.hasAlphaChannel());
    // Walking in from the edge, the rings come in the original's order, none left out that
    // the size has room for, and each ring is a closed square: a pixel's colour depends
    // only on its distance to the nearest edge.
    std::vector<int> ringAt(static_cast<std::size_t>(side / 2));
    for (int in = 0; in < side / 2; ++in) {
        ringAt[static_cast<std::size_t>(in)] = RingOf(icon.pixel(in, in));
        ASSERT_GE(ringAt[static_cast<std::size_t>(in)], 0) << "a blended colour at " << in;
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int in = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
            ASSERT_EQ(RingOf(icon.pixel(x, y)), ringAt[static_cast<std::size_t>(in)])
                << side << ": pixel " << x << "," << y;
        }
    }
    for (std::size_t in = 1; in < ringAt.size(); ++in) {
        EXPECT_GE(ringAt[in], ringAt[in - 1]) << side;
        EXPECT_LE(ringAt[in] - ringAt[in - 1], side >= 32 ? 1 : 32 / side) << side;
    }
    EXPECT_EQ(ringAt.back() - ringAt.front(), side >= 32 ? 15 : 15 - (32 / side - 1))
        << "every ring there is room for";
}

INSTANTIATE_TEST_SUITE_P(EverySide, IconImageTest, testing::ValuesIn(IconSides));

TEST(IconImagesTest, TheOriginalSizeIsTheWindowIconItself) {
    EXPECT_EQ(IconImage(32), WindowIconImage());
}

TEST(IconImagesTest, WholeScalesMakeEveryOriginalPixelASquareBlock) {
    const QImage original = WindowIconImage();
    for (const int side : {64, 128, 256}) {
        const QImage icon = IconImage(side);
        const int scale = side / 32;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                ASSERT_EQ(icon.pixel(x, y), original.pixel(x / scale, y / scale))
                    << side << ": pixel " << x << "," << y;
            }
        }
    }
}

TEST(IconImagesTest, TheWindowIconOffersEverySideExactly) {
    const QIcon icon = WindowIcon();
    for (const int side : IconSides) {
        EXPECT_EQ(icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_RGB32),
                  IconImage(side))
            << side;
    }
}

// The build draws the icons it installs with its own tool; they must be these pictures.
TEST(IconImagesTest, TheBuiltIconFilesAreTheIconImages) {
    const QDir folder(QStringLiteral(KELVORAN_ICON_FOLDER));
    for (const int side : IconSides) {
        const QString path = folder.filePath(
            QStringLiteral("%1x%1/apps/%2.png").arg(side).arg(QStringLiteral(KELVORAN_APP_ID)));
        const QImage file(path);
        ASSERT_FALSE(file.isNull()) << path.toStdString();
        EXPECT_EQ(file.convertToFormat(QImage::Format_RGB32), IconImage(side)) << side;
    }
}

} // namespace
} // namespace kelvoran
