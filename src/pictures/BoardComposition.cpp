// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BoardComposition.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace kelvoran {

namespace {

// The tile of a place of a layer.
TileKind TileAt(const Board::Layer& layer, std::size_t row, std::int32_t column) {
    const Board::RowBits bit = Board::RowBits{1} << column;
    return (layer.Blue[row] & bit) != 0      ? TileBlue
           : (layer.Red[row] & bit) != 0     ? TileRed
           : (layer.Pending[row] & bit) != 0 ? TilePending
                                             : TileBlank;
}

// The places whose code differs between two layers.
RowMask DifferingTiles(const Board::Layer& a, const Board::Layer& b) {
    RowMask differ{};
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        differ[row] = (a.Blue[row] ^ b.Blue[row]) | (a.Red[row] ^ b.Red[row]) |
                      (a.Pending[row] ^ b.Pending[row]);
    }
    return differ;
}

// A rectangle of whole tiles: columns Left to Right and rows Top to Bottom, the ends not
// included.
struct TileBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Tiles() const { return (Right - Left) * (Bottom - Top); }
    TileBox United(const TileBox& other) const {
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    PixelRect Pixels() const {
        return {Left * TileSize, Top * TileSize, (Right - Left) * TileSize,
                (Bottom - Top) * TileSize};
    }
};

// Calls visit(first, end) for each run of places side by side in a row, from its first column
// to the one after its last, left to right.
template <typename Visit>
void ForEachRun(Board::RowBits bits, Visit visit) {
    while (bits != 0) {
        const int first = std::countr_zero(bits);
        const int length = std::countr_one(bits >> first);
        visit(first, first + length);
        bits &= ~(((Board::RowBits{1} << length) - 1) << first);
    }
}

// What one more rectangle costs to paint and to send to the display beyond its pixels, in
// tiles: drawing it and the request that carries it cost about as much as sixteen more tiles
// inside a rectangle already sent.
constexpr int PieceCost = 16;

} // namespace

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
            kinds[static_cast<std::size_t>(column)] = TileAt(layer, row, column);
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

void BoardComposition::Compose(PixelImage& image, const Board::Layer& layer,
                               const TileSources& tiles) {
    if (!held_) {
        ComposeBoard(image, layer, tiles);
    } else {
        ForEachPlace(DifferingTiles(*held_, layer), [&](std::int32_t column, std::int32_t row) {
            tiles.PutTile(image, column, row, TileAt(layer, static_cast<std::size_t>(row), column));
        });
    }
    held_ = layer;
}

void ChangedTiles::All() {
    held_ = {};
    all_ = true;
}

RowMask ChangedTiles::Drawn(const Board::Layer& layer) {
    const RowMask differ = DifferingTiles(held_, layer);
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        changed_[row] |= differ[row];
    }
    held_ = layer;
    return differ;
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

// The changed tiles as few rectangles, row by row: the runs of a row are joined across gaps
// that cost less than another rectangle, and each joined run goes into the rectangle it adds
// the fewest unchanged tiles to, if those are fewer than another rectangle costs, or becomes
// a rectangle of its own. A board that changes all over comes out as a few large rectangles,
// a board with a few changes far apart as small ones around each; rectangles may overlap.
std::vector<PixelRect> ChangedTiles::Pieces() const {
    if (all_) {
        return Bands();
    }
    std::vector<TileBox> pieces;
    for (int row = 0; row < Board::BoardHeight; ++row) {
        std::vector<TileBox> joined;
        ForEachRun(changed_[static_cast<std::size_t>(row)], [&](int first, int end) {
            if (!joined.empty() && first - joined.back().Right < PieceCost) {
                joined.back().Right = end;
            } else {
                joined.push_back({first, row, end, row + 1});
            }
        });
        for (const TileBox& run : joined) {
            TileBox* best = nullptr;
            int fewest = PieceCost;
            for (TileBox& piece : pieces) {
                const int added = piece.United(run).Tiles() - piece.Tiles() - run.Tiles();
                if (added < fewest) {
                    best = &piece;
                    fewest = added;
                }
            }
            if (best != nullptr) {
                *best = best->United(run);
            } else {
                pieces.push_back(run);
            }
        }
    }
    std::vector<PixelRect> rects;
    rects.reserve(pieces.size());
    for (const TileBox& piece : pieces) {
        rects.push_back(piece.Pixels());
    }
    return rects;
}

std::vector<PixelRect> ChangedTiles::TakePieces() {
    std::vector<PixelRect> pieces = Pieces();
    changed_ = {};
    all_ = false;
    return pieces;
}

std::vector<PixelRect> TileRuns(const RowMask& which) {
    std::vector<PixelRect> runs;
    for (std::size_t row = 0; row < which.size(); ++row) {
        ForEachRun(which[row], [&](int first, int end) {
            runs.push_back(
                TileBox{first, static_cast<int>(row), end, static_cast<int>(row) + 1}.Pixels());
        });
    }
    return runs;
}

} // namespace kelvoran
