// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace kelvoran {

// How the places of a hint are marked: a square frame around each place's tile, drawn over
// the board picture, never into its image.
struct HintMarkLook {
    QColor Colour;
    int Thickness; // pixels, inside the tile's 10 x 10 square
    int ShownFor;  // milliseconds, unless a step or a press takes the marks away sooner
};

inline constexpr int TilePixels = 10;
inline const HintMarkLook HintMarkStyle{QColor(255, 255, 0), 2, 3000};

// A see-through layer over the drawing area of the board picture that shows the marks of a
// hint for a moment. Mouse presses go through it to the board.
class HintMarks : public QWidget {
    Q_OBJECT

public:
    // Lies over `board`, a child of the same window.
    explicit HintMarks(QWidget& board);

    void Show(const std::vector<Place>& places);
    void Clear();
    const std::vector<Place>& Places() const { return places_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Place> places_;
    QTimer timeout_;
};

} // namespace kelvoran
