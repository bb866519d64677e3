/*
 * Lets picture boxes serve as tile sources and targets through their persistent images; after
 * PutTile the box still needs a refresh or repaint.
 */
#include "screen/PictureBox.h"
#include "screen/Tiles.h"

namespace kelvoran {

TileSources::TileSources(const PictureBox& blue, const PictureBox& red, const PictureBox& green)
    : TileSources(blue.Image(), red.Image(), green.Image()) {}

void TileSources::PutTile(PictureBox& picture, std::int32_t column, std::int32_t row,
                          TileKind kind) const {
    PutTile(picture.Image(), column, row, kind);
}

} // namespace kelvoran
