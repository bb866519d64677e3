// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player's thinking, away from the page's own thread so that the page never
// waits for it: a second instance of the game's module, whose WebPlayer decides for each
// position the page hands over (the match's bytes) and sends back the places to press.

import KelvoranModule from "./kelvoran.js";

const module = KelvoranModule();
const player = module.then((loaded) => new loaded.WebPlayer());
// The page is told once the module is in, so that it knows it has every file it needs.
player.then(() => self.postMessage({ ready: true }));

self.addEventListener("message", async (event) => {
    const { id, position, par } = event.data;
    if (par !== undefined) {
        await player;
        self.postMessage({ id, par: (await module).WebPlayer.par(par) });
        return;
    }
    self.postMessage({ id, presses: (await player).decide(position) });
});
