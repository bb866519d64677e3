// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/IconImages.h"

#include "pictures/PictureTesting.h"
#include "pictures/Tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

namespace kelvoran {
namespace {

// The ring of the original icon a colour belongs to; -1 for a colour not in it.
int RingOf(Pixel colour) {
    for (std::size_t ring = 0; ring < IconRings.size(); ++ring) {
        if (PixelOf(IconRings[ring]) == colour) {
            return static_cast<int>(ring);
        }
    }
    return -1;
}

class IconImageTest : public testing::TestWithParam<int> {};

TEST_P(IconImageTest, IsMadeOfTheOriginalsRingsOnlyInNestedSquares) {
    const int side = GetParam();
    const PixelImage icon = IconImage(side);
    ASSERT_EQ(icon.Rect(), (PixelRect{0, 0, side, side}));
    // Walking in from the edge, the rings come in the original's order, none left out that
    // the size has room for, and each ring is a closed square: a pixel's colour depends
    // only on its distance to the nearest edge.
    std::vector<int> ringAt(static_cast<std::size_t>(side / 2));
    for (int in = 0; in < side / 2; ++in) {
        ringAt[static_cast<std::size_t>(in)] = RingOf(icon.At(in, in));
        ASSERT_GE(ringAt[static_cast<std::size_t>(in)], 0) << "a blended colour at " << in;
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int in = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
            ASSERT_EQ(RingOf(icon.At(x, y)), ringAt[static_cast<std::size_t>(in)])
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

INSTANTIATE_TEST_SUITE_P(EverySide, IconImageTest, testing::ValuesIn(IconSides),
                         [](const auto& info) { return "Side" + std::to_string(info.param); });

TEST(IconImagesTest, TheOriginalSizeIsTheWindowIconItself) {
    EXPECT_EQ(IconImage(32), WindowIconImage());
}

TEST(IconImagesTest, WholeScalesMakeEveryOriginalPixelASquareBlock) {
    const PixelImage original = WindowIconImage();
    for (const int side : {64, 128, 256}) {
        const PixelImage icon = IconImage(side);
        const int scale = side / 32;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                ASSERT_EQ(icon.At(x, y), original.At(x / scale, y / scale))
                    << side << ": pixel " << x << "," << y;
            }
        }
    }
}

// The SVG icon painted as a plain reader paints it: its rectangles one over the other, in
// the order they come.
TEST(IconImagesTest, TheSvgIconPaintsTheOriginalPixelForPixel) {
    const std::string svg = IconSvg();
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")) << svg;
    EXPECT_NE(svg.find(" viewBox=\"0 0 32 32\""), std::string::npos) << svg;
    EXPECT_NE(svg.find(" shape-rendering=\"crispEdges\""), std::string::npos) << svg;
    EXPECT_TRUE(svg.ends_with("</svg>\n")) << svg;

    PixelImage painted(32, 32);
    const std::regex rect(R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" )re"
                          R"re(fill="#([0-9a-f]{6})"/>)re");
    int rects = 0;
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), rect);
         match != std::sregex_iterator(); ++match, ++rects) {
        const int x = std::stoi((*match)[1]);
        const int y = std::stoi((*match)[2]);
        const int width = std::stoi((*match)[3]);
        const int height = std::stoi((*match)[4]);
        const unsigned long fill = std::stoul((*match)[5], nullptr, 16);
        const Rgb colour{static_cast<std::uint8_t>(fill >> 16),
                         static_cast<std::uint8_t>((fill >> 8) & 0xff),
                         static_cast<std::uint8_t>(fill & 0xff)};
        ASSERT_LE(x + width, 32);
        ASSERT_LE(y + height, 32);
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                painted.Set(column, row, PixelOf(colour));
            }
        }
    }
    EXPECT_EQ(rects, static_cast<int>(IconRings.size())) << "one square a ring";
    EXPECT_EQ(painted, WindowIconImage());
}

} // namespace
} // namespace kelvoran
