/*
 * Makes the small tile pictures and copies them onto images. GameTileSources draws each coloured
 * tile into a wider black picture, BlockOf finds a kind's block within those pictures, and PutTile
 * copies that block to a board cell through CopyPixels, which does the clipping.
 */
#include "screen/Tiles.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace kelvoran {

QImage BlueTilePicture() {
    return RingImage(BlueTileRings);
}

QImage RedTilePicture() {
    return RingImage(RedTileRings);
}

// A checkerboard: (0, 0) is black, (1, 0) and (0, 1) are green.
QImage PendingTilePicture() {
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            image.setPixelColor(x, y, (x + y) % 2 == 1 ? ToQColor(PendingGreen) : Qt::black);
        }
    }
    return image;
}

QImage WindowIconImage() {
    return RingImage(IconRings);
}

// Copies only what lies inside both images, so either corner may be out of range. The rows go
// through memcpy, so the two areas must not overlap in memory.
void CopyPixels(const QImage& from, QPoint fromTopLeft, QImage& to, QPoint toTopLeft, QSize size) {
    assert(from.format() == QImage::Format_RGB32 && to.format() == QImage::Format_RGB32);
    // Ten columns copied from x = 0 to x = -3 leave target columns 0 to 6; shifting back by 3
    // gives source columns 3 to 9, so both sides stay in step after clipping.
    const QPoint shift = toTopLeft - fromTopLeft;
    const QRect target =
        QRect(fromTopLeft, size).intersected(from.rect()).translated(shift) & to.rect();
    const QRect source = target.translated(-shift);
    // Leaves before the target's bits are asked for, so an image that receives nothing is not
    // detached.
    if (target.isEmpty()) {
        return;
    }
    // One look at each image's bits, then plain row copies.
    const auto bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    const qsizetype fromStride = from.bytesPerLine();
    const qsizetype toStride = to.bytesPerLine();
    const uchar* line = from.constBits() + source.top() * fromStride +
                        static_cast<qsizetype>(source.left() * sizeof(QRgb));
    uchar* into =
        to.bits() + target.top() * toStride + static_cast<qsizetype>(target.left() * sizeof(QRgb));
    for (int y = 0; y < target.height(); ++y) {
        std::memcpy(into, line, bytes);
        line += fromStride;
        into += toStride;
    }
}

TileSources::TileSources(QImage blue, QImage red, QImage green)
    : blue_(std::move(blue)), red_(std::move(red)), green_(std::move(green)) {}

TileSources GameTileSources() {
    const auto source = [](const QImage& tile) {
        // Twice a tile's width: the right half stays black, and the blue picture's right half
        // serves as the blank tile.
        QImage picture(2 * TileSize, TileSize, QImage::Format_RGB32);
        picture.fill(Qt::black);
        CopyPixels(tile, QPoint(0, 0), picture, QPoint(0, 0), tile.size());
        return picture;
    };
    return {source(BlueTilePicture()), source(RedTilePicture()), source(PendingTilePicture())};
}

void TileSources::PutTile(QImage& image, std::int32_t column, std::int32_t row,
                          TileKind kind) const {
    assert(column >= 0 && column < Board::BoardWidth && row >= 0 && row < Board::BoardHeight);
    const Block block = BlockOf(kind);
    CopyPixels(*block.Source, block.TopLeft, image, QPoint(column * TileSize, row * TileSize),
               QSize(TileSize, TileSize));
}

// The block points into this object's own pictures, so it must not outlive the object.
TileSources::Block TileSources::BlockOf(TileKind kind) const {
    // Each kind is a 10 x 10 block of a source picture; the blank one lies beside the blue
    // tile, on the source's black background.
    switch (kind) {
    case TileBlue:
        return {&blue_, QPoint(0, 0)};
    case TileRed:
        return {&red_, QPoint(0, 0)};
    case TilePending:
        return {&green_, QPoint(0, 0)};
    case TileBlank:
        return {&blue_, QPoint(TileSize, 0)};
    }
    // With assertions compiled out, an unknown kind is drawn as a blank tile.
    assert(false && "a tile kind without a source");
    return {&blue_, QPoint(TileSize, 0)};
}

TileKind TileFor(CellCode code) {
    switch (code) {
    case CellEmpty:
        return TileBlank;
    case CellBlue:
        return TileBlue;
    case CellRed:
        return TileRed;
    case CellPending:
        return TilePending;
    }
    assert(false && "a cell code without a tile");
    return TileBlank;
}

} // namespace kelvoran
