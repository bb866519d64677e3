// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

namespace kelvoran {

// How a match ends: won when no red cell is left, lost when red fills the whole board.
enum class MatchOutcome { Won, Lost };

// What a match asks of the screen that shows it. The match decides everything; the view
// only draws the board picture, shows the counters, runs the timer and shows the box.
class MatchView {
public:
    virtual ~MatchView() = default;

    // A new match: every place of the visible board picture becomes a blank tile.
    virtual void ClearBoardPicture() = 0;
    // A step: the generation in `layer` is composed off-screen and then copied onto the
    // visible board picture in one piece.
    virtual void DrawGeneration(const Board& board, std::int32_t layer) = 0;
    // One place of the visible board picture gets the tile of `code`.
    virtual void DrawCell(std::int32_t column, std::int32_t row, CellCode code) = 0;
    // What was drawn and the counters as they now stand are shown on the screen.
    virtual void Refresh() = 0;
    // The match has started or stopped running (the timer).
    virtual void RunningChanged(bool running) = 0;
    // Tells the player how the match ended, and returns when the player has taken it in.
    virtual void AnnounceEnd(MatchOutcome outcome) = 0;
};

// A view that shows nothing: for matches played without a screen (the command-line tool,
// bulk matches, benchmarks).
class UnseenView final : public MatchView {
public:
    void ClearBoardPicture() override {}
    void DrawGeneration(const Board&, std::int32_t) override {}
    void DrawCell(std::int32_t, std::int32_t, CellCode) override {}
    void Refresh() override {}
    void RunningChanged(bool) override {}
    void AnnounceEnd(MatchOutcome) override {}
};

} // namespace kelvoran
