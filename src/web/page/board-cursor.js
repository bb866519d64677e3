// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's way onto the board, as on the desktop: the arrow keys move a cursor over the
// places, wrapping at the edges as the board does, and Space or Enter presses the place under
// it. The first key brings the cursor out where it is, so that the player sees it before it
// moves; a key held down presses once; the cursor goes when the board loses the focus or the
// mouse presses, and comes back where the mouse pressed. A touch moves it to the place touched.

import { Places } from "./board.js";

export const CursorStart = { column: Places / 2, row: Places / 2 };

const Moves = {
    ArrowLeft: [-1, 0],
    ArrowRight: [1, 0],
    ArrowUp: [0, -1],
    ArrowDown: [0, 1],
};

const wrap = (value) => (value + Places) % Places;

export class BoardCursor {
    // pressed(place) for Space or Enter; changed() whenever it moves, comes out or goes.
    constructor(pressed, changed) {
        this.pressed = pressed;
        this.changed = changed;
        this.at = { ...CursorStart };
        this.shown = false;
    }

    // Gives whether the key was the cursor's.
    key(event) {
        // With Ctrl, Alt, Shift or the system's key a key is somebody else's.
        if (event.ctrlKey || event.altKey || event.shiftKey || event.metaKey) {
            return false;
        }
        if (event.key in Moves) {
            const [across, down] = Moves[event.key];
            const to = { column: wrap(this.at.column + across), row: wrap(this.at.row + down) };
            this.moveTo(this.shown ? to : this.at, true);
            return true;
        }
        if (event.key === " " || event.key === "Enter") {
            // A key held down presses once: its repeats would place and take back by turns.
            if (this.shown && !event.repeat) {
                this.pressed({ ...this.at });
            } else {
                this.moveTo(this.at, true);
            }
            return true;
        }
        return false;
    }

    // The player has taken the mouse: the cursor goes, and comes back where they pressed.
    mousePressed(place) {
        this.moveTo(place, false);
    }

    // A finger on the board: the cursor is where it touched.
    touched(place) {
        this.moveTo(place, true);
    }

    focusLost() {
        this.moveTo(this.at, false);
    }

    moveTo(place, shown) {
        if (place.column === this.at.column && place.row === this.at.row && shown === this.shown) {
            return;
        }
        this.at = { column: place.column, row: place.row };
        this.shown = shown;
        this.changed();
    }
}
