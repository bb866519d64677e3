// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture on a canvas: the module's pixels, exactly, 500 x 500 of them. The canvas
// is scaled by the browser as pixel art, each pixel a solid block, so that the tiles stay
// crisp at any device-pixel ratio. Over it lies a second canvas of the same size for what is
// drawn over the board and never into its picture: the keyboard's cursor and the hint's marks.

export const BoardSide = 500;
export const TileSize = 10;
export const Places = BoardSide / TileSize;

// The cursor as the desktop's board draws it: two pixels wide, the outermost of the place's
// tile and the one beyond it on each side.
const CursorColour = "rgb(255, 255, 0)";

export class BoardCanvas {
    constructor(container) {
        this.frame = document.createElement("div");
        this.frame.className = "board-frame";
        this.canvas = document.createElement("canvas");
        this.canvas.width = BoardSide;
        this.canvas.height = BoardSide;
        this.canvas.className = "board";
        this.context = this.canvas.getContext("2d", { alpha: false });
        this.overlay = document.createElement("canvas");
        this.overlay.width = BoardSide;
        this.overlay.height = BoardSide;
        this.overlay.className = "board-overlay";
        this.overlay.setAttribute("aria-hidden", "true");
        this.frame.append(this.canvas, this.overlay);
        container.append(this.frame);
        this.cursor = null;
        this.marks = [];
        this.markLook = null;
    }

    // The pixels of a rectangle, or the whole board, from the module's memory.
    paintFrom(module, pointer, area) {
        // A fresh view each time: the memory may have grown since.
        const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, pointer, BoardSide * BoardSide * 4);
        const image = new ImageData(pixels, BoardSide, BoardSide);
        if (area) {
            this.context.putImageData(image, 0, 0, area.x, area.y, area.width, area.height);
        } else {
            this.context.putImageData(image, 0, 0);
        }
    }

    // A whole picture held apart: the board a box was announced over.
    paintCopy(bytes) {
        const pixels = new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        this.context.putImageData(new ImageData(pixels, BoardSide, BoardSide), 0, 0);
    }

    // Where a pointer is over the board, in the board picture's pixels, however large the
    // page shows it.
    pixelAt(clientX, clientY) {
        const box = this.canvas.getBoundingClientRect();
        return {
            x: ((clientX - box.left) * BoardSide) / box.width,
            y: ((clientY - box.top) * BoardSide) / box.height,
        };
    }

    // The place under a pointer, kept on the board.
    placeAt(clientX, clientY) {
        const { x, y } = this.pixelAt(clientX, clientY);
        const place = (pixel) => Math.min(Math.max(Math.floor(pixel / TileSize), 0), Places - 1);
        return { column: place(x), row: place(y) };
    }

    // The cursor's place, or null when it is not shown.
    showCursor(place) {
        this.cursor = place;
        this.drawOverlay();
    }

    // The places the hint marks, drawn as the desktop draws them.
    showMarks(places, look) {
        this.marks = places;
        this.markLook = look;
        this.drawOverlay();
    }

    drawOverlay() {
        const context = this.overlay.getContext("2d");
        context.clearRect(0, 0, BoardSide, BoardSide);
        if (this.cursor !== null) {
            const left = this.cursor.column * TileSize - 1;
            const top = this.cursor.row * TileSize - 1;
            const side = TileSize + 2;
            context.fillStyle = CursorColour;
            context.fillRect(left, top, side, 2);
            context.fillRect(left, top + side - 2, side, 2);
            context.fillRect(left, top + 2, 2, side - 4);
            context.fillRect(left + side - 2, top + 2, 2, side - 4);
        }
        if (this.marks.length > 0) {
            const { colour, inset } = this.markLook;
            context.fillStyle = `rgb(${colour[0]}, ${colour[1]}, ${colour[2]})`;
            for (const [column, row] of this.marks) {
                // A square dot in the middle of the tile, nothing like the cursor's frame.
                const side = TileSize - 2 * inset;
                context.fillRect(column * TileSize + inset, row * TileSize + inset, side, side);
            }
        }
    }
}
