// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game/GameScreen.h"

#include "screens/game/BoardCursor.h"
#include "screens/game/GameScreenLayout.h"
#include "screens/game/GameScreenSpeech.h"
#include "screens/game/GameScreenTexts.h"
#include "screens/widgets/Accessibility.h"
#include "screens/widgets/PictureBox.h"

#include <QLabel>
#include <QStringList>

// What the game screen tells assistive technology of the match beyond its controls' names:
// the board's counts and the place under the cursor, the state read on demand, and whether
// the match runs.

namespace kelvoran {

using enum GameControl;

void GameScreen::TellRunning() {
    SetAccessibleDescription(controls_.Get<cmdStart>(),
                             tr(match_.Running() ? RunningText : PausedText));
}

void GameScreen::DescribeBoard() {
    const MatchCounters& counters = ShownState().Counters;
    QString name = tr(BoardCounts).arg(counters.BlueCount).arg(counters.RedCount);
    if (cursor_->Shown()) {
        const Place at = cursor_->At();
        const Board& board = ShownState().Board;
        const CellCode code = board.Cell(board.CurLayer(), at.Column, at.Row);
        // Columns and rows are counted from 1 for the player.
        name += tr(CursorPlace)
                    .arg(at.Column + 1)
                    .arg(at.Row + 1)
                    .arg(tr(CellCodeNames.at(static_cast<std::size_t>(code))));
    }
    SetAccessibleName(BoardPicture(), name);
}

QString GameScreen::PlaceDescription(Place place) const {
    const Board& board = ShownState().Board;
    const CellCode code = board.Cell(board.CurLayer(), place.Column, place.Row);
    // Columns and rows are counted from 1 for the player.
    return tr(PlaceText)
        .arg(place.Column + 1)
        .arg(place.Row + 1)
        .arg(tr(CellCodeNames.at(static_cast<std::size_t>(code))));
}

void GameScreen::TellPlace(const QString& pressed) {
    if (!cursor_->Shown()) {
        place_->Hide();
        return;
    }
    const Place at = cursor_->At();
    QString name = PlaceDescription(at);
    if (!pressed.isEmpty()) {
        name = pressed + tr(SpokenSeparator) + name;
    }
    place_->Show(name, QRect(at.Column * TileSize, at.Row * TileSize, TileSize, TileSize));
}

QString GameScreen::StateText() const {
    QStringList parts;
    for (std::size_t i = 0; i < CounterBindings.size(); ++i) {
        const QWidget& label = controls_[CounterBindings[i].Label];
        if (CounterBindings[i].Spoken != nullptr && label.isVisibleTo(this)) {
            parts << label.accessibleName();
        }
    }
    parts << tr(match_.Running() ? RunningText : PausedText);
    return parts.join(tr(SpokenSeparator));
}

} // namespace kelvoran
