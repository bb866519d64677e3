// SPDX-License-Identifier: GPL-3.0-or-later
// The page's counterpart of the desktop's BM_StepWithDrawing: a match of the default
// settings without a time limit, run on from step to step (a match won or lost is followed
// by a new one, as in the game), each step drawn onto the board canvas and its counters
// written into labels, as the game screen does. Prints the time of a step, the median of
// several rounds.

import KelvoranModule from "./kelvoran.js";
import { BoardCanvas } from "./board.js";

const StepsPerRound = 2000;
const Rounds = 7;

async function run() {
    const module = await KelvoranModule();
    const game = new module.WebGame(1);
    game.openSettingsScreen();
    game.commitSettings({
        txtSeigen: "0",
        txtShokibrue: "30",
        txtJikanbrue: "100",
        txtRyoubrue: "5",
        cboShokired: 5,
        txtJikanred: "200",
        cboRyoured: 0,
    });
    game.openGameScreen();
    const board = new BoardCanvas(document.getElementById("screens"));
    const labels = ["Generation", "BlueCount", "RedCount", "HandCells", "CellGainClock", "RedGainClock"].map(
        (name) => {
            const label = document.createElement("span");
            label.dataset.counter = name;
            document.getElementById("screens").append(label);
            return label;
        }
    );
    const step = () => {
        game.step();
        game.takeAnnouncements();
        const area = game.takeRefreshed();
        if (area) {
            board.paintFrom(module, game.canvasPixels(), area);
        }
        const counters = game.counters();
        for (const label of labels) {
            label.textContent = String(counters[label.dataset.counter]);
        }
    };
    for (let i = 0; i < 200; ++i) {
        step();
    }
    const perStep = [];
    for (let round = 0; round < Rounds; ++round) {
        const start = performance.now();
        for (let i = 0; i < StepsPerRound; ++i) {
            step();
        }
        perStep.push(((performance.now() - start) * 1000) / StepsPerRound);
    }
    perStep.sort((a, b) => a - b);
    const median = perStep[Math.floor(Rounds / 2)];
    const result = document.getElementById("result");
    result.textContent = `step with drawing: ${median.toFixed(1)} us (median of ${Rounds} rounds of ${StepsPerRound} steps)`;
    document.body.dataset.microseconds = String(median);
}

run();
