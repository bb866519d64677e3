// SPDX-License-Identifier: GPL-3.0-or-later
// A screen of the game built from its layout table: a fixed window of the table's client
// size, and every control at its place, with its size, caption, colours, font and tab stop.
// The table is the desktop's own, written at build time (screens.json).

import { splitAccessKey, tr } from "./texts.js";
import { ScrollBar } from "./scroll-bar.js";

export function rgb(colour) {
    return `rgb(${colour[0]}, ${colour[1]}, ${colour[2]})`;
}

let fontList = "sans-serif";

// The screens' fonts, the first one installed taken: on Windows, the original's.
export function useFonts(families) {
    fontList = [...families.map((family) => `"${family}"`), "sans-serif"].join(", ");
    document.documentElement.style.setProperty("--screen-fonts", fontList);
}

export function screenFont(pixels, bold) {
    return `${bold ? "bold " : ""}${pixels}px ${fontList}`;
}

// Shows a caption with its access key underlined, as the desktop does.
export function setCaption(element, caption) {
    const { before, key, after } = splitAccessKey(caption);
    element.replaceChildren();
    element.append(before);
    if (key) {
        const underlined = document.createElement("u");
        underlined.textContent = key;
        element.append(underlined, after);
        element.dataset.accessKey = key.toUpperCase();
        element.setAttribute("aria-keyshortcuts", `Alt+${key.toUpperCase()}`);
    }
}

function place(element, control, sized) {
    element.style.left = `${control.x}px`;
    element.style.top = `${control.y}px`;
    if (sized) {
        element.style.width = `${control.width}px`;
        element.style.height = `${control.height}px`;
    }
}

function create(control, labelled) {
    if (labelled.has(control.name)) {
        // A caption that names a box or a list is its label: a click on it goes to the
        // control, and a screen reader names the control by it.
        const label = document.createElement("label");
        label.textContent = tr(control.caption);
        label.htmlFor = labelled.get(control.name);
        return label;
    }
    switch (control.kind) {
        case "Button": {
            const button = document.createElement("button");
            button.type = "button";
            setCaption(button, tr(control.caption));
            return button;
        }
        case "CaptionLabel":
        case "LeadingLabel":
        case "ValueLabel":
        case "FixedLabel": {
            const label = document.createElement("div");
            label.textContent = tr(control.caption);
            return label;
        }
        case "ScrollBar": {
            const bar = new ScrollBar();
            bar.element.scrollBar = bar;
            return bar.element;
        }
        case "Picture":
            return document.createElement("div");
        case "TextBox": {
            const box = document.createElement("input");
            box.type = "text";
            box.spellcheck = false;
            box.autocomplete = "off";
            return box;
        }
        case "List":
            return document.createElement("select");
    }
    throw new Error(`a control of an unknown kind: ${control.kind}`);
}

// A window's title bar: its icon, its title and, where the window has one, its close box.
export function makeTitleBar(title, icon, closable) {
    const titleBar = document.createElement("header");
    titleBar.className = "title-bar";
    const image = document.createElement("img");
    image.src = icon;
    image.alt = "";
    image.width = 16;
    image.height = 16;
    const caption = document.createElement("span");
    caption.className = "title";
    caption.textContent = title;
    titleBar.append(image, caption);
    let close = null;
    if (closable) {
        close = document.createElement("button");
        close.type = "button";
        close.className = "close-box";
        close.textContent = "×";
        close.setAttribute("aria-label", "×");
        titleBar.append(close);
    }
    return { titleBar, close };
}

// Builds the window of a screen; gives the window and its controls by name. `labelled` maps
// the names of the captions that name a control to that control's name.
export function buildScreen(screen, icon, labelled = new Map()) {
    const window = document.createElement("section");
    window.className = "window";
    window.id = screen.name;
    const { titleBar, close } = makeTitleBar(tr(screen.title), icon, true);
    close.tabIndex = -1;

    const client = document.createElement("div");
    client.className = "client";
    client.style.width = `${screen.width}px`;
    client.style.height = `${screen.height}px`;
    client.style.background = rgb(screen.background);
    window.append(titleBar, client);

    const controls = new Map();
    for (const control of screen.controls) {
        const element = create(control, labelled);
        element.id = control.name;
        element.classList.add("control", control.kind);
        place(element, control, control.kind !== "CaptionLabel");
        if (control.fontPixels > 0) {
            element.style.font = screenFont(control.fontPixels, control.bold);
            element.style.lineHeight = `${control.fontPixels}px`;
        }
        if (control.textColour) {
            element.style.color = rgb(control.textColour);
        }
        if (control.background) {
            element.style.background = rgb(control.background);
        }
        if (control.framed) {
            element.classList.add("framed");
        }
        if (!control.visible) {
            element.hidden = true;
        }
        // The Tab key visits the controls in the table's order; the others take no focus.
        if (control.tabOrder > 0) {
            element.tabIndex = control.tabOrder;
        } else if (element.matches("button, input, select")) {
            element.tabIndex = -1;
        }
        client.append(element);
        controls.set(control.name, element);
    }
    return { window, client, close, controls };
}

// The control of a screen that Alt and the key press, if any.
export function accessKeyTarget(client, key) {
    const wanted = key.toUpperCase();
    return [...client.querySelectorAll("button[data-access-key]")].find(
        (button) => button.dataset.accessKey === wanted && !button.hidden
    );
}
