// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace kelvoran {

// How the places of a hint are marked: a white square dot in the middle of each place's tile,
// drawn over the board picture, never into its image. It is nothing like the keyboard's
// cursor, a yellow frame around its place, so that both can be told apart at a glance, the
// cursor standing on a mark included.
struct HintMarkLook {
    QColor Colour;
    int Inset;      // pixels between the tile's edge and the dot, on every side
    int ShownFor;   // milliseconds, while the match stands still
    int LeastShown; // milliseconds the marks stay at least, however fast the match runs
};

inline constexpr int TilePixels = 10;
inline const HintMarkLook HintMarkStyle{QColor(255, 255, 255), 2, 3000, 1500};

// A see-through layer over the drawing area of the board picture that shows a hint for a
// moment: the marks of its places, or, when it has none, a short note in the middle of the
// board that says why. Mouse presses go through it to the board.
class HintMarks : public QWidget {
    Q_OBJECT

public:
    // Lies over `board`, a child of the same window.
    explicit HintMarks(QWidget& board);

    void Show(const std::vector<Place>& places);
    // A hint of no places, and why.
    void ShowNote(const QString& note);
    void Clear();
    // One of the marked places has been pressed as the hint said: its mark goes and the rest
    // stay, until they have all been pressed.
    void Pressed(Place place);

    const std::vector<Place>& Places() const { return places_; }
    const QString& Note() const { return note_; }
    // Shown for less than the least time and not acted on yet: a step does not take the hint
    // away yet, while it can still be followed.
    bool Lingering() const { return lingering_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Begin();
    // The box of the note, in the layer's pixels.
    QRect NoteBox() const;

    std::vector<Place> places_;
    QString note_;
    bool lingering_ = false;
    QTimer timeout_;
    QTimer least_;
};

} // namespace kelvoran
