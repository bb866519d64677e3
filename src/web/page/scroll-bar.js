// SPDX-License-Identifier: GPL-3.0-or-later
// A horizontal scroll bar as the desktop's speed bar is one: an arrow at each end that moves
// the value by its small change (repeating while held), a track that moves it by its large
// change towards the press, and a thumb to drag. The keys do the same: the arrows the small
// change, Page Up and Page Down the large one, Home and End the ends.

const ThumbWidth = 17;
const RepeatDelay = 350;
const RepeatInterval = 50;

export class ScrollBar {
    constructor() {
        this.minimum = 0;
        this.maximum = 100;
        this.smallChange = 1;
        this.largeChange = 10;
        this.value = 0;
        this.onChange = () => {};
        this.valueText = String;

        this.element = document.createElement("div");
        // What it sets is read as a value, as a slider's is.
        this.element.setAttribute("role", "slider");
        this.element.setAttribute("aria-orientation", "horizontal");
        this.left = this.part("arrow left", "◀");
        this.track = this.part("track", "");
        this.thumb = this.part("thumb", "");
        this.right = this.part("arrow right", "▶");
        this.element.append(this.left, this.track, this.right);
        this.track.append(this.thumb);

        this.repeat = null;
        this.holdOn(this.left, () => this.setValue(this.value - this.smallChange));
        this.holdOn(this.right, () => this.setValue(this.value + this.smallChange));
        this.holdOn(this.track, (event) => {
            const thumb = this.thumb.getBoundingClientRect();
            if (event.clientX < thumb.left) {
                this.setValue(this.value - this.largeChange);
            } else if (event.clientX >= thumb.right) {
                this.setValue(this.value + this.largeChange);
            }
        });
        this.thumb.addEventListener("pointerdown", (event) => this.drag(event));
        this.element.addEventListener("keydown", (event) => this.key(event));
    }

    part(name, text) {
        const part = document.createElement("div");
        part.className = `part ${name}`;
        part.textContent = text;
        part.setAttribute("aria-hidden", "true");
        return part;
    }

    setRange(minimum, maximum, smallChange, largeChange, value) {
        this.minimum = minimum;
        this.maximum = maximum;
        this.smallChange = smallChange;
        this.largeChange = largeChange;
        this.element.setAttribute("aria-valuemin", String(minimum));
        this.element.setAttribute("aria-valuemax", String(maximum));
        this.value = Math.min(Math.max(value, minimum), maximum);
        this.show();
    }

    // What assistive technology reads it as: its name, what it does, and its value in words.
    describe(name, description, valueText) {
        this.element.setAttribute("aria-label", name);
        const described = document.createElement("span");
        described.id = `${this.element.id || "scrollBar"}Description`;
        described.className = "unseen";
        described.textContent = description;
        this.element.after(described);
        this.element.setAttribute("aria-describedby", described.id);
        this.valueText = valueText;
        this.show();
    }

    // Every change of the value is told, whatever made it; setting the same value is none.
    setValue(value) {
        const clamped = Math.min(Math.max(Math.round(value), this.minimum), this.maximum);
        if (clamped === this.value) {
            return;
        }
        this.value = clamped;
        this.show();
        this.onChange(this.value);
    }

    show() {
        this.element.setAttribute("aria-valuenow", String(this.value));
        this.element.setAttribute("aria-valuetext", this.valueText(this.value));
        const room = this.track.clientWidth - ThumbWidth;
        const span = this.maximum - this.minimum;
        const at = span > 0 ? ((this.value - this.minimum) / span) * Math.max(room, 0) : 0;
        this.thumb.style.left = `${at}px`;
    }

    holdOn(part, action) {
        part.addEventListener("pointerdown", (event) => {
            if (event.target !== part || event.button !== 0) {
                return;
            }
            event.preventDefault();
            this.element.focus();
            action(event);
            const again = () => {
                action(event);
                this.repeat = setTimeout(again, RepeatInterval);
            };
            this.repeat = setTimeout(again, RepeatDelay);
            part.setPointerCapture(event.pointerId);
        });
        const stop = () => {
            clearTimeout(this.repeat);
            this.repeat = null;
        };
        part.addEventListener("pointerup", stop);
        part.addEventListener("pointercancel", stop);
    }

    drag(event) {
        if (event.button !== 0) {
            return;
        }
        event.preventDefault();
        event.stopPropagation();
        this.element.focus();
        const startX = event.clientX;
        const startValue = this.value;
        const room = Math.max(this.track.clientWidth - ThumbWidth, 1);
        const move = (moved) => {
            const perPixel = (this.maximum - this.minimum) / room;
            this.setValue(startValue + (moved.clientX - startX) * perPixel);
        };
        const end = () => {
            this.thumb.removeEventListener("pointermove", move);
            this.thumb.removeEventListener("pointerup", end);
        };
        this.thumb.setPointerCapture(event.pointerId);
        this.thumb.addEventListener("pointermove", move);
        this.thumb.addEventListener("pointerup", end);
    }

    key(event) {
        const moves = {
            ArrowLeft: -this.smallChange,
            ArrowRight: this.smallChange,
            PageUp: -this.largeChange,
            PageDown: this.largeChange,
        };
        if (event.key in moves) {
            this.setValue(this.value + moves[event.key]);
        } else if (event.key === "Home") {
            this.setValue(this.minimum);
        } else if (event.key === "End") {
            this.setValue(this.maximum);
        } else {
            return;
        }
        event.preventDefault();
    }
}
