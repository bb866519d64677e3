// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen (Form1) in the page: its window built from the desktop's layout table, the
// board canvas, the counters, the speed bar and its timer, and the commands. Every rule is the
// module's: the page passes the player's commands on and shows what comes back.

import { BoardCanvas } from "./board.js";
import { Chart, Help } from "./chart.js";
import { buildScreen } from "./controls.js";
import { boxOpen, showMessage } from "./dialogs.js";
import { format, tr } from "./texts.js";

// Whatever a saved game is downloaded as; the browser may ask where.
const SaveName = "kelvoran.dat";

export class GameScreen {
    constructor(app) {
        this.app = app;
        this.data = app.data;
        this.game = app.game;
        this.module = app.module;
        const built = buildScreen(this.data.game, this.data.icon);
        this.window = built.window;
        this.client = built.client;
        this.controls = built.controls;
        built.close.addEventListener("click", () => app.closingSteps());

        const picOmote = this.controls.get("picOmote");
        this.board = new BoardCanvas(picOmote);
        // Every button of the mouse places, with or without a modifier key.
        this.board.canvas.addEventListener("pointerdown", (event) => {
            event.preventDefault();
            this.command(() => this.game.pressOnBoard(event.offsetX, event.offsetY));
        });
        this.board.canvas.addEventListener("contextmenu", (event) => event.preventDefault());

        this.timer = null;
        this.interval = this.data.speed.first;
        const speed = this.data.speed;
        this.speedBar = this.controls.get("hsbHayasa").scrollBar;
        this.speedBar.setRange(speed.fastest, speed.slowest, speed.step, speed.page, speed.first);
        this.speedBar.onChange = (value) => {
            this.interval = value;
            this.followTimer(true);
        };

        const on = (name, action) => this.controls.get(name).addEventListener("click", action);
        on("cmdRetry", () => this.command(() => this.game.retry()));
        on("cmdBack", () => app.backToMenu());
        on("cmdEnd", () => app.quit());
        on("cmdStart", () => this.command(() => this.game.startPause()));
        on("cmdOkuri", () => this.command(() => this.game.step()));
        on("cmdSave", () => this.save());
        on("cmdLoad", () => this.chooseFileToLoad());

        this.fileInput = document.createElement("input");
        this.fileInput.type = "file";
        this.fileInput.accept = this.data.files.filterPattern.replace("*", "");
        this.fileInput.hidden = true;
        this.fileInput.id = "dlgData";
        this.fileInput.addEventListener("change", () => this.loadChosenFile());
        this.client.append(this.fileInput);

        this.useTexts();
        this.chart = new Chart(this.data.chart, this.data.icon, this.game);
        this.help = new Help(this.data.help, this.data.icon);
        this.busy = false;
    }

    // Opening the screen starts a match.
    open(container) {
        container.append(this.window);
        this.speedBar.show();
        this.game.openGameScreen();
        this.board.paintFrom(this.module, this.game.canvasPixels(), null);
        this.game.takeRefreshed();
        this.settle();
    }

    close() {
        this.stopTimer();
        this.game.closeGameScreen();
        this.chart.remove();
        this.help.remove();
        this.window.remove();
    }

    // The screen's own keys: Ctrl+G for the chart, F1 for the help.
    key(event) {
        if (event.ctrlKey && !event.altKey && event.key.toLowerCase() === "g") {
            this.chart.toggle(this.window);
            return true;
        }
        if (event.key === "F1") {
            this.help.show(this.window);
            return true;
        }
        return false;
    }

    command(action) {
        if (this.busy || boxOpen()) {
            return;
        }
        action();
        this.settle();
    }

