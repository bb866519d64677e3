// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebBoard.h"

#include <bit>
#include <cstring>

namespace kelvoran {

namespace {

// A pixel 0xffRRGGBB as a canvas holds it: the bytes red, green, blue, alpha in memory,
// which on the little-endian WebAssembly machine is the word 0xAABBGGRR.
constexpr std::uint32_t CanvasWord(Pixel pixel) {
    static_assert(std::endian::native == std::endian::little);
    return (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
}

} // namespace

WebBoard::WebBoard()
    : tiles_(GameTileSources()), picture_(Side, Side), composition_(Side, Side),
      canvas_(static_cast<std::size_t>(Side) * Side) {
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
        CopyPixels(composition_, {band.Left, band.Top}, picture_, {band.Left, band.Top},
                   band.Width, band.Height);
    }
}

void WebBoard::DrawCell(std::int32_t column, std::int32_t row, CellCode code) {
    tiles_.PutTile(picture_, column, row, TileFor(code));
    changed_.Drawn(column, row, code);
}

void WebBoard::Refresh() {
    const PixelRect area = changed_.Take().Intersected(picture_.Rect());
    if (area.Empty()) {
        return;
    }
    ToCanvas(area);
    refreshed_ = refreshed_.United(area);
}

void WebBoard::ToCanvas(const PixelRect& area) {
    for (int y = area.Top; y < area.Bottom(); ++y) {
        const Pixel* from = picture_.Line(y);
        std::uint32_t* to = canvas_.data() + static_cast<std::size_t>(y) * Side;
        for (int x = area.Left; x < area.Right(); ++x) {
            to[x] = CanvasWord(from[x]);
        }
    }
}

const std::uint8_t* WebBoard::CanvasPixels() const {
    return reinterpret_cast<const std::uint8_t*>(canvas_.data());
}

PixelRect WebBoard::TakeRefreshed() {
    const PixelRect refreshed = refreshed_;
    refreshed_ = {};
    return refreshed;
}

std::vector<std::uint8_t> WebBoard::CanvasCopy() const {
    std::vector<std::uint8_t> copy(canvas_.size() * sizeof(std::uint32_t));
    for (int y = 0; y < Side; ++y) {
        const Pixel* from = picture_.Line(y);
        for (int x = 0; x < Side; ++x) {
            const std::uint32_t word = CanvasWord(from[x]);
            std::memcpy(copy.data() + (static_cast<std::size_t>(y) * Side + x) * 4, &word, 4);
        }
    }
    return copy;
}

} // namespace kelvoran
