// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen (Form1) in the page: its window built from the desktop's layout table, the
// board canvas with the keyboard's cursor and the hint's marks over it, the counters, the
// speed bar and its timer, the commands, and the computer player. Every rule is the module's:
// the page passes the player's commands on and shows what comes back.

import { BoardCanvas } from "./board.js";
import { BoardCursor } from "./board-cursor.js";
import { Chart, Help } from "./chart.js";
import { buildScreen } from "./controls.js";
import { askText, boxOpen, showMessage } from "./dialogs.js";
import { Loupe } from "./loupe.js";
import { codeRefusedText, whyNoReplay } from "./replays.js";
import { format, pageText, tr } from "./texts.js";

// Whatever a saved game is downloaded as; the browser may ask where.
const SaveName = "kelvoran.dat";
// And a match's record.
const RecordName = "kelvoran.kvr";
// What a replay's link puts before its record, in the link's fragment.
const ReplayFragment = "#replay=";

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

        this.setUpBoard();
        this.setUpSpeed();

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
        this.fileInput.accept = [this.data.files.filterPattern, "*.kvr"]
            .map((pattern) => pattern.replace("*", "")).join(",");
        this.fileInput.hidden = true;
        this.fileInput.id = "dlgData";
        this.fileInput.addEventListener("change", () => this.loadChosenFile());
        this.client.append(this.fileInput);
        this.titleCaption = this.window.querySelector(".title-bar .title");

        this.useTexts();
        this.chart = new Chart(this.data.chart, this.data.icon, this.game);
        this.help = new Help(this.data.help, this.data.icon);
        this.busy = false;
        this.closed = false;
        this.marksShown = 0;
        this.marksTimer = null;
        this.commandBar = this.makeCommandBar();
        this.loupe = new Loupe(app.layout.side, this.board, (place) => this.pressPlace(place));
    }

    // The board: the mouse presses where it is; a key moves the cursor or presses under it; a
    // finger moves the cursor and opens the magnifier, where a second touch presses.
    setUpBoard() {
        const picOmote = this.controls.get("picOmote");
        this.boardControl = picOmote;
        this.board = new BoardCanvas(picOmote);
        this.cursor = new BoardCursor(
            (place) => this.pressPlace(place),
            () => this.cursorMoved()
        );
        this.board.canvas.addEventListener("pointerdown", (event) => {
            event.preventDefault();
            picOmote.focus({ preventScroll: true });
            const place = this.board.placeAt(event.clientX, event.clientY);
            if (event.pointerType === "mouse") {
                // Every button of the mouse places, with or without a modifier key.
                this.cursor.mousePressed(place);
                const { x, y } = this.board.pixelAt(event.clientX, event.clientY);
                this.command(() => this.game.pressOnBoard(x, y));
            } else {
                this.cursor.touched(place);
                this.loupe.show(place);
            }
        });
        this.board.canvas.addEventListener("contextmenu", (event) => event.preventDefault());
        picOmote.addEventListener("keydown", (event) => {
            if (!boxOpen() && this.cursor.key(event)) {
                event.preventDefault();
                event.stopPropagation();
            }
        });
        picOmote.addEventListener("blur", () => this.cursor.focusLost());

        // What a screen reader is told: the board by its counts and what lies under the
        // cursor, and, as the cursor moves, the same said once more.
        const a11y = this.data.accessibility;
        picOmote.setAttribute("role", "application");
        const description = document.createElement("p");
        description.id = "boardDescription";
        description.className = "unseen";
        description.textContent = tr(a11y.boardDescription);
        this.spoken = document.createElement("p");
        this.spoken.id = "boardSpoken";
        this.spoken.className = "unseen";
        this.spoken.setAttribute("aria-live", "polite");
        this.client.append(description, this.spoken);
        picOmote.setAttribute("aria-describedby", description.id);
        for (const name of ["picUra", "picBrue", "picRed", "picGreen"]) {
            this.controls.get(name)?.setAttribute("aria-hidden", "true");
        }
    }

    setUpSpeed() {
        this.timer = null;
        const speed = this.data.speed;
        this.interval = speed.first;
        const control = this.controls.get("hsbHayasa");
        this.speedBar = control.scrollBar;
        this.speedBar.setRange(speed.fastest, speed.slowest, speed.step, speed.page, speed.first);
        this.speedBar.describe(tr(this.data.accessibility.speedName),
            tr(this.data.accessibility.speedDescription), (value) => format(pageText("milliseconds"), value));
        this.speedBar.onChange = (value) => {
            this.interval = value;
            this.followTimer(true);
        };
    }

    // The page's own buttons, outside the game's window, for the commands that have only
    // keys on the desktop: a player on a touch screen has no Ctrl and no F1.
    makeCommandBar() {
        const bar = document.createElement("nav");
        bar.className = "command-bar";
        bar.setAttribute("aria-label", pageText("commands"));
        const button = (id, text, keys, action) => {
            const element = document.createElement("button");
            element.type = "button";
            element.id = id;
            element.textContent = text;
            element.title = keys;
            element.setAttribute("aria-keyshortcuts", keys);
            element.addEventListener("click", action);
            bar.append(element);
            return element;
        };
        button("pageHint", pageText("hint"), "Control+H", () => this.command(() => this.game.hint()));
        this.autoButton = button("pageAuto", pageText("auto"), "Control+D", () => this.toggleAuto());
        this.autoButton.setAttribute("aria-pressed", "false");
        button("pageChart", pageText("chart"), "Control+G", () => this.chart.toggle(this.window));
        button("pageHelp", pageText("help"), "F1", () => this.help.show(this.window));
        button("pageLink", pageText("link"), "", () => this.showLink());
        bar.lastChild.removeAttribute("aria-keyshortcuts");
        bar.lastChild.removeAttribute("title");
        return bar;
    }

    // Opening the screen starts a match.
    open(container) {
        container.append(this.window);
        this.app.layout.side.prepend(this.commandBar);
        this.app.layout.useLoupe(this.loupe);
        this.app.layout.fit();
        this.speedBar.show();
        this.game.openGameScreen();
        this.board.paintFrom(this.module, this.game.canvasPixels(), null);
        this.game.takeRefreshed();
        this.boardControl.focus({ preventScroll: true });
        this.settle();
    }

    close() {
        this.closed = true;
        this.stopTimer();
        clearTimeout(this.marksTimer);
        this.game.closeGameScreen();
        this.chart.remove();
        this.help.remove();
        this.window.remove();
        this.commandBar.remove();
        this.loupe.element.remove();
    }

    // The screen's own keys: Ctrl+G for the chart, Ctrl+H for the hint, Ctrl+D for the computer
    // playing blue, Ctrl+J for a challenge, Ctrl+R to save the match's record, Ctrl+P to play
    // on from a replay, F1 for the help. The browser's own meanings of these keys give way.
    key(event) {
        const ctrl = event.ctrlKey && !event.altKey && !event.metaKey;
        const letter = event.key.toLowerCase();
        if (ctrl && letter === "j") {
            this.askChallenge();
            return true;
        }
        if (ctrl && letter === "r") {
            this.saveRecord();
            return true;
        }
        if (ctrl && letter === "p") {
            this.command(() => this.game.playOnFromHere());
            return true;
        }
        if (ctrl && letter === "g") {
            this.chart.toggle(this.window);
            return true;
        }
        if (ctrl && letter === "h") {
            this.command(() => this.game.hint());
            return true;
        }
        if (ctrl && letter === "d") {
            this.toggleAuto();
            return true;
        }
        if (event.key === "F1") {
            this.help.show(this.window);
            return true;
        }
        return false;
    }

    toggleAuto() {
        this.command(() => this.game.toggleAuto());
        this.say(pageText(this.game.autoPlaying() ? "autoOn" : "autoOff"));
    }

    // A press on a place, from the keyboard's cursor or the magnifier: the middle of the place,
    // as the mouse would press there.
    pressPlace(place) {
        this.cursor.touched(place);
        this.command(() => this.game.pressOnBoard(place.column * 10 + 5, place.row * 10 + 5));
    }

    command(action) {
        if (this.busy || boxOpen() || this.closed) {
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
            this.showMarks();
            for (const { outcome, counters, pixels, challenge } of announcements) {
                this.board.paintCopy(pixels);
                this.showCounters(counters);
                this.loupe.refresh();
                const box = this.data.endBoxes[outcome];
                const par = challenge === null ? "" : await this.parText(challenge);
                await showMessage(tr(box.text) + par, tr(box.title), this.data.icon);
            }
            this.busy = false;
            if (!this.game.gameScreenOpen() || this.closed) {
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
        this.showMarks();
        this.loupe.refresh();
        this.autoButton.setAttribute("aria-pressed", String(this.game.autoPlaying()));
        this.showTitle();
        this.askPar();
        this.chart.follow();
        this.followTimer(false);
        this.askComputer();
        this.app.shown();
    }

    // A decision the game wants goes to the worker; its answer comes back to the game, which
    // acts on it only if the match still stands where it did.
    askComputer() {
        const position = this.game.takeDecisionRequest();
        if (position === null) {
            return;
        }
        this.app.computer.decide(position).then((presses) => {
            if (this.closed) {
                return;
            }
            this.game.decisionArrived(presses);
            if (!this.busy) {
                this.settle();
            }
        });
    }

    // The hint's marks, for their moment; a hint that marks nothing is said instead.
    showMarks() {
        const marks = this.game.hintMarks();
        if (marks.version === this.marksShown) {
            return;
        }
        this.marksShown = marks.version;
        this.board.showMarks(marks.places, this.data.hint);
        clearTimeout(this.marksTimer);
        if (marks.places.length > 0) {
            this.marksTimer = setTimeout(() => {
                this.game.clearHintMarks();
                this.showMarks();
                this.loupe.refresh();
            }, this.data.hint.shownFor);
        } else if (marks.answered) {
            this.say(pageText("emptyHint"));
        }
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
        // Each counter is read with what it counts, as "時間: 12", from a text beside it that
        // only a screen reader finds; the label itself shows the number alone.
        this.spokenCounters = new Map();
        for (const binding of this.data.counterBindings) {
            const label = this.controls.get(binding.name);
            if (binding.spoken === null) {
                label.setAttribute("aria-hidden", "true");
                continue;
            }
            const spoken = document.createElement("span");
            spoken.className = "unseen";
            spoken.id = `${binding.name}Spoken`;
            label.setAttribute("aria-hidden", "true");
            label.after(spoken);
            this.spokenCounters.set(binding.name, spoken);
        }
    }

    showCounters(counters) {
        for (const binding of this.data.counterBindings) {
            const label = this.controls.get(binding.name);
            const caption = counters.captions[binding.caption];
            if (caption !== null && label.textContent !== caption) {
                label.textContent = caption;
            }
            label.hidden = binding.group !== null && !counters.inForce[binding.group];
            const spoken = this.spokenCounters.get(binding.name);
            if (spoken) {
                const said = counters.spoken[binding.caption];
                if (said !== null) {
                    const text = `${tr(binding.spoken)}: ${said}`;
                    if (spoken.textContent !== text) {
                        spoken.textContent = text;
                    }
                }
                spoken.hidden = label.hidden;
            }
        }
        this.describeBoard(counters);
    }

    // The board's name: its counts, and where the cursor is and what lies there.
    describeBoard(counters = this.game.counters()) {
        const a11y = this.data.accessibility;
        let name = format(tr(a11y.boardCounts), counters.BlueCount, counters.RedCount);
        if (this.cursor.shown) {
            const { column, row } = this.cursor.at;
            const code = this.game.gameScreenOpen() ? this.game.cellAt(column, row) : 0;
            name += format(tr(a11y.cursorPlace), column + 1, row + 1, tr(a11y.cellCodeNames[code]));
        }
        if (this.boardControl.getAttribute("aria-label") !== name) {
            this.boardControl.setAttribute("aria-label", name);
        }
        return name;
    }

    cursorMoved() {
        this.board.showCursor(this.cursor.shown ? this.cursor.at : null);
        const name = this.describeBoard();
        if (this.cursor.shown) {
            this.spoken.textContent = name;
        }
        this.loupe.refresh();
    }

    // Something said once to a screen reader.
    say(text) {
        this.spoken.textContent = text;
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
        this.download(saved, SaveName);
    }

    download(bytes, name) {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
        link.download = name;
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
            failed(format(tr(files.stepTexts.Read), pageText("tooLarge")));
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
        if (file.name.toLowerCase().endsWith(".kvr") || this.module.WebGame.isReplay(bytes)) {
            const refused = this.game.openReplay(bytes);
            this.settle();
            if (refused !== null) {
                this.problem(format(pageText("replayRefused"), file.name, whyNoReplay(refused)));
            }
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

    problem(text, kind = "") {
        this.busy = true;
        showMessage(text, tr(this.data.files.messageTitle), this.data.icon, kind).then(() => {
            this.busy = false;
        });
    }

    // The window's title names the challenge played or the replay shown, and says when the
    // computer plays (the same title bar and the page's title alike).
    showTitle() {
        const named = this.game.titleCode();
        const text = (name) => {
            const desktop = this.data.game[name] ?? this.data[name];
            return desktop === undefined ? pageText(name) : tr(desktop);
        };
        let title = tr(this.game.autoPlaying() && this.data.autoTitle ? this.data.autoTitle : this.data.game.title);
        if (named !== null && named.kind === "replay") {
            title = format(text("replayTitle"), named.code);
        } else if (named !== null) {
            title = format(text(this.game.autoPlaying() ? "challengeAutoTitle" : "challengeTitle"), named.code);
        }
        if (this.titleCaption.textContent !== title) {
            this.titleCaption.textContent = title;
            document.title = title;
        }
    }

    // The computer's par of a challenge, asked of the worker once the challenge is played,
    // for the end box of its matches.
    askPar() {
        const named = this.game.titleCode();
        if (named !== null && named.kind === "challenge") {
            this.parOf(named.code);
        }
    }

    parOf(code) {
        this.pars ??= new Map();
        if (!this.pars.has(code)) {
            this.pars.set(code, this.app.computer.par(code));
        }
        return this.pars.get(code);
    }

    async parText(code) {
        const par = await this.parOf(code);
        if (par === null || par.outcome === null) {
            return "";
        }
        return par.outcome === "Won" ? format(pageText("parWon"), par.generation) : pageText("parLost");
    }

    // What the page's address asks for: ?challenge=CODE starts that challenge, and a link's
    // fragment #replay=... shows its replay. Whatever the module refuses is said.
    openAddress() {
        const code = new URLSearchParams(location.search).get("challenge");
        if (code !== null) {
            this.playChallenge(code);
        }
        this.openFragment();
    }

    openFragment() {
        if (!location.hash.startsWith(ReplayFragment)) {
            return;
        }
        const refused = this.game.openReplayLink(location.hash.slice(ReplayFragment.length));
        this.settle();
        if (refused !== null) {
            this.problem(format(pageText("linkRefused"), whyNoReplay(refused)));
        }
    }

    playChallenge(code) {
        if (!this.game.gameScreenOpen() || this.closed) {
            return;
        }
        const refused = this.game.playChallenge(code);
        this.settle();
        if (refused !== null) {
            this.problem(codeRefusedText(code, refused));
        }
    }

    // Ctrl+J: a code asked for; a bad one is refused and the match left as it was.
    async askChallenge() {
        if (this.busy || boxOpen() || this.closed) {
            return;
        }
        this.game.pause();
        this.settle();
        const code = await askText(pageText("challengePrompt"), tr(this.data.game.title), this.data.icon,
            pageText("cancel"));
        if (code !== null) {
            this.playChallenge(code);
        }
    }

    // Ctrl+R: the record of the match just played or under way, as the core writes it.
    saveRecord() {
        if (this.busy || boxOpen() || this.closed) {
            return;
        }
        const bytes = this.game.recordBytes();
        if (bytes === null) {
            this.problem(this.noRecordText());
            return;
        }
        this.download(bytes, RecordName);
    }

    // Why the match shown has no replay to save or link.
    noRecordText() {
        const longest = Number(this.game.recordTooLong());
        return longest > 0 ? pageText("recordTooLong").replace("%1", String(longest)) : pageText("noRecord");
    }

    // The page's link button: the same record in a link of the page, which opens its replay.
    showLink() {
        if (this.busy || boxOpen() || this.closed) {
            return;
        }
        const link = this.game.recordLink();
        if (link === null) {
            this.problem(this.noRecordText());
            return;
        }
        const address = `${location.origin}${location.pathname}${ReplayFragment}${link}`;
        navigator.clipboard?.writeText(address).catch(() => {});
        this.problem(`${pageText("linkIntro")}\n${address}`, "link-box");
    }
}
