// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BoardComposition.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace kelvoran {

void ComposeBoard(PixelImage& image, const Board::Layer& layer, const TileSources& tiles) {
    assert(image.Width() >= Board::BoardWidth * TileSize &&
           image.Height() >= Board::BoardHeight * TileSize);

    // The first pixel of each kind's block, and the distance from one of its lines to the
    // next.
    const auto start = [&](TileKind kind) {
        const TileSources::Block block = tiles.BlockOf(kind);
        return block.Source->Line(block.TopLeft.Y) + block.TopLeft.X;
    };
    const auto strideOf = [&](TileKind kind) {
        return static_cast<std::ptrdiff_t>(tiles.BlockOf(kind).Source->Width());
    };
    const Pixel* const sources[] = {start(TileBlue), start(TileRed), start(TilePending),
                                    start(TileBlank)};
    const std::ptrdiff_t sourceStrides[] = {strideOf(TileBlue), strideOf(TileRed),
                                            strideOf(TilePending), strideOf(TileBlank)};

    // The blank tile is one colour through and through.
    const Pixel blank = sources[TileBlank][0];
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            assert(sources[TileBlank][y * sourceStrides[TileBlank] + x] == blank);
        }
    }
    std::array<Pixel, Board::BoardWidth * TileSize> blankLine;
    blankLine.fill(blank);
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        std::array<TileKind, Board::BoardWidth> kinds;
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            const Board::RowBits bit = Board::RowBits{1} << column;
            kinds[static_cast<std::size_t>(column)] = (layer.Blue[row] & bit) != 0  ? TileBlue
                                                      : (layer.Red[row] & bit) != 0 ? TileRed
                                                      : (layer.Pending[row] & bit) != 0
                                                          ? TilePending
                                                          : TileBlank;
        }
        for (int y = 0; y < TileSize; ++y) {
            Pixel* line = image.Line(static_cast<int>(row) * TileSize + y);
            std::size_t column = 0;
            while (column < kinds.size()) {
                // A run of blank tiles is one stretch of the blank tile's colour.
                std::size_t end = column;
                while (end < kinds.size() && kinds[end] == TileBlank) {
                    ++end;
                }
                if (end > column) {
                    std::memcpy(line + column * TileSize, blankLine.data(),
                                (end - column) * TileSize * sizeof(Pixel));
                    column = end;
                    continue;
                }
                const TileKind kind = kinds[column];
                std::memcpy(line + column * TileSize, sources[kind] + y * sourceStrides[kind],
                            TileSize * sizeof(Pixel));
                ++column;
            }
        }
    }
}

void ChangedTiles::All() {
    held_ = {};
    all_ = true;
}

void ChangedTiles::Drawn(const Board::Layer& layer) {
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        changed_[row] |= (held_.Blue[row] ^ layer.Blue[row]) | (held_.Red[row] ^ layer.Red[row]) |
                         (held_.Pending[row] ^ layer.Pending[row]);
    }
    held_ = layer;
}

void ChangedTiles::Drawn(std::int32_t column, std::int32_t row, CellCode code) {
    const Board::RowBits bit = Board::RowBits{1} << column;
    const auto r = static_cast<std::size_t>(row);
    held_.Blue[r] = (held_.Blue[r] & ~bit) | (code == CellBlue ? bit : 0);
    held_.Red[r] = (held_.Red[r] & ~bit) | (code == CellRed ? bit : 0);
    held_.Pending[r] = (held_.Pending[r] & ~bit) | (code == CellPending ? bit : 0);
    changed_[r] |= bit;
}

std::vector<PixelRect> ChangedTiles::Bands() const {
    std::vector<PixelRect> bands;
    if (all_) {
        bands.push_back({0, 0, Board::BoardWidth * TileSize, Board::BoardHeight * TileSize});
        return bands;
    }
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        const Board::RowBits bits = changed_[static_cast<std::size_t>(row)];
        if (bits != 0) {
            const int first = std::countr_zero(bits);
            const int last = 63 - std::countl_zero(bits);
            bands.push_back(
                {first * TileSize, row * TileSize, (last - first + 1) * TileSize, TileSize});
        }
    }
    return bands;
}

PixelRect ChangedTiles::Area() const {
    // The smallest rectangle around every changed tile: one rectangle paints faster than
    // many small ones, and a step's changes mostly lie close together.
    PixelRect area;
    for (const PixelRect& band : Bands()) {
        area = area.United(band);
    }
    return area;
}

PixelRect ChangedTiles::Take() {
    const PixelRect area = Area();
    changed_ = {};
    all_ = false;
    return area;
}

} // namespace kelvoran
