// SPDX-License-Identifier: GPL-3.0-or-later
// The magnifier of touch screens: a place of the board is 10 x 10 pixels, too small for a
// finger, so a touch on the board brings the cursor there and opens this beside the game's
// window, the places around the cursor four times as large (a whole number of pixels each, so
// they stay as crisp as the board). A touch on a place in it presses that place, as a mouse
// press would; the board wraps round in it as it does everywhere.

import { Places, TileSize } from "./board.js";
import { pageText } from "./texts.js";

export const LoupeScale = 4;
const Side = TileSize * LoupeScale;

const wrap = (value) => ((value % Places) + Places) % Places;

export class Loupe {
    // pressed(place) at a touch on one of its places.
    constructor(container, board, pressed) {
        this.board = board;
        this.pressed = pressed;
        this.centre = null;
        this.places = 0;

        this.element = document.createElement("section");
        this.element.className = "loupe";
        this.element.id = "loupe";
        this.element.hidden = true;
        const heading = document.createElement("header");
        const title = document.createElement("span");
        title.textContent = pageText("loupe");
        title.id = "loupe-title";
        const close = document.createElement("button");
        close.type = "button";
        close.className = "loupe-close";
        close.textContent = "×";
        close.setAttribute("aria-label", pageText("close"));
        close.addEventListener("click", () => this.close());
        heading.append(title, close);
        this.canvas = document.createElement("canvas");
        this.canvas.setAttribute("aria-labelledby", "loupe-title");
        this.canvas.addEventListener("click", (event) => {
            const place = this.placeAt(event.clientX, event.clientY);
            if (place !== null) {
                this.pressed(place);
            }
        });
        this.element.append(heading, this.canvas);
        container.append(this.element);
    }

    // How many places across it shows, an odd number, so that the cursor's is in the middle.
    setPlaces(places) {
        this.places = places;
        this.canvas.width = places * Side;
        this.canvas.height = places * Side;
        this.refresh();
    }

    get open() {
        return !this.element.hidden;
    }

    show(centre) {
        this.centre = { ...centre };
        this.element.hidden = false;
        this.refresh();
    }

    close() {
        this.element.hidden = true;
        this.centre = null;
    }

    // The board as it stands now, with what lies over it.
    refresh() {
        if (this.centre === null) {
            return;
        }
        const context = this.canvas.getContext("2d", { alpha: false });
        context.imageSmoothingEnabled = false;
        const half = (this.places - 1) / 2;
        for (let down = 0; down < this.places; ++down) {
            for (let across = 0; across < this.places; ++across) {
                const column = wrap(this.centre.column + across - half);
                const row = wrap(this.centre.row + down - half);
                for (const source of [this.board.canvas, this.board.overlay]) {
                    context.drawImage(source, column * TileSize, row * TileSize, TileSize, TileSize,
                        across * Side, down * Side, Side, Side);
                }
            }
        }
    }

    // The place of the board under a point of the magnifier.
    placeAt(clientX, clientY) {
        if (this.centre === null) {
            return null;
        }
        const box = this.canvas.getBoundingClientRect();
        const across = Math.floor(((clientX - box.left) * this.places) / box.width);
        const down = Math.floor(((clientY - box.top) * this.places) / box.height);
        if (across < 0 || down < 0 || across >= this.places || down >= this.places) {
            return null;
        }
        const half = (this.places - 1) / 2;
        return { column: wrap(this.centre.column + across - half), row: wrap(this.centre.row + down - half) };
    }
}
