// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/match/MatchView.h"
#include "pictures/Pixels.h"
#include "pictures/Tiles.h"

namespace kelvoran {

// The game screen's board picture without the screen: a picture of 500 x 500 pixels on
// which every place shows the tile of its cell, drawn with the game's own tiles. It starts
// as a new match's picture, every place blank.
class BoardPicture final : public MatchView {
public:
    BoardPicture();

    const PixelImage& Pixels() const { return image_; }

    void ClearBoardPicture() override;
    void DrawGeneration(const Board& board, std::int32_t layer) override;
    void DrawCell(std::int32_t column, std::int32_t row, CellCode code) override;
    void Refresh() override {}
    void RunningChanged(bool) override {}
    void AnnounceEnd(MatchOutcome) override {}

private:
    TileSources tiles_;
    PixelImage image_;
};

} // namespace kelvoran
