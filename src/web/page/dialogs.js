// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: modal, with a title, a text and one OK button, as the desktop's. The page
// behind it takes no input while it is open; closing it, with OK, Enter or Esc, resolves.

import { makeTitleBar, screenFont } from "./controls.js";

let open = 0;

// True while a box is open: the screens' keys wait until it is closed.
export function boxOpen() {
    return open > 0;
}

export function showMessage(text, title, icon) {
    const dialog = document.createElement("dialog");
    dialog.className = "message-box";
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
