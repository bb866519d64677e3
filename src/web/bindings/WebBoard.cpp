// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bindings/WebBoard.h"

#include <bit>

namespace kelvoran {

namespace {

// A pixel 0xffRRGGBB as a canvas holds it: the bytes red, green, blue, alpha in memory,
// which on the little-endian WebAssembly machine is the word 0xAABBGGRR.
constexpr std::uint32_t CanvasWord(Pixel pixel) {
    static_assert(std::endian::native == std::endian::little);
    return (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
}

// A tile source with its pixels as a canvas holds them. The tiles are only ever copied, so
// a picture drawn from these is the canvas's pixels as it stands, with nothing to convert.
PixelImage InCanvasOrder(PixelImage picture) {
    for (int y = 0; y < picture.Height(); ++y) {
        Pixel* line = picture.Line(y);
        for (int x = 0; x < picture.Width(); ++x) {
            line[x] = CanvasWord(line[x]);
        }
    }
    return picture;
}

TileSources CanvasTileSources() {
    return TileSources(InCanvasOrder(TileSourcePicture(BlueTilePicture())),
                       InCanvasOrder(TileSourcePicture(RedTilePicture())),
                       InCanvasOrder(TileSourcePicture(PendingTilePicture())));
}

} // namespace

WebBoard::WebBoard()
    : tiles_(CanvasTileSources()), picture_(Side, Side, Black), composition_(Side, Side, Black) {
    Clear();
    Refresh();
}

void WebBoard::Clear() {
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            tiles_.PutTile(picture_, column, row, TileBlank);
        }
    }
    changed_.All();
}

void WebBoard::DrawGeneration(const Board& board, std::int32_t layer) {
    // As on the game screen: composed whole, then only the tiles that changed are copied,
    // since the picture already holds the same pixels everywhere else.
    ComposeBoard(composition_, board.Bits(layer), tiles_);
    changed_.Drawn(board.Bits(layer));
    for (const PixelRect& band : changed_.Bands()) {
        CopyPixels(composition_, {band.Left, band.Top}, picture_, {band.Left, band.Top}, band.Width,
                   band.Height);
    }
}

void WebBoard::DrawCell(std::int32_t column, std::int32_t row, CellCode code) {
    tiles_.PutTile(picture_, column, row, TileFor(code));
    changed_.Drawn(column, row, code);
}

void WebBoard::Refresh() {
    refreshed_ = refreshed_.United(changed_.Take().Intersected(picture_.Rect()));
}

const std::uint8_t* WebBoard::CanvasPixels() const {
    return reinterpret_cast<const std::uint8_t*>(picture_.Data());
}

PixelRect WebBoard::TakeRefreshed() {
    const PixelRect refreshed = refreshed_;
    refreshed_ = {};
    return refreshed;
}

std::vector<std::uint8_t> WebBoard::CanvasCopy() const {
    const auto* pixels = CanvasPixels();
    return {pixels, pixels + static_cast<std::size_t>(Side) * Side * sizeof(Pixel)};
}

} // namespace kelvoran
