// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game's windows: where the window fits, it stands as on the desktop, at
// its own size, with the page's buttons below it (which may need scrolling down to). In a smaller viewport, a phone's, the window
// is scaled down to fit the width (and, held sideways, the height, with the page's buttons
// and the magnifier beside it), every tile a whole number of the screen's pixels, so that no
// control is ever out of reach and nothing needs scrolling sideways.

import { LoupeScale } from "./loupe.js";
import { TileSize } from "./board.js";

const WidePadding = 24; // around the window where it fits, as the page always had it
const NarrowPadding = 8;
const SideWidth = 300; // what the page's buttons and the magnifier take beside the window
const LargestLoupe = 9; // places across
const SmallestLoupe = 5;
const LoupeTitle = 40; // its title bar with the close box

export class PageLayout {
    constructor(root) {
        this.root = root;
        this.stage = document.createElement("div");
        this.stage.className = "stage";
        this.side = document.createElement("div");
        this.side.className = "side";
        root.append(this.stage, this.side);
        this.loupe = null;
        this.scale = 1;
        const fit = () => this.fit();
        addEventListener("resize", fit);
        // A phone turned round, or the page zoomed, changes the viewport or its pixels.
        matchMedia("(orientation: portrait)").addEventListener?.("change", fit);
    }

    useLoupe(loupe) {
        this.loupe = loupe;
        this.fit();
    }

    // The window in view, scaled to fit the viewport where it does not fit as it is.
    fit() {
        const shown = [...this.stage.children].find((child) => child.matches(".window") && !child.hidden);
        if (!shown) {
            return;
        }
        const width = shown.offsetWidth;
        const height = shown.offsetHeight;
        const viewWidth = document.documentElement.clientWidth;
        const viewHeight = innerHeight;
        const wide = viewWidth >= width + 2 * WidePadding && viewHeight >= height + 2 * WidePadding;
        const sideways = !wide && viewWidth > viewHeight && viewWidth - SideWidth > viewHeight;
        document.body.classList.toggle("narrow", !wide);
        document.body.classList.toggle("sideways", sideways);
        let scale = 1;
        if (!wide) {
            const across = viewWidth - 2 * NarrowPadding - (sideways ? SideWidth + NarrowPadding : 0);
            scale = across / width;
            if (sideways) {
                scale = Math.min(scale, (viewHeight - 2 * NarrowPadding) / height);
            }
            // Every tile a whole number of device pixels, so that none is drawn wider than another.
            const perTile = TileSize * devicePixelRatio;
            scale = Math.max(Math.floor(scale * perTile) / perTile, 1 / perTile);
        }
        this.scale = scale;
        this.stage.style.width = `${width * scale}px`;
        this.stage.style.height = `${height * scale}px`;
        shown.style.transform = scale === 1 ? "" : `scale(${scale})`;
        if (this.loupe !== null) {
            // As many places as the room beside or under the window takes, the page's buttons
            // and the magnifier's title bar apart.
            const bar = this.side.querySelector(".command-bar");
            const below = sideways ? 0 : height * scale;
            const room = Math.min(
                sideways ? SideWidth : Math.min(viewWidth - 2 * NarrowPadding, 500),
                viewHeight - 2 * NarrowPadding - below - (bar ? bar.offsetHeight : 0) - 3 * NarrowPadding - LoupeTitle
            );
            const side = TileSize * LoupeScale;
            let places = LargestLoupe;
            while (places > SmallestLoupe && places * side > room) {
                places -= 2;
            }
            if (places !== this.loupe.places) {
                this.loupe.setPlaces(places);
            }
        }
    }
}
