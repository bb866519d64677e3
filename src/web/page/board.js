// SPDX-License-Identifier: GPL-3.0-or-later
// The board picture on a canvas: the module's pixels, exactly, 500 x 500 of them. The canvas
// is scaled by the browser as pixel art, each pixel a solid block, so that the tiles stay
// crisp at any device-pixel ratio.

export const BoardSide = 500;

export class BoardCanvas {
    constructor(container) {
        this.canvas = document.createElement("canvas");
        this.canvas.width = BoardSide;
        this.canvas.height = BoardSide;
        this.canvas.className = "board";
        this.context = this.canvas.getContext("2d", { alpha: false });
        container.append(this.canvas);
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
}
