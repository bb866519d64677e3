// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Firefox ESR for the browser tests, driven over WebDriver BiDi by puppeteer-core:
// browser.py starts this with the browser's options as JSON on the command line, then sends
// one command a line on standard input, {id, op, args}, and reads each answer as one line on
// standard output, {id, value} or {id, error}. The commands are the few the tests' driver
// (browser.py) needs, with the same meaning as there.

import { createInterface } from "node:readline";
import puppeteer from "puppeteer-core";

const options = JSON.parse(process.argv[2]);
const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: options.executable,
    headless: true,
    protocol: "webDriverBiDi",
    userDataDir: options.profile,
    defaultViewport: { width: options.width, height: options.height, deviceScaleFactor: options.scale },
    extraPrefsFirefox: {
        // Focus moves are told to the page as when its window has the system's focus, which a
        // headless window never has.
        "focusmanager.testmode": true,
        "intl.accept_languages": options.language,
        "intl.locale.requested": options.language,
        "browser.download.folderList": 2,
        "browser.download.dir": options.downloads,
        "browser.download.useDownloadDir": true,
        "browser.download.always_ask_before_handling_new_types": false,
        "browser.helperApps.neverAsk.saveToDisk": "application/octet-stream",
        "browser.download.start_downloads_in_tmp_dir": false,
    },
});
const viewport = { width: options.width, height: options.height, deviceScaleFactor: options.scale };
const page = (await browser.pages())[0] ?? (await browser.newPage());
await page.setViewport(viewport);
await page.bringToFront();
const console = [];
page.on("console", (message) => console.push(`${message.type()}: ${message.text()}`));

// The page's point under an element's top-left corner, plus an offset.
async function pointIn(selector, x, y) {
    const handle = await page.waitForSelector(selector, { timeout: 5000 });
    const box = await handle.boundingBox();
    if (box === null) {
        throw new Error(`${selector} is not on view`);
    }
    return { x: box.x + (x ?? box.width / 2), y: box.y + (y ?? box.height / 2) };
}

async function keys(list) {
    for (const chord of list) {
        if (chord.startsWith("hold:")) {
            // A key held down: pressed, repeated, released.
            const [, key, times] = chord.split(":");
            await page.keyboard.down(key);
            for (let i = 0; i < Number(times); ++i) {
                await page.keyboard.down(key);
            }
            await page.keyboard.up(key);
            continue;
        }
        const parts = chord.length > 1 ? chord.split("+") : [chord];
        const key = parts.pop();
        for (const modifier of parts) {
            await page.keyboard.down(modifier);
        }
        if (key.length === 1 && !/[ -~]/.test(key)) {
            // A character no key of the keyboard makes, as an input method puts it in.
            await page.keyboard.sendCharacter(key);
        } else {
            await page.keyboard.press(key);
        }
        for (const modifier of parts.reverse()) {
            await page.keyboard.up(modifier);
        }
    }
}

const commands = {
    open: async ({ url }) => {
        await page.goto(url, { waitUntil: "load" });
    },
    title: async () => page.title(),
    script: async ({ code, args }) =>
        page.evaluate((body, values) => new Function(body).apply(null, values), code, args),
    click: async ({ selector, x, y }) => {
        const point = await pointIn(selector, x, y);
        await page.mouse.click(point.x, point.y);
    },
    keys: async ({ keys: list }) => keys(list),
    // Keys typed into a box: focused first where it has not the focus, the caret at its end.
    type: async ({ selector, text }) => {
        await page.$eval(selector, (element) => {
            if (document.activeElement !== element) {
                element.focus();
                element.setSelectionRange?.(element.value.length, element.value.length);
            }
        });
        await keys([...text]);
    },
    upload: async ({ selector, path }) => {
        const handle = await page.$(selector);
        await handle.uploadFile(path);
    },
    tap: async ({ x, y }) => {
        await page.touchscreen.tap(x, y);
    },
    viewport: async ({ width, height, scale, mobile }) => {
        await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: mobile, hasTouch: mobile });
    },
    screenshot: async ({ selector }) => {
        const handle = await page.$(selector);
        return Buffer.from(await handle.screenshot({ type: "png" })).toString("base64");
    },
    console: async () => console.splice(0),
    quit: async () => {
        await browser.close();
        process.exit(0);
    },
};

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
    const { id, op, args } = JSON.parse(line);
    try {
        const value = await commands[op](args ?? {});
        process.stdout.write(JSON.stringify({ id, value: value ?? null }) + "\n");
    } catch (error) {
        process.stdout.write(JSON.stringify({ id, error: String(error?.stack ?? error) }) + "\n");
    }
}
await browser.close();
