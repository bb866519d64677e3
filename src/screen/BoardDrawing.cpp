/*
 * Draws a board held as rows of bits into a 32-bit image and works out which part of the screen
 * has to be repainted. ComposeBoard rewrites the whole board area from the tile pictures.
 * ChangedTiles keeps a copy of the layer last drawn, compares the next layer with it and gathers
 * the differences as bits, one word to a row. Those bits add up over several Drawn calls until
 * Take returns the rectangle around them and starts the gathering afresh.
 */
#include "screen/BoardDrawing.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace kelvoran {

void ComposeBoard(QImage& image, const Board::Layer& layer, const TileSources& tiles) {
    assert(image.format() == QImage::Format_RGB32);
    assert(image.width() >= Board::BoardWidth * TileSize &&
           image.height() >= Board::BoardHeight * TileSize);

    // The first pixel of each kind's block, and the distance from one of its lines to the
    // next.
    const auto start = [&](TileKind kind) {
        const TileSources::Block block = tiles.BlockOf(kind);
        return reinterpret_cast<const QRgb*>(block.Source->constScanLine(block.TopLeft.y())) +
               block.TopLeft.x();
    };
    // Both arrays are indexed with a tile kind, so their order has to follow the numeric values of
    // the kinds: blue, red, pending, blank.
    const QRgb* const sources[] = {start(TileBlue), start(TileRed), start(TilePending),
                                   start(TileBlank)};
    // Counted in pixels, not bytes, because they are added to QRgb pointers.
    const qsizetype sourceStrides[] = {
        tiles.BlockOf(TileBlue).Source->bytesPerLine() / qsizetype{sizeof(QRgb)},
        tiles.BlockOf(TileRed).Source->bytesPerLine() / qsizetype{sizeof(QRgb)},
        tiles.BlockOf(TilePending).Source->bytesPerLine() / qsizetype{sizeof(QRgb)},
        tiles.BlockOf(TileBlank).Source->bytesPerLine() / qsizetype{sizeof(QRgb)}};

    // The blank tile is one colour through and through.
    const QRgb blank = sources[TileBlank][0];
    // Blank runs below are filled from a single colour, so a blank tile with a second colour would
    // come out wrong. With assertions compiled out this loop checks nothing.
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            assert(sources[TileBlank][y * sourceStrides[TileBlank] + x] == blank);
        }
    }
    // As long as a whole board line, so that a run of blank tiles of whatever length can be copied
    // from its start.
    std::array<QRgb, Board::BoardWidth * TileSize> blankLine;
    blankLine.fill(blank);
    const qsizetype stride = image.bytesPerLine() / qsizetype{sizeof(QRgb)};
    // Asking for the bits detaches an image that shares its data, so it is done once, ahead of the
    // writing.
    QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        std::array<TileKind, Board::BoardWidth> kinds;
        for (std::int32_t column = 0; column < Board::BoardWidth; ++column) {
            const Board::RowBits bit = Board::RowBits{1} << column;
            // Column 0 is the lowest bit. Should a cell be set in more than one colour, blue wins
            // over red and red over pending.
            kinds[static_cast<std::size_t>(column)] = (layer.Blue[row] & bit) != 0  ? TileBlue
                                                      : (layer.Red[row] & bit) != 0 ? TileRed
                                                      : (layer.Pending[row] & bit) != 0
                                                          ? TilePending
                                                          : TileBlank;
        }
        for (int y = 0; y < TileSize; ++y) {
            QRgb* line = pixels + (static_cast<qsizetype>(row) * TileSize + y) * stride;
            std::size_t column = 0;
            while (column < kinds.size()) {
                // A run of blank tiles is one stretch of the blank tile's colour.
                std::size_t end = column;
                // If columns 3 to 6 are blank, end stops at 7 and 4 x 10 pixels are copied from x
                // = 30.
                while (end < kinds.size() && kinds[end] == TileBlank) {
                    ++end;
                }
                if (end > column) {
                    std::memcpy(line + column * TileSize, blankLine.data(),
                                (end - column) * TileSize * sizeof(QRgb));
                    column = end;
                    continue;
                }
                const TileKind kind = kinds[column];
                std::memcpy(line + column * TileSize, sources[kind] + y * sourceStrides[kind],
                            TileSize * sizeof(QRgb));
                ++column;
            }
        }
    }
}

// Forgets the drawn layer as well, so the next Drawn compares with an empty board; until Take, the
// flag makes the whole board count as changed.
void ChangedTiles::All() {
    held_ = {};
    all_ = true;
}

void ChangedTiles::Drawn(const Board::Layer& layer) {
    for (std::size_t row = 0; row < Board::BoardHeight; ++row) {
        // A tile going from blue to red differs in two colours but sets one bit. A tile that
        // changes and changes back before Take stays marked.
        changed_[row] |= (held_.Blue[row] ^ layer.Blue[row]) | (held_.Red[row] ^ layer.Red[row]) |
                         (held_.Pending[row] ^ layer.Pending[row]);
    }
    held_ = layer;
}

// Marks the tile even when the code is what was already held.
void ChangedTiles::Drawn(std::int32_t column, std::int32_t row, CellCode code) {
    const Board::RowBits bit = Board::RowBits{1} << column;
    const auto r = static_cast<std::size_t>(row);
    // The bit is cleared in all three colours and set again in one at most, so a cell keeps a
    // single colour; an empty cell leaves all three clear.
    held_.Blue[r] = (held_.Blue[r] & ~bit) | (code == CellBlue ? bit : 0);
    held_.Red[r] = (held_.Red[r] & ~bit) | (code == CellRed ? bit : 0);
    held_.Pending[r] = (held_.Pending[r] & ~bit) | (code == CellPending ? bit : 0);
    changed_[r] |= bit;
}

std::vector<QRect> ChangedTiles::Bands() const {
    std::vector<QRect> bands;
    if (all_) {
        bands.emplace_back(0, 0, Board::BoardWidth * TileSize, Board::BoardHeight * TileSize);
        return bands;
    }
    for (std::int32_t row = 0; row < Board::BoardHeight; ++row) {
        const Board::RowBits bits = changed_[static_cast<std::size_t>(row)];
        if (bits != 0) {
            // Bits 3 and 7 give first 3 and last 7: a band from x = 30, 50 pixels wide, with the
            // unchanged tiles between them included. The 63 relies on rows of 64 bits, and the
            // test for zero keeps both counts within the row.
            const int first = std::countr_zero(bits);
            const int last = 63 - std::countl_zero(bits);
            bands.emplace_back(first * TileSize, row * TileSize, (last - first + 1) * TileSize,
                               TileSize);
        }
    }
    return bands;
}

QRect ChangedTiles::Area() const {
    // The smallest rectangle around every changed tile: one rectangle paints faster than
    // many small ones, and a step's changes mostly lie close together.
    QRect area;
    // Uniting with a null rectangle gives the other one, so the first band is taken as it is, and
    // no bands leave the result null.
    for (const QRect& band : Bands()) {
        area |= band;
    }
    return area;
}

QRect ChangedTiles::Take() {
    // Read before the marks are cleared. The held layer stays, since the next comparison needs it.
    const QRect area = Area();
    changed_ = {};
    all_ = false;
    return area;
}

} // namespace kelvoran
