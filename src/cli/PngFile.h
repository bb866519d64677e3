// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"

#include <optional>
#include <string>

namespace kelvoran {

// The bytes of a PNG file that holds the picture exactly: 8-bit RGB without alpha, marked as
// sRGB, which is what the colours are. None when the encoder fails.
std::optional<std::string> EncodePng(const PixelImage& picture);

} // namespace kelvoran
