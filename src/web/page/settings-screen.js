// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen (Form2) in the page: its window built from the desktop's layout
// table, filled from the game's settings as it opens, each text box checked by the game's
// own check at every change, and the settings committed by start game.

import { buildScreen } from "./controls.js";
import { tr } from "./texts.js";

export class SettingsScreen {
    constructor(app) {
        this.app = app;
        this.data = app.data;
        this.game = app.game;
        const labelled = new Map(this.data.settingsFields.map((field) => [field.label, field.control]));
        const built = buildScreen(this.data.settings, this.data.icon, labelled);
        this.window = built.window;
        this.controls = built.controls;
        built.close.addEventListener("click", () => app.closingSteps());

        this.fields = this.data.settingsFields;
        this.fields.forEach((field, index) => {
            const control = this.controls.get(field.control);
            // The range and what 0 means, as the screen says them beside the control.
            const described = [field.range, field.note].filter((name) => name !== null);
            if (described.length > 0) {
                control.setAttribute("aria-describedby", described.join(" "));
            }
            if (field.kind === "List") {
                for (const text of this.data.levelTexts) {
                    const option = document.createElement("option");
                    option.textContent = tr(text);
                    control.append(option);
                }
                // No entry is chosen until the settings are shown.
                control.selectedIndex = -1;
                return;
            }
            // A text being composed by an input method is no change yet: it is checked once
            // it is put into the box.
            control.addEventListener("input", (event) => {
                if (!event.isComposing) {
                    this.check(index, control);
                }
            });
            control.addEventListener("compositionend", () => this.check(index, control));
            this.selectOnFocus(control);
        });
        this.controls.get("cmdStart").addEventListener("click", () => this.startGame());
        this.controls.get("cmdEnd").addEventListener("click", () => app.quit());
    }

    // Whichever way the focus comes into a box, the whole text is selected, so that the next
    // key typed replaces the value. A click that brings the focus in places the caret as its
    // button comes up, and some browsers then undo a selection made before: that release
    // does nothing of its own, and the selection is made once the click is over.
    selectOnFocus(box) {
        let clicked = false;
        box.addEventListener("pointerdown", () => {
            clicked = document.activeElement !== box;
        });
        box.addEventListener("focus", () => box.select());
        box.addEventListener("mouseup", (event) => {
            if (clicked) {
                event.preventDefault();
                box.select();
            }
        });
        box.addEventListener("click", () => {
            if (clicked) {
                clicked = false;
                box.select();
            }
        });
    }

    // Opening the screen fills it from the settings, the defaults the first time.
    open(container) {
        container.append(this.window);
        const shown = this.game.openSettingsScreen();
        this.fields.forEach((field, index) => {
            const control = this.controls.get(field.control);
            // The range and what 0 means, as the screen says them beside the control.
            const described = [field.range, field.note].filter((name) => name !== null);
            if (described.length > 0) {
                control.setAttribute("aria-describedby", described.join(" "));
            }
            if (field.kind === "List") {
                control.selectedIndex = shown[index];
            } else {
                control.value = shown[index];
            }
        });
        const first = this.controls.get(this.fields[0].control);
        first.focus();
        first.select();
        this.app.shown();
    }

    // The committed value comes back silently unless the box holds a number within its
    // range. Writing it is a change too, checked once more; a text identical to the one the
    // box holds is no change, so the checking ends there even for a committed value outside
    // the range.
    check(field, box) {
        let restore = this.game.checkChange(field, box.value);
        while (restore !== null && restore !== box.value) {
            box.value = restore;
            restore = this.game.checkChange(field, box.value);
        }
    }

    startGame() {
        const inputs = this.fields.map((field) => {
            const control = this.controls.get(field.control);
            return field.kind === "List" ? control.selectedIndex : control.value;
        });
        // Every text is a number of 32 bits at most: the checks let through only numbers
        // within the ranges, and a restore writes a committed value.
        if (!this.game.commitSettings(inputs)) {
            throw new Error("a setting that passed its check does not fit in 32 bits");
        }
        this.app.startGame();
    }

    hide() {
        this.window.hidden = true;
    }

    close() {
        this.window.remove();
    }
}
