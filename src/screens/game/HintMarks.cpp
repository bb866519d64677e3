// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/HintMarks.h"

#include "screens/widgets/Layout.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace kelvoran {

namespace {

// The note of a hint without places: white on black in a white frame, in the middle of the
// board, above any tile.
constexpr int NotePixels = 14;
constexpr int NotePadding = 8;

} // namespace

HintMarks::HintMarks(QWidget& board) : QWidget(board.parentWidget()) {
    setObjectName(QStringLiteral("hintMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFont(ScreenFont(NotePixels, true));
    // Exactly over the drawing area, inside the picture's frame, so that a place's tile and
    // its mark have the same pixels.
    const QRect area = board.contentsRect();
    setGeometry(QRect(board.mapToParent(area.topLeft()), area.size()));
    timeout_.setSingleShot(true);
    timeout_.setInterval(HintMarkStyle.ShownFor);
    connect(&timeout_, &QTimer::timeout, this, &HintMarks::Clear);
    least_.setParent(this);
    least_.setObjectName(QStringLiteral("hintLeastShown"));
    least_.setSingleShot(true);
    least_.setInterval(HintMarkStyle.LeastShown);
    connect(&least_, &QTimer::timeout, this, [this] { lingering_ = false; });
    hide();
}

void HintMarks::Show(const std::vector<Place>& places) {
    places_ = places;
    note_.clear();
    if (places_.empty()) {
        Clear();
        return;
    }
    Begin();
}

void HintMarks::ShowNote(const QString& note) {
    places_.clear();
    note_ = note;
    Begin();
}

void HintMarks::Begin() {
    lingering_ = true;
    raise();
    show();
    update();
    timeout_.start();
    least_.start();
}

void HintMarks::Clear() {
    timeout_.stop();
    least_.stop();
    lingering_ = false;
    places_.clear();
    note_.clear();
    hide();
}

void HintMarks::Pressed(Place place) {
    // The player has seen the hint and follows it: from now on a step takes the rest away.
    lingering_ = false;
    least_.stop();
    places_.erase(std::remove(places_.begin(), places_.end(), place), places_.end());
    if (places_.empty()) {
        Clear();
        return;
    }
    update();
}

QRect HintMarks::NoteBox() const {
    const QFontMetrics metrics(font());
    const QSize text = metrics.size(Qt::TextSingleLine, note_);
    QRect box(QPoint(0, 0), text + QSize(2 * NotePadding, 2 * NotePadding));
    box.moveCenter(rect().center());
    return box;
}

void HintMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = HintMarkStyle.Inset;
    const int side = TilePixels - 2 * inset;
    for (const Place& place : places_) {
        painter.fillRect(
            QRect(place.Column * TilePixels + inset, place.Row * TilePixels + inset, side, side),
            HintMarkStyle.Colour);
    }
    if (!note_.isEmpty()) {
        const QRect box = NoteBox();
        painter.fillRect(box, Qt::black);
        painter.setPen(HintMarkStyle.Colour);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawText(box, Qt::AlignCenter, note_);
    }
}

} // namespace kelvoran
