// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen's two companions, as on the desktop: the population chart (Ctrl+G) and
// the help (F1), each a window of its own beside the game that can be moved by its title bar
// and closed by its close box.

import { makeTitleBar, rgb, screenFont } from "./controls.js";
import { tr } from "./texts.js";

const SpanNumbers = 9; // First, Count, MinBlue, MaxBlue, LastBlue, MinRed, MaxRed, LastRed, Reinforced

function companion(id, title, icon) {
    const window = document.createElement("section");
    window.className = "window companion";
    window.id = id;
    window.hidden = true;
    const { titleBar, close } = makeTitleBar(title, icon, true);
    close.addEventListener("click", () => {
        window.hidden = true;
    });
    const client = document.createElement("div");
    client.className = "client";
    window.append(titleBar, client);
    titleBar.addEventListener("pointerdown", (event) => {
        if (event.target === close) {
            return;
        }
        const box = window.getBoundingClientRect();
        const dx = event.clientX - box.left;
        const dy = event.clientY - box.top;
        const move = (moved) => {
            window.style.left = `${moved.clientX - dx + scrollX}px`;
            window.style.top = `${moved.clientY - dy + scrollY}px`;
        };
        const end = () => {
            titleBar.removeEventListener("pointermove", move);
            titleBar.removeEventListener("pointerup", end);
        };
        titleBar.setPointerCapture(event.pointerId);
        titleBar.addEventListener("pointermove", move);
        titleBar.addEventListener("pointerup", end);
    });
    document.body.append(window);
    return { window, client };
}

function beside(window, anchor, offset) {
    const box = anchor.getBoundingClientRect();
    window.style.left = `${box.right + 12 + scrollX}px`;
    window.style.top = `${box.top + offset + scrollY}px`;
}

export class Chart {
    constructor(look, icon, game) {
        this.look = look;
        this.game = game;
        this.shownVersion = -1;
        const { window, client } = companion("frmGraph", tr(look.title), icon);
        this.window = window;
        this.canvas = document.createElement("canvas");
        this.canvas.width = look.width;
        this.canvas.height = look.height;
        client.append(this.canvas);
    }

    toggle(anchor) {
        if (this.window.hidden) {
            beside(this.window, anchor, 0);
            this.window.hidden = false;
            this.shownVersion = -1;
            this.follow();
        } else {
            this.window.hidden = true;
        }
    }

    hide() {
        this.window.hidden = true;
    }

    remove() {
        this.window.remove();
    }

    // The match may have moved on: draw again when it did and the chart is shown.
    follow() {
        if (this.window.hidden) {
            return;
        }
        const history = this.game.history();
        if (history.version === this.shownVersion) {
            return;
        }
        this.shownVersion = history.version;
        this.draw(history);
    }

    draw(history) {
        const look = this.look;
        const context = this.canvas.getContext("2d");
        const width = this.canvas.width;
        const height = this.canvas.height;
        context.fillStyle = rgb(look.ground);
        context.fillRect(0, 0, width, height);
        context.font = screenFont(look.fontPixels, false);
        const plot = {
            left: look.margin,
            top: look.margin / 2,
            right: width - look.margin / 2 - 1,
            bottom: height - look.margin - 1,
        };
        plot.width = plot.right - plot.left;
        plot.height = plot.bottom - plot.top;

        // From the history's first generation to its last, or on to the time limit where that
        // is still to come, and up to the largest count.
        const spans = [];
        for (let i = 0; i < history.spans.length; i += SpanNumbers) {
            spans.push(history.spans.subarray(i, i + SpanNumbers));
        }
        const first = spans.length ? spans[0][0] : 0;
        const last = spans.length ? spans[spans.length - 1][0] + spans[spans.length - 1][1] - 1 : 1;
        let top = look.smallestCountTop;
        for (const span of spans) {
            top = Math.max(top, span[3], span[6]);
        }
        const right = Math.max(last, history.timeLimitOn ? history.timeLimit + 1 : last);
        const across = Math.max(right - first, 1);
        const x = (generation) => plot.left + ((generation - first) / across) * plot.width;
        const y = (count) => plot.bottom - (count / top) * plot.height;

        const line = (colour, lineWidth, points, dash = []) => {
            context.strokeStyle = colour;
            context.lineWidth = lineWidth;
            context.setLineDash(dash);
            context.beginPath();
            points.forEach(([px, py], index) => (index ? context.lineTo(px, py) : context.moveTo(px, py)));
            context.stroke();
            context.setLineDash([]);
        };

        const axis = rgb(look.axis);
        line(axis, 1, [[plot.left, plot.top], [plot.left, plot.bottom], [plot.right, plot.bottom]]);
        context.fillStyle = axis;
        context.textBaseline = "middle";
        context.textAlign = "right";
        context.fillText(String(top), look.margin - 4, plot.top);
        context.fillText("0", look.margin - 4, plot.bottom);
        context.textBaseline = "top";
        context.textAlign = "left";
        context.fillText(String(first), plot.left, plot.bottom + 4);
        context.textAlign = "right";
        context.fillText(String(right), plot.right, plot.bottom + 4);

        // The time limit: from the next generation on, red spreads where it is crowded.
        if (history.timeLimitOn && history.timeLimit >= first) {
            const at = x(history.timeLimit + 1);
            line(rgb(look.limitMark), 1, [[at, plot.top], [at, plot.bottom]], [4, 2]);
        }
        // The reinforcements, as ticks under the axis.
        for (const span of spans) {
            if (span[8]) {
                const at = x(span[0]);
                line(rgb(look.reinforcementMark), 1, [[at, plot.bottom + 1], [at, plot.bottom + 5]]);
            }
        }
        // Each colour: the line through each span's last count, the span's range behind it.
        const series = (colour, min, max, lastAt) => {
            const points = [];
            for (const span of spans) {
                const at = x(span[0] + span[1] - 1);
                if (span[min] !== span[max]) {
                    line(`rgba(${colour[0]}, ${colour[1]}, ${colour[2]}, 0.43)`, 1, [
                        [at, y(span[min])],
                        [at, y(span[max])],
                    ]);
                }
                points.push([at, y(span[lastAt])]);
            }
            line(rgb(colour), 2, points);
        };
        series(look.blue, 2, 3, 4);
        series(look.red, 5, 6, 7);
    }
}

export class Help {
    constructor(help, icon) {
        const { window, client } = companion("frmHelp", tr(help.title), icon);
        this.window = window;
        const text = document.createElement("div");
        text.id = "lblHelp";
        text.className = "help-text";
        text.textContent = tr(help.text);
        text.style.font = screenFont(13, false);
        client.append(text);
    }

    show(anchor) {
        if (this.window.hidden) {
            beside(this.window, anchor, 40);
        }
        this.window.hidden = false;
    }

    hide() {
        this.window.hidden = true;
    }

    remove() {
        this.window.remove();
    }
}
