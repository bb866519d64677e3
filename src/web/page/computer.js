// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the computer player: the worker that thinks, started once the first
// generation is on view so that it is ready when the player first asks, and each position the
// game wants a decision for handed to it. The game itself says when a decision is wanted and
// drops one that comes back after the match has moved on.

export class ComputerWorker {
    constructor() {
        this.worker = null;
        this.asked = 0;
        this.waiting = new Map();
        this.ready = new Promise((resolve) => {
            this.isReady = resolve;
        });
    }

    start() {
        if (this.worker !== null) {
            return;
        }
        this.worker = new Worker(new URL("./computer-worker.js", import.meta.url), { type: "module" });
        this.worker.addEventListener("message", (event) => {
            if (event.data.ready) {
                this.isReady();
                return;
            }
            const { id, presses, par } = event.data;
            const answer = this.waiting.get(id);
            this.waiting.delete(id);
            answer?.(par !== undefined ? par : presses);
        });
        this.worker.addEventListener("error", (event) => {
            console.error("kelvoran: the computer player could not start:", event.message ?? event);
        });
    }

    // The places to press in a position, given as the match's bytes.
    decide(position) {
        return this.ask({ position }, [position.buffer]);
    }

    // The computer's par for the challenge of a code, played in the worker while the player
    // plays: {outcome, generation}.
    par(code) {
        return this.ask({ par: code }, []);
    }

    ask(message, transfer) {
        this.start();
        this.asked += 1;
        const id = this.asked;
        return new Promise((resolve) => {
            this.waiting.set(id, resolve);
            this.worker.postMessage({ id, ...message }, transfer);
        });
    }
}
