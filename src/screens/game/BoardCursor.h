// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board/Board.h"

#include <QObject>

namespace kelvoran {

class PictureBox;

// The keyboard's way onto the board: the arrow keys move a cursor over the places, wrapping at
// the edges as the board does, and Space or Enter presses the place under it. The cursor is
// drawn over the board picture, never into its image, and only while the board has the focus
// and a key has brought the cursor out; a mouse player never sees it.
class BoardCursor : public QObject {
    Q_OBJECT

public:
    // Where the cursor starts: the middle of the board.
    static constexpr Place Start{Board::BoardWidth / 2, Board::BoardHeight / 2};

    explicit BoardCursor(PictureBox& board);

    Place At() const { return at_; }
    bool Shown() const { return shown_; }

signals:
    // Space or Enter on the place under the cursor.
    void Pressed(Place place);
    // The cursor has moved, come out or gone.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives whether the key was the cursor's.
    bool Key(int key, Qt::KeyboardModifiers modifiers, bool repeated);
    void MoveTo(Place place, bool shown);

    PictureBox& board_;
    Place at_ = Start;
    bool shown_ = false;
};

} // namespace kelvoran