    // After every command and tick: the boxes that ended matches, one by one over what they
    // were announced with, then what the match shows now, and the timer as the match runs.
    async settle() {
        const announcements = this.game.takeAnnouncements();
        if (announcements.length > 0) {
            this.busy = true;
            this.stopTimer();
            for (const { outcome, counters, pixels } of announcements) {
                this.board.paintCopy(pixels);
                this.showCounters(counters);
                const box = this.data.endBoxes[outcome];
                await showMessage(tr(box.text), tr(box.title), this.data.icon);
            }
            this.busy = false;
            if (!this.game.gameScreenOpen()) {
                return;
            }
            this.game.takeRefreshed();
            this.board.paintFrom(this.module, this.game.canvasPixels(), null);
        } else {
            const area = this.game.takeRefreshed();
            if (area) {
                this.board.paintFrom(this.module, this.game.canvasPixels(), area);
            }
        }
        this.showCounters(this.game.counters());
        this.chart.follow();
        this.followTimer(false);
        this.app.shown();
    }

    // The timer runs exactly while the match does; a new interval takes effect at once.
    followTimer(intervalChanged) {
        const running = this.game.running();
        if (running && (this.timer === null || intervalChanged)) {
            this.stopTimer();
            this.timer = setInterval(() => this.command(() => this.game.timerTick()), this.interval);
        } else if (!running) {
            this.stopTimer();
        }
    }

    stopTimer() {
        if (this.timer !== null) {
            clearInterval(this.timer);
            this.timer = null;
        }
    }

    // The game makes every caption; the page gives it the words, in the page's language.
    useTexts() {
        const captions = {};
        for (const [name, text] of Object.entries(this.data.counterTexts)) {
            captions[name] = tr(text);
        }
        const files = this.data.files;
        const controls = this.data.settings.controls;
        const caption = (name) => tr(controls.find((control) => control.name === name).caption);
        this.game.useTexts(captions, {
            title: tr(files.titleName),
            row: tr(files.rowName),
            settingLabels: this.data.settingsFields.map((field) => caption(field.label)),
            counters: files.counterNames.map(tr),
        });
    }

    showCounters(counters) {
        for (const binding of this.data.counterBindings) {
            const label = this.controls.get(binding.name);
            const caption = counters.captions[binding.caption];
            if (caption !== null && label.textContent !== caption) {
                label.textContent = caption;
            }
            label.hidden = binding.group !== null && !counters.inForce[binding.group];
        }
    }

    save() {
        if (this.busy || boxOpen()) {
            return;
        }
        const saved = this.game.save(SaveName);
        this.settle();
        if (!(saved instanceof Uint8Array)) {
            const files = this.data.files;
            const why = format(tr(files.unreadableCounter), saved.itemName, saved.value);
            this.problem(format(tr(files.saveFailed), SaveName, why));
            return;
        }
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([saved], { type: "application/octet-stream" }));
        link.download = SaveName;
        link.hidden = true;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }

    chooseFileToLoad() {
        if (this.busy || boxOpen()) {
            return;
        }
        // Choosing a file pauses the match, whether a file is chosen or not.
        this.game.pause();
        this.settle();
        this.fileInput.value = "";
        this.fileInput.click();
    }

    async loadChosenFile() {
        const file = this.fileInput.files[0];
        if (!file || !this.game.gameScreenOpen()) {
            return;
        }
        const files = this.data.files;
        const failed = (why) => this.problem(format(tr(files.loadFailed), file.name, why));
        if (file.size > files.largestFileRead) {
            failed(format(tr(files.stepTexts.Read), files.tooLargeReason));
            return;
        }
        let bytes;
        try {
            bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
            failed(format(tr(files.stepTexts.Read), error.message || error.name));
            return;
        }
        if (!this.game.gameScreenOpen()) {
            return;
        }
        const failure = this.game.load(file.name, bytes);
        this.settle();
        if (failure === null || failure.problem === "WrongTitle") {
            // A file with another title is none of the game's saves: passed over in silence.
            return;
        }
        const why =
            failure.problem === "EndsEarly"
                ? format(tr(files.endsEarly), failure.itemName, failure.item)
                : format(tr(files.invalidNumber), failure.itemName, failure.item, failure.text);
        failed(why);
    }

    problem(text) {
        this.busy = true;
        showMessage(text, tr(this.data.files.messageTitle), this.data.icon).then(() => {
            this.busy = false;
        });
    }
}
