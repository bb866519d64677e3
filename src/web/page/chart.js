// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen's two companions, as on the desktop: the population chart (Ctrl+G) and
// the help (F1), each a window of its own beside the game that can be moved by its title bar
// and closed by its close box. Each opens inside the viewport, beside the game where there is
// room and over it where there is not, and is never larger than the viewport.

import { makeTitleBar, rgb, screenFont } from "./controls.js";
import { currentTranslation, pageText, tr } from "./texts.js";

const ViewMargin = 8;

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
        const move = (moved) => keepInView(window, moved.clientX - dx, moved.clientY - dy);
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

// A companion's place, moved as little as it takes to stand wholly in the viewport.
function keepInView(window, left, top) {
    const width = window.offsetWidth;
    const height = window.offsetHeight;
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const x = Math.max(Math.min(left, viewWidth - width - ViewMargin), ViewMargin);
    const y = Math.max(Math.min(top, viewHeight - height - ViewMargin), ViewMargin);
    window.style.left = `${Math.round(x)}px`;
    window.style.top = `${Math.round(y)}px`;
}

// Right of the game's window, `offset` below its top, as far as the viewport lets it.
function beside(window, anchor, offset) {
    const box = anchor.getBoundingClientRect();
    keepInView(window, box.right + 12, box.top + offset);
}

// The room a companion's drawing area has in the viewport, beside its frame and title bar.
function roomInView() {
    return {
        width: document.documentElement.clientWidth - 2 * ViewMargin - 2,
        height: document.documentElement.clientHeight - 2 * ViewMargin - 24,
    };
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
            const room = roomInView();
            this.canvas.width = Math.max(Math.min(this.look.width, room.width), 240);
            this.canvas.height = Math.max(Math.min(this.look.height, room.height), 160);
            this.window.hidden = false;
            beside(this.window, anchor, 0);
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
        const countTitle = tr(look.countTitle);
        const legend = this.legend(context, history, countTitle, width);
        const plot = {
            left: look.margin,
            top: Math.max(look.margin / 2, legend.box.top + legend.box.height + look.legendGap),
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
        // The axes' titles: the generations under the axis, the counts above the plot.
        context.textAlign = "center";
        context.fillText(tr(look.generationTitle), plot.left + plot.width / 2, plot.bottom + 4 + look.textHeight - 2);
        context.textAlign = "left";
        context.textBaseline = "middle";
        context.fillText(countTitle, plot.left + 4, plot.top / 2);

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
        this.drawLegend(context, legend, line);
    }

    // What the legend shows, as on the desktop: both colours, the time limit where it is in
    // force, the reinforcements; and where it stands, in the band above the plot, right of the
    // count axis's title, in as many rows as the width asks for, so that no curve runs under it.
    legend(context, history, countTitle, width) {
        const look = this.look;
        const entries = [
            { colour: rgb(look.blue), width: 2, dash: [], text: tr(look.blueEntry), tick: false },
            { colour: rgb(look.red), width: 2, dash: [], text: tr(look.redEntry), tick: false },
        ];
        if (history.timeLimitOn) {
            entries.push({ colour: rgb(look.limitMark), width: 1, dash: [4, 2], text: tr(look.limitEntry), tick: false });
        }
        entries.push({ colour: rgb(look.reinforcementMark), width: 1, dash: [], text: tr(look.reinforcementEntry), tick: true });
        const gap = look.legendGap;
        const left = look.margin + 4 + context.measureText(countTitle).width + gap;
        const right = width - look.margin / 2;
        const rows = [[]];
        let rowWidth = gap;
        for (const entry of entries) {
            entry.span = Math.ceil(look.legendSample + gap + context.measureText(entry.text).width + gap);
            if (rows[rows.length - 1].length > 0 && left + rowWidth + entry.span > right) {
                rows.push([]);
                rowWidth = gap;
            }
            rows[rows.length - 1].push(entry);
            rowWidth += entry.span;
        }
        const widest = Math.max(...rows.map((row) => row.reduce((sum, entry) => sum + entry.span, gap)));
        const box = { left: right - widest, top: 1, width: widest, height: gap / 2 + rows.length * look.textHeight + gap / 2 };
        let top = box.top + gap / 2;
        for (const row of rows) {
            let x = box.left + gap;
            for (const entry of row) {
                entry.left = x;
                entry.top = top;
                x += entry.span;
            }
            top += look.textHeight;
        }
        return { box, entries };
    }

    drawLegend(context, { box, entries }, line) {
        const look = this.look;
        context.strokeStyle = rgb(look.axis);
        context.lineWidth = 1;
        context.setLineDash([]);
        context.strokeRect(box.left + 0.5, box.top + 0.5, box.width - 1, box.height - 1);
        context.textAlign = "left";
        context.textBaseline = "middle";
        // The entries' words a little lighter than the axes, as the desktop writes them.
        const words = look.axis.map((part) => Math.min(Math.round(part * 1.5), 255));
        for (const entry of entries) {
            const middle = entry.top + look.textHeight / 2;
            if (entry.tick) {
                const at = entry.left + look.legendSample / 2 + 0.5;
                line(entry.colour, entry.width, [[at, middle - 3], [at, middle + 3]]);
            } else {
                line(entry.colour, entry.width, [[entry.left, middle], [entry.left + look.legendSample, middle]], entry.dash);
            }
            context.fillStyle = rgb(words);
            context.fillText(entry.text, entry.left + look.legendSample + look.legendGap, middle);
        }
    }
}

export class Help {
    constructor(help, icon) {
        const { window, client } = companion("frmHelp", tr(help.title), icon);
        this.window = window;
        this.client = client;
        const text = document.createElement("div");
        text.id = "lblHelp";
        text.className = "help-text";
        // The desktop's own help, written in the page's language piece by piece as the desktop
        // writes it, every text escaped on its way in; then what only the page adds to it.
        text.innerHTML = help.html[currentTranslation()] ?? help.html.ja;
        const touchHeading = document.createElement("h3");
        touchHeading.textContent = pageText("touchHeading");
        const touch = document.createElement("p");
        touch.textContent = pageText("touch");
        const replayHeading = document.createElement("h3");
        replayHeading.textContent = pageText("replayHeading");
        const replays = document.createElement("p");
        replays.textContent = pageText("replayHelp");
        text.append(touchHeading, touch, replayHeading, replays);
        text.style.font = screenFont(13, false);
        client.append(text);
    }

    show(anchor) {
        if (this.window.hidden) {
            const room = roomInView();
            this.client.style.maxWidth = `${room.width}px`;
            this.client.style.maxHeight = `${room.height}px`;
            this.window.hidden = false;
            beside(this.window, anchor, 40);
        }
    }

    hide() {
        this.window.hidden = true;
    }

    remove() {
        this.window.remove();
    }
}
