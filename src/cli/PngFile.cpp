// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PngFile.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace kelvoran {

// Copies the picture into packed RGB bytes, row by row from the top, and has libpng encode them in
// memory. The encoder runs twice, first to learn the size and then to fill the string.
std::optional<std::string> EncodePng(const PixelImage& picture) {
    // libpng's simplified interface keeps its error handling to itself: a failure is an
    // answer of 0, never a jump out of our code.
    std::vector<png_byte> rgb;
    // Widened before multiplying, so that a large picture does not overflow int.
    rgb.reserve(static_cast<std::size_t>(picture.Width()) *
                static_cast<std::size_t>(picture.Height()) * 3);
    for (int y = 0; y < picture.Height(); ++y) {
        const Pixel* line = picture.Line(y);
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb colour = RgbOf(line[x]);
            rgb.push_back(colour.Red);
            rgb.push_back(colour.Green);
            rgb.push_back(colour.Blue);
        }
    }

    png_image image;
    // libpng needs the unused fields zero, its opaque pointer above all.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB;

    png_alloc_size_t size = 0;
    // With no buffer, this only sets size. The row stride of 0 means rows without padding, as
    // filled above.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    // size now holds the bytes really written.
    bytes.resize(size);
    return bytes;
}

} // namespace kelvoran
