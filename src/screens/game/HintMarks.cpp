// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/HintMarks.h"

#include <QFrame>
#include <QPainter>

namespace kelvoran {

HintMarks::HintMarks(QWidget& board) : QWidget(board.parentWidget()) {
    setObjectName(QStringLiteral("hintMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Exactly over the drawing area, inside the picture's frame, so that a place's tile and
    // its mark have the same pixels.
    const QRect area = board.contentsRect();
    setGeometry(QRect(board.mapToParent(area.topLeft()), area.size()));
    timeout_.setSingleShot(true);
    timeout_.setInterval(HintMarkStyle.ShownFor);
    connect(&timeout_, &QTimer::timeout, this, &HintMarks::Clear);
    hide();
}

void HintMarks::Show(const std::vector<Place>& places) {
    places_ = places;
    if (places_.empty()) {
        Clear();
        return;
    }
    raise();
    show();
    update();
    timeout_.start();
}

void HintMarks::Clear() {
    timeout_.stop();
    places_.clear();
    hide();
}

void HintMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int thickness = HintMarkStyle.Thickness;
    for (const Place& place : places_) {
        const QRect tile(place.Column * TilePixels, place.Row * TilePixels, TilePixels, TilePixels);
        const QRect hole = tile.adjusted(thickness, thickness, -thickness, -thickness);
        // The frame is the tile less the hole: four bars, no blending at their corners.
        painter.fillRect(QRect(tile.left(), tile.top(), TilePixels, thickness),
                         HintMarkStyle.Colour);
        painter.fillRect(QRect(tile.left(), hole.bottom() + 1, TilePixels, thickness),
                         HintMarkStyle.Colour);
        painter.fillRect(QRect(tile.left(), hole.top(), thickness, hole.height()),
                         HintMarkStyle.Colour);
        painter.fillRect(QRect(hole.right() + 1, hole.top(), thickness, hole.height()),
                         HintMarkStyle.Colour);
    }
}

} // namespace kelvoran
