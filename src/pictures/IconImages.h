// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/Pixels.h"

#include <array>
#include <string>

namespace kelvoran {

// The sides the window icon is made in, so that title bars, task bars and menus show it
// sharp on screens of any density.
inline constexpr std::array<int, 6> IconSides{16, 32, 48, 64, 128, 256};

// The window icon, `side` pixels square, scaled from the 32 x 32 original by nearest
// neighbour: each pixel takes the colour of the original pixel under its centre, so the rings
// keep their exact colours and sharp edges. Where the scale is not a whole number, the right
// and lower halves mirror the left and upper ones, so that every ring stays a closed square.
PixelImage IconImage(int side);

// The window icon as an SVG picture for any size: the rings of the 32 x 32 original as
// nested squares of their exact colours, drawn with crisp edges, so that at 32 pixels it is
// the original pixel for pixel.
std::string IconSvg();

} // namespace kelvoran
