#pragma once

#include "match/MatchView.h"
#include "screen/Tiles.h"

#include <QImage>

namespace kelvoran {

// The game screen's board picture without the screen: an image of 500 x 500 pixels on
// which every place shows the tile of its cell, drawn with the game's own tiles. It starts
// as a new match's picture, every place blank.
class BoardImage final : public MatchView {
public:
    BoardImage();

    const QImage& Image() const { return image_; }

    void ClearBoardPicture() override;
    void DrawGeneration(const Board& board, std::int32_t layer) override;
    void DrawCell(std::int32_t column, std::int32_t row, CellCode code) override;
    void Refresh() override {}
    void RunningChanged(bool) override {}
    void AnnounceEnd(const EndAnnouncement&) override {}

private:
    TileSources tiles_;
    QImage image_;
};

} // namespace kelvoran
