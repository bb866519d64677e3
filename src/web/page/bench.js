// SPDX-License-Identifier: GPL-3.0-or-later
// The page's counterparts of the desktop's benchmarks, run by bench/web-figures:
//
// - BM_StepWithDrawing: a match of the default settings without a time limit, run on from step
//   to step (a match won or lost is followed by a new one, as in the game), each step drawn
//   onto the board canvas and its counters written into labels, as the game screen does; the
//   time of a step, the median of several rounds.
// - BM_RolloutDecision: the computer player's decisions in matches it plays itself from fixed
//   seeds on the default settings and on the two harder ones the desktop's benchmark takes,
//   each decision that has three hand cells or more to spend timed alone; the mean, the 95th
//   percentile and the worst.

import KelvoranModule from "./kelvoran.js";
import { BoardCanvas } from "./board.js";

const StepsPerRound = 2000;
const Rounds = 7;

function settings(game, [limit, cells, gainPeriod, gain, redLevel, redPeriod, redGain]) {
    game.openSettingsScreen();
    game.commitSettings([String(limit), String(cells), String(gainPeriod), String(gain), redLevel, String(redPeriod), redGain]);
}

function stepWithDrawing(module) {
    const game = new module.WebGame("1");
    settings(game, [0, 30, 100, 5, 5, 200, 0]);
    game.openGameScreen();
    const board = new BoardCanvas(document.getElementById("screens"));
    const labels = ["Generation", "BlueCount", "RedCount", "HandCells", "CellGainClock", "RedGainClock"].map((name) => {
        const label = document.createElement("span");
        label.dataset.counter = name;
        document.getElementById("screens").append(label);
        return label;
    });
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
    return perStep[Math.floor(Rounds / 2)];
}

function decisions(module) {
    const player = new module.WebPlayer();
    const times = [];
    for (const chosen of [[1000, 30, 100, 5, 5, 200, 0], [1000, 30, 100, 5, 6, 200, 3], [1000, 30, 100, 5, 6, 200, 6]]) {
        for (let seed = 1; seed <= 2; ++seed) {
            const game = new module.WebGame(String(seed));
            settings(game, chosen);
            game.openGameScreen();
            game.toggleAuto();
            while (game.counters().Generation < 600 && game.takeAnnouncements().length === 0) {
                const position = game.takeDecisionRequest();
                if (position !== null) {
                    const timed = game.counters().HandCells >= 3;
                    const start = performance.now();
                    const presses = player.decide(position);
                    if (timed) {
                        times.push(performance.now() - start);
                    }
                    game.decisionArrived(presses);
                }
                game.step();
            }
            game.closeGameScreen();
        }
    }
    times.sort((a, b) => a - b);
    const mean = times.reduce((sum, time) => sum + time, 0) / times.length;
    return { count: times.length, mean, p95: times[Math.floor((times.length * 95) / 100)], worst: times[times.length - 1] };
}

async function run() {
    const module = await KelvoranModule();
    const which = new URLSearchParams(location.search).get("run") ?? "step";
    const result = document.getElementById("result");
    if (which === "decision") {
        const figures = decisions(module);
        result.textContent = JSON.stringify(figures);
        document.body.dataset.figures = JSON.stringify(figures);
    } else {
        const median = stepWithDrawing(module);
        result.textContent = `step with drawing: ${median.toFixed(1)} us (median of ${Rounds} rounds of ${StepsPerRound} steps)`;
        document.body.dataset.figures = JSON.stringify({ microseconds: median });
    }
}

run();
