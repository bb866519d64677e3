// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/BoardCursor.h"

#include "pictures/Tiles.h"
#include "screens/widgets/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace kelvoran {

BoardCursor::BoardCursor(PictureBox& board) : QObject(&board), board_(board) {
    board_.installEventFilter(this);
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &board_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return Key(key->key(), key->modifiers(), key->isAutoRepeat());
    }
    case QEvent::FocusOut:
        MoveTo(at_, false);
        break;
    case QEvent::MouseButtonPress: {
        // The player has taken the mouse: the cursor goes, and comes back where they pressed.
        const QPointF position =
            static_cast<QMouseEvent*>(event)->position() - board_.contentsRect().topLeft();
        const auto place = [](double pixel, std::int32_t places) {
            return std::clamp(static_cast<std::int32_t>(pixel) / TileSize, 0, places - 1);
        };
        MoveTo({place(std::max(position.x(), 0.0), Board::BoardWidth),
                place(std::max(position.y(), 0.0), Board::BoardHeight)},
               false);
        break;
    }
    default:
        break;
    }
    return false;
}

bool BoardCursor::Key(int key, Qt::KeyboardModifiers modifiers, bool repeated) {
    // With Ctrl, Alt or Shift a key is somebody else's; the keypad's arrows are the cursor's.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    Place to = at_;
    switch (key) {
    case Qt::Key_Left:
        to.Column = Board::WrapColumn(to.Column - 1);
        break;
    case Qt::Key_Right:
        to.Column = Board::WrapColumn(to.Column + 1);
        break;
    case Qt::Key_Up:
        to.Row = Board::WrapRow(to.Row - 1);
        break;
    case Qt::Key_Down:
        to.Row = Board::WrapRow(to.Row + 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A key held down presses once: its repeats would place and take back by turns.
        if (shown_ && !repeated) {
            emit Pressed(at_);
        } else {
            MoveTo(at_, true);
        }
        return true;
    default:
        return false;
    }
    // The first key brings the cursor out where it is, so the player sees it before it moves.
    MoveTo(shown_ ? to : at_, true);
    return true;
}

void BoardCursor::MoveTo(Place place, bool shown) {
    if (place == at_ && shown == shown_) {
        return;
    }
    at_ = place;
    shown_ = shown;
    if (shown_) {
        board_.SetMarker(QRect(at_.Column * TileSize, at_.Row * TileSize, TileSize, TileSize));
    } else {
        board_.SetMarker(std::nullopt);
    }
    emit Changed();
}

} // namespace kelvoran
