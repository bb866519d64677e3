// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: modal, with a title, a text and one OK button, as the desktop's. The page
// behind it takes no input while it is open; closing it, with OK, Enter or Esc, resolves.

import { makeTitleBar, screenFont } from "./controls.js";

let open = 0;

// True while a box is open: the screens' keys wait until it is closed.
export function boxOpen() {
    return open > 0;
}

export function showMessage(text, title, icon, kind = "") {
    const dialog = document.createElement("dialog");
    dialog.className = `message-box ${kind}`.trim();
    const { titleBar } = makeTitleBar(title, icon, false);
    titleBar.querySelector(".title").id = "messageTitle";
    const body = document.createElement("p");
    body.id = "messageText";
    body.className = "message";
    body.textContent = text;
    body.style.font = screenFont(12, false);
    const ok = document.createElement("button");
    ok.type = "button";
    ok.className = "ok";
    ok.textContent = "OK";
    dialog.append(titleBar, body, ok);
    // It tells the player something that needs an answer: a screen reader says it at once.
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-labelledby", "messageTitle");
    dialog.setAttribute("aria-describedby", "messageText");
    document.body.append(dialog);
    open += 1;
    return new Promise((resolve) => {
        dialog.addEventListener("close", () => {
            dialog.remove();
            open -= 1;
            resolve();
        });
        ok.addEventListener("click", () => dialog.close());
        dialog.showModal();
        ok.focus();
    });
}

// A small box that asks for a line of text, with OK and Cancel: resolves with the text as it
// was typed, or null when cancelled (Cancel, Esc or its close box).
export function askText(text, title, icon, cancel) {
    const dialog = document.createElement("dialog");
    dialog.className = "input-box";
    const { titleBar, close } = makeTitleBar(title, icon, true);
    titleBar.querySelector(".title").id = "inputTitle";
    const form = document.createElement("form");
    form.method = "dialog";
    const label = document.createElement("label");
    label.id = "inputText";
    label.className = "message";
    label.textContent = text;
    label.style.font = screenFont(12, false);
    const input = document.createElement("input");
    input.type = "text";
    input.id = "inputLine";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.style.font = screenFont(12, false);
    label.append(document.createElement("br"), input);
    const ok = document.createElement("button");
    ok.type = "submit";
    ok.className = "ok";
    ok.value = "ok";
    ok.textContent = "OK";
    const no = document.createElement("button");
    no.type = "button";
    no.className = "cancel";
    no.textContent = cancel;
    form.append(label, ok, no);
    dialog.append(titleBar, form);
    dialog.setAttribute("aria-labelledby", "inputTitle");
    document.body.append(dialog);
    open += 1;
    return new Promise((resolve) => {
        dialog.addEventListener("close", () => {
            const answer = dialog.returnValue === "ok" ? input.value : null;
            dialog.remove();
            open -= 1;
            resolve(answer);
        });
        no.addEventListener("click", () => dialog.close(""));
        close?.addEventListener("click", () => dialog.close(""));
        dialog.returnValue = "";
        dialog.showModal();
        input.focus();
    });
}
