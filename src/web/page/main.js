// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the screens' data and the game's module are fetched side by side, the
// language is chosen, and the game screen opens on a first match, as the program starts.
// Going between the screens follows the desktop: back to menu closes every screen and opens
// the settings screen afresh; start game hides it and opens the game screen afresh; quit and
// the close boxes end the game. Once the first generation is on view, the computer player's
// worker starts, and the service worker keeps the site for playing offline.

import KelvoranModule from "./kelvoran.js";
import { ComputerWorker } from "./computer.js";
import { accessKeyTarget, useFonts } from "./controls.js";
import { boxOpen } from "./dialogs.js";
import { GameScreen } from "./game-screen.js";
import { PageLayout } from "./layout.js";
import { SettingsScreen } from "./settings-screen.js";
import { chooseLanguage, pageText, tr, useLanguage } from "./texts.js";

class App {
    constructor(data, module, game) {
        this.data = data;
        this.module = module;
        this.game = game;
        this.root = document.getElementById("screens");
        this.layout = new PageLayout(this.root);
        this.container = this.layout.stage;
        this.computer = new ComputerWorker();
        this.gameScreen = null;
        this.settingsScreen = null;
        this.firstShown = false;
        document.addEventListener("keydown", (event) => this.key(event));
    }

    start() {
        this.showGameScreen();
    }

    showGameScreen() {
        if (this.gameScreen === null) {
            this.gameScreen = new GameScreen(this);
            this.gameScreen.open(this.container);
        }
    }

    showSettingsScreen() {
        if (this.settingsScreen === null) {
            this.settingsScreen = new SettingsScreen(this);
            this.settingsScreen.open(this.container);
            this.layout.fit();
        }
    }

    backToMenu() {
        // The game screen goes with everything on it; its closing takes every screen with it,
        // and the settings screen opens afresh on the settings of the last match.
        this.unloadScreens();
        this.showSettingsScreen();
    }

    startGame() {
        // The settings screen stays loaded, out of sight; the game screen opens afresh, and
        // opening it starts a match on the settings just committed.
        this.settingsScreen.hide();
        this.showGameScreen();
    }

    unloadScreens() {
        if (this.gameScreen !== null) {
            this.gameScreen.close();
            this.gameScreen = null;
        }
        if (this.settingsScreen !== null) {
            this.settingsScreen.close();
            this.settingsScreen = null;
        }
    }

    // A page cannot end itself; it closes every screen, closes the tab where the browser
    // lets it, and otherwise says that the game has ended.
    closingSteps() {
        this.unloadScreens();
        const ended = document.createElement("p");
        ended.id = "ended";
        ended.textContent = pageText("ended");
        this.root.replaceChildren(ended);
        window.close();
    }

    quit() {
        this.closingSteps();
    }

    // The first screen is on view: the time it took is noted for anyone who measures it.
    shown() {
        if (!this.firstShown) {
            this.firstShown = true;
            performance.mark("kelvoran-first-generation");
            document.body.dataset.ready = "true";
            // What the player may ask for later is made ready once they have something to see.
            setTimeout(() => {
                this.computer.start();
                this.computer.ready.then(keepForOffline);
            }, 0);
        }
    }

    // Alt and a button's access key press it on the screen in view; the game screen has keys
    // of its own. Nothing is pressed while a box is open.
    key(event) {
        if (boxOpen()) {
            return;
        }
        const screen = this.settingsScreen !== null && !this.settingsScreen.window.hidden
            ? this.settingsScreen
            : this.gameScreen;
        if (screen === null) {
            return;
        }
        if (event.altKey && !event.ctrlKey && !event.metaKey && event.key.length === 1) {
            const button = accessKeyTarget(screen.window, event.key);
            if (button) {
                event.preventDefault();
                button.click();
            }
            return;
        }
        if (screen === this.gameScreen && this.gameScreen.key(event)) {
            event.preventDefault();
        }
    }
}

// The service worker that keeps every file of the site, where the browser has one and the
// page comes from a server; registered once the page has loaded every file it will need, so
// that a version published meanwhile cannot give it files of another.
function keepForOffline() {
    if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) {
        return;
    }
    navigator.serviceWorker.register("service-worker.js").catch((error) => {
        console.warn("kelvoran: the game cannot be kept for playing offline:", error.message ?? error);
    });
}

// The game of the visit: its sprinkles follow ?seed= where that is a seed as kelvoran-cli
// takes one, and the clock otherwise.
function makeGame(module) {
    const seed = new URLSearchParams(location.search).get("seed");
    if (seed === null) {
        return new module.WebGame();
    }
    if (!module.WebGame.isSeed(seed)) {
        console.warn(
            `kelvoran: ?seed=${seed} is ignored: a seed is a whole number from 0 to 18446744073709551615`
        );
        return new module.WebGame();
    }
    return new module.WebGame(seed);
}

async function start() {
    try {
        const [data, module] = await Promise.all([
            fetch("screens.json").then((response) => {
                if (!response.ok) {
                    throw new Error(`screens.json: ${response.status}`);
                }
                return response.json();
            }),
            KelvoranModule(),
        ]);
        useLanguage(chooseLanguage(data.translations, navigator.languages ?? [navigator.language]));
        useFonts(data.fontFamilies);
        document.title = tr(data.game.title);
        document.querySelector("link[rel=icon]").href = data.icon;
        const game = makeGame(module);
        const app = new App(data, module, game);
        window.kelvoran = app;
        app.start();
        // A challenge's or a replay's link opens it on the game screen; a replay's link pasted
        // into the same tab changes only the fragment.
        app.gameScreen.openAddress();
        window.addEventListener("hashchange", () => app.gameScreen?.openFragment());
    } catch (error) {
        const failed = document.createElement("p");
        failed.id = "failed";
        failed.textContent = `${pageText("failed")} (${error.message ?? error})`;
        document.getElementById("screens").replaceChildren(failed);
        // From a file, the browser may have refused the data: the page says how to serve it.
        window.kelvoranServeHint?.();
        throw error;
    }
}

start();
