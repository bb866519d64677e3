# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser tests share: the built site served on 127.0.0.1, one browser engine driven
through one small interface, and helpers to read the page as a player sees it.

Every test module runs in each of three engines, the same cases in each: Debian's Chromium
(headless, through chromedriver and Selenium), Debian's Firefox ESR (headless, over WebDriver
BiDi by puppeteer-core, through firefox-bridge.mjs) and Debian's WebKitGTK (its MiniBrowser
through WebKitWebDriver and Selenium, in an X server of its own, Xvfb). A case that an engine
cannot run is skipped there by name, with the reason.

Every test module is run as

    KELVORAN_BROWSER=chromium|firefox|webkit python3 tests/web/test_NAME.py SITE_DIR KELVORAN_CLI

by ctest (tests/CMakeLists.txt), as web.browser.NAME.ENGINE."""

import base64
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import atexit
import tempfile
import threading
import time
import unittest
import weakref

SITE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/web/site").resolve()
CLI = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "build/bin/kelvoran-cli").resolve()
ENGINE = os.environ.get("KELVORAN_BROWSER", "chromium")
HERE = pathlib.Path(__file__).resolve().parent
TIMEOUT = 20
WINDOW = (1280, 900)

# What each engine's driver can do beyond the common commands, by name; a test that needs
# one of these where it is missing is skipped with the reason given here.
MISSING = {
    "chromium": {},
    "firefox": {
        "accessibility-tree": "Firefox gives no full accessibility tree over WebDriver BiDi",
        "focus-events": "headless Firefox tells a page of no focus moving, its window never having the system's focus",
    },
    "webkit": {
        "accessibility-tree": "WebKitGTK's WebDriver gives no accessibility tree",
        "touch": "WebKitGTK's WebDriver sends touch actions as mouse ones",
        "console": "WebKitGTK's WebDriver gives no console log",
        "phone-portrait": "MiniBrowser's window is never narrower than 447 pixels",
        "downloads": "MiniBrowser under WebDriver does not save downloads",
    },
}


def missing(capability):
    """Why this engine cannot do `capability`, or None when it can."""
    return MISSING[ENGINE].get(capability)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
    }

    def log_message(self, *args):
        pass


class Site:
    """A folder served on a free port of 127.0.0.1, for as long as the tests run; closing it
    takes the site off the network, as a player without one sees it."""

    def __init__(self, folder, port=0):
        handler = functools.partial(QuietHandler, directory=str(folder))
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
        self.port = self.server.server_port
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, page="index.html"):
        return f"http://127.0.0.1:{self.port}/{page}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def find_program(*names):
    for name in names:
        if name and shutil.which(name):
            return shutil.which(name)
    return None


KEY_NAMES = {
    "ArrowLeft": "\ue012",
    "ArrowUp": "\ue013",
    "ArrowRight": "\ue014",
    "ArrowDown": "\ue015",
    "Enter": "\ue007",
    "Tab": "\ue004",
    "Backspace": "\ue003",
    "Escape": "\ue00c",
    "Home": "\ue011",
    "End": "\ue010",
    "PageUp": "\ue00e",
    "PageDown": "\ue00f",
    "F1": "\ue031",
    "Shift": "\ue008",
    "Control": "\ue009",
    "Alt": "\ue00a",
    "Space": " ",
}


class Browser:
    """One engine's browser with one page, and the commands the tests give it. Keys are named
    as the page sees them ("ArrowRight", "Enter", "a"), with modifiers before a plus sign
    ("Control+g", "Alt+r"); "hold:KEY:N" holds a key down for N repeats. Points are CSS pixels
    of the viewport or from an element's top-left corner."""

    engine = ENGINE

    def __init__(self, downloads):
        self.downloads = downloads
        self.profile = tempfile.mkdtemp(prefix=f"kelvoran-{self.engine}-")
        # The profile goes when the browser closes, and also when the browser never started
        # (an engine that is not installed) or the test ends without closing it.
        self.remove_profile = weakref.finalize(self, shutil.rmtree, self.profile, ignore_errors=True)

    def async_script(self, code, *args):
        """A script that ends by calling its last argument with the result."""
        return self.script(
            "const values = [...arguments];"
            "return new Promise((done) => { (function () {" + code + "}).apply(null, [...values, done]); });",
            *args,
        )

    def close(self):
        self.remove_profile()


class SeleniumBrowser(Browser):
    def __init__(self, downloads):
        super().__init__(downloads)
        self.driver = None

    def open(self, url):
        self.driver.get(url)

    def title(self):
        return self.driver.title

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def element(self, selector):
        from selenium.webdriver.common.by import By

        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def click(self, selector, x=None, y=None):
        from selenium.webdriver.common.action_chains import ActionChains

        element = self.element(selector)
        if x is None:
            element.click()
            return
        width, height = self.script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect(); return [r.width, r.height];",
            selector,
        )
        ActionChains(self.driver).move_to_element_with_offset(
            element, round(x - width / 2), round(y - height / 2)
        ).click().perform()

    def keys(self, *chords):
        from selenium.webdriver.common.action_chains import ActionChains

        actions = ActionChains(self.driver)
        for chord in chords:
            if chord.startswith("hold:"):
                _, key, times = chord.split(":")
                key = KEY_NAMES.get(key, key)
                for _ in range(int(times) + 1):
                    actions.key_down(key)
                actions.key_up(key)
                continue
            parts = chord.split("+") if len(chord) > 1 else [chord]
            key = parts.pop()
            for modifier in parts:
                actions.key_down(KEY_NAMES[modifier])
            actions.send_keys(KEY_NAMES.get(key, key))
            for modifier in reversed(parts):
                actions.key_up(KEY_NAMES[modifier])
        actions.perform()

    def type(self, selector, text):
        self.element(selector).send_keys(*[KEY_NAMES.get(key, key) for key in text])

    def upload(self, selector, path):
        picker = self.element(selector)
        self.script("document.querySelector(arguments[0]).hidden = false;", selector)
        picker.send_keys(str(path))
        self.script("document.querySelector(arguments[0]).hidden = true;", selector)

    def screenshot(self, selector):
        return self.element(selector).screenshot_as_png

    def tap(self, x, y):
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput

        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to_location(round(x), round(y)).pointer_down().pause(0.05).pointer_up()
        actions.perform()

    def close(self):
        self.driver.quit()
        super().close()


class ChromiumBrowser(SeleniumBrowser):
    engine = "chromium"

    def __init__(self, downloads, scale, language):
        super().__init__(downloads)
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        binary = find_program(os.environ.get("KELVORAN_CHROMIUM"), "chromium", "chromium-browser")
        if binary is None:
            raise unittest.SkipTest("chromium: not on the PATH")
        options = webdriver.ChromeOptions()
        options.binary_location = binary
        for argument in (
            "--headless=new",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            f"--user-data-dir={self.profile}",
            f"--window-size={WINDOW[0]},{WINDOW[1]}",
            f"--force-device-scale-factor={scale}",
            f"--lang={language}",
        ):
            options.add_argument(argument)
        # Chromium will not start as root without this, which turns off its protection; as any
        # other user it keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        self.driver.set_script_timeout(TIMEOUT)
        self.cdp("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def keys(self, *chords):
        # A key held down is pressed, repeated and released as the keyboard does it, which
        # chromedriver's actions do not.
        for chord in chords:
            if not chord.startswith("hold:"):
                super().keys(chord)
                continue
            _, key, times = chord.split(":")
            code = {" ": "Space", "Enter": "Enter"}.get(key, key)
            event = {"key": key, "code": code, "text": key if len(key) == 1 else "",
                     "windowsVirtualKeyCode": ord(key.upper()) if len(key) == 1 else 13}
            self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyDown"})
            for _ in range(int(times)):
                self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyDown", "autoRepeat": True})
            self.cdp("Input.dispatchKeyEvent", {**event, "type": "keyUp"})

    def viewport(self, width, height, scale=1, mobile=False):
        if width is None:
            self.cdp("Emulation.clearDeviceMetricsOverride")
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": False})
            return
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def console(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def accessibility_tree(self):
        return self.cdp("Accessibility.getFullAXTree")["nodes"]


class WebKitBrowser(SeleniumBrowser):
    """MiniBrowser has no headless mode: it runs in an X server of its own. It speaks the
    language of the locale it is started in, which must be installed (locales-all)."""

    engine = "webkit"

    xvfb = None
    display = None

    @classmethod
    def start_display(cls):
        if cls.xvfb is not None:
            return
        xvfb = find_program("Xvfb")
        if xvfb is None:
            raise unittest.SkipTest("webkit: Xvfb is not installed")
        read, write = os.pipe()
        cls.xvfb = subprocess.Popen(
            [xvfb, "-displayfd", str(write), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as number:
            cls.display = ":" + number.readline().strip()
        atexit.register(cls.stop_display)

    @classmethod
    def stop_display(cls):
        cls.xvfb.terminate()
        cls.xvfb.wait(timeout=10)

    def __init__(self, downloads, scale, language):
        super().__init__(downloads)
        from selenium import webdriver

        browser = pathlib.Path("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser")
        driver = find_program("WebKitWebDriver")
        if driver is None or not browser.exists():
            raise unittest.SkipTest("webkit: WebKitWebDriver or MiniBrowser is not installed")
        self.start_display()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = str(browser)
        options.add_argument("--automation")
        locale = "ja_JP.UTF-8" if language.startswith("ja") else "en_US.UTF-8"
        # The driver starts with this process's environment, and the browser with the driver's.
        environment = {
            "DISPLAY": self.display,
            "LANGUAGE": language.replace("-", "_"),
            "LANG": locale,
            "LC_ALL": locale,
            "GDK_SCALE": str(scale),
            "HOME": self.profile,
            "XDG_CACHE_HOME": os.path.join(self.profile, "cache"),
            "XDG_DATA_HOME": os.path.join(self.profile, "data"),
        }
        kept = {name: os.environ.get(name) for name in environment}
        os.environ.update(environment)
        try:
            self.driver = webdriver.WebKitGTK(executable_path=driver, options=options)
        finally:
            for name, value in kept.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        self.driver.set_script_timeout(TIMEOUT)
        self.set_inner_size(*WINDOW)

    def set_inner_size(self, width, height):
        """The window sized so that the page gets width x height, where the window can be."""
        self.driver.set_window_size(width, height)
        for _ in range(3):
            inner = self.script("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                return True
            size = self.driver.get_window_size()
            self.driver.set_window_size(size["width"] + width - inner[0], size["height"] + height - inner[1])
        return self.script("return [innerWidth, innerHeight]") == [width, height]

    def viewport(self, width, height, scale=1, mobile=False):
        if width is None:
            self.set_inner_size(*WINDOW)
            return
        if not self.set_inner_size(width, height):
            raise unittest.SkipTest(f"webkit: the window gives no viewport of {width} x {height}")


class FirefoxBrowser(Browser):
    engine = "firefox"

    def __init__(self, downloads, scale, language):
        super().__init__(downloads)
        node = find_program(os.environ.get("KELVORAN_NODE"), "node", "nodejs")
        firefox = find_program(os.environ.get("KELVORAN_FIREFOX"), "firefox-esr", "firefox")
        if firefox is None:
            raise unittest.SkipTest("firefox: firefox-esr is not installed")
        if node is None or not (HERE / "node_modules" / "puppeteer-core").is_dir():
            raise unittest.SkipTest("firefox: puppeteer-core is not installed (./dev deps)")
        options = {
            "executable": firefox,
            "profile": self.profile,
            "downloads": str(downloads),
            "language": language,
            "width": WINDOW[0],
            "height": WINDOW[1],
            "scale": scale,
        }
        self.process = subprocess.Popen(
            [node, str(HERE / "firefox-bridge.mjs"), json.dumps(options)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, cwd=HERE,
        )
        self.asked = 0

    def call(self, op, **args):
        self.asked += 1
        self.process.stdin.write(json.dumps({"id": self.asked, "op": op, "args": args}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("firefox: the bridge to Firefox has ended")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"firefox: {op}: {answer['error']}")
        return answer["value"]

    def open(self, url):
        self.call("open", url=url)

    def title(self):
        return self.call("title")

    def script(self, code, *args):
        return self.call("script", code=code, args=list(args))

    def click(self, selector, x=None, y=None):
        self.call("click", selector=selector, x=x, y=y)

    def keys(self, *chords):
        self.call("keys", keys=list(chords))

    def type(self, selector, text):
        self.call("type", selector=selector, text=text)

    def upload(self, selector, path):
        self.call("upload", selector=selector, path=str(path))

    def screenshot(self, selector):
        return base64.b64decode(self.call("screenshot", selector=selector))

    def tap(self, x, y):
        self.call("tap", x=x, y=y)

    def viewport(self, width, height, scale=1, mobile=False):
        if width is None:
            width, height = WINDOW
        self.call("viewport", width=width, height=height, scale=scale, mobile=mobile)

    def console(self):
        return self.call("console")

    def close(self):
        try:
            self.call("quit")
        except RuntimeError:
            pass
        try:
            self.process.wait(timeout=30)
        finally:
            super().close()


def start_browser(downloads, scale=1, language="ja", engine=ENGINE):
    kind = {"chromium": ChromiumBrowser, "firefox": FirefoxBrowser, "webkit": WebKitBrowser}[engine]
    return kind(downloads, scale, language)


class PageTest(unittest.TestCase):
    """A browser on the served site for the tests of a class; each test opens the page
    afresh."""

    scale = 1
    language = "ja"

    @classmethod
    def setUpClass(cls):
        # Each piece is taken down again even when a later one fails or skips the class.
        cls.site = Site(SITE)
        cls.addClassCleanup(cls.site.close)
        cls.work = pathlib.Path(tempfile.mkdtemp(prefix="kelvoran-web-test-"))
        cls.addClassCleanup(shutil.rmtree, cls.work, ignore_errors=True)
        cls.downloads = cls.work / "downloads"
        cls.downloads.mkdir()
        cls.browser = start_browser(cls.downloads, cls.scale, cls.language)
        cls.addClassCleanup(cls.browser.close)
        with open(SITE / "screens.json", encoding="utf-8") as data:
            cls.data = json.load(data)

    def setUp(self):
        # Each test's downloads are its own: a name taken already would get a number.
        for path in self.downloads.iterdir():
            path.unlink()

    def requires(self, capability):
        why = missing(capability)
        if why is not None:
            self.skipTest(f"{ENGINE}: {why}")

    def open_page(self, query="?seed=1"):
        """Opens the page; its sprinkles follow a fixed seed unless the test says otherwise,
        so that no first generation ends its match by chance."""
        self.browser.open(self.site.url("index.html" + query))
        self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))

    def script(self, code, *args):
        return self.browser.script(code, *args)

    def async_script(self, code, *args):
        return self.browser.async_script(code, *args)

    def wait_for(self, condition, message="the page did not get there", timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            if condition():
                return
            if time.monotonic() > deadline:
                self.fail(f"{message} (after {timeout} s)")
            time.sleep(0.02)

    def click(self, element_id, x=None, y=None):
        self.browser.click("#" + element_id, x, y)

    def keys(self, *chords):
        self.browser.keys(*chords)

    def focus(self, element_id):
        self.script("document.getElementById(arguments[0]).focus()", element_id)

    def active(self):
        return self.script("return document.activeElement && document.activeElement.id")

    def text(self, element_id):
        return self.script("return document.getElementById(arguments[0]).textContent", element_id)

    def attribute(self, element_id, name):
        return self.script("return document.getElementById(arguments[0]).getAttribute(arguments[1])",
                           element_id, name)

    def value(self, element_id):
        return self.script("return document.getElementById(arguments[0]).value", element_id)

    def shown(self, element_id):
        return self.script(
            "const e = document.getElementById(arguments[0]);"
            "return e !== null && !e.hidden && e.getClientRects().length > 0",
            element_id,
        )

    def counters(self):
        names = ["lblJikan", "lblSeibutubrue", "lblSeibutured", "lblShokibrue"]
        return {name: self.text(name) for name in names}

    def canvas_pixels(self, selector="canvas.board"):
        """A canvas's pixels, four bytes each."""
        encoded = self.script(
            "const c = document.querySelector(arguments[0]);"
            "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let s = ''; for (let i = 0; i < d.length; i += 32768) {"
            "  s += String.fromCharCode.apply(null, d.subarray(i, i + 32768)); }"
            "return btoa(s);",
            selector,
        )
        return base64.b64decode(encoded)

    def board_pixels(self):
        """The board canvas's 500 x 500 pixels, four bytes each."""
        return self.canvas_pixels()

    def board_differs_from_png(self, png):
        """How many pixels of the board canvas differ from a PNG picture."""
        return self.async_script(
            "const [encoded, done] = arguments;"
            "const bytes = Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));"
            "createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((bitmap) => {"
            "  const canvas = document.createElement('canvas');"
            "  canvas.width = bitmap.width; canvas.height = bitmap.height;"
            "  const context = canvas.getContext('2d');"
            "  context.drawImage(bitmap, 0, 0);"
            "  const want = context.getImageData(0, 0, bitmap.width, bitmap.height).data;"
            "  const board = document.querySelector('canvas.board');"
            "  if (bitmap.width !== board.width || bitmap.height !== board.height) {"
            "    done(-1); return; }"
            "  const have = board.getContext('2d').getImageData(0, 0, board.width, board.height).data;"
            "  let differ = 0;"
            "  for (let i = 0; i < want.length; i += 4) {"
            "    if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {"
            "      ++differ; } }"
            "  done(differ);"
            "});",
            base64.b64encode(png).decode("ascii"),
        )

    def png_colours(self, png):
        """The size of a PNG picture and the set of its colours, as the page decodes it."""
        found = self.async_script(
            "const [encoded, done] = arguments;"
            "const bytes = Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));"
            "createImageBitmap(new Blob([bytes], {type: 'image/png'})).then((b) => {"
            "  const c = document.createElement('canvas'); c.width = b.width; c.height = b.height;"
            "  const x = c.getContext('2d'); x.drawImage(b, 0, 0);"
            "  const d = x.getImageData(0, 0, b.width, b.height).data; const seen = new Set();"
            "  for (let i = 0; i < d.length; i += 4) seen.add(d[i] + ',' + d[i+1] + ',' + d[i+2]);"
            "  done([b.width, b.height, [...seen]]); });",
            base64.b64encode(png).decode("ascii"),
        )
        return found[0], found[1], {tuple(map(int, colour.split(","))) for colour in found[2]}

    def pixel(self, pixels, x, y, width=500):
        at = (y * width + x) * 4
        return tuple(pixels[at : at + 3])

    def load_file(self, path):
        """Chooses a file in the load command's file picker."""
        self.browser.upload("#dlgData", path)

    def message_box(self):
        """The open message box's title and text, or None."""
        return self.script(
            "const d = document.querySelector('dialog.message-box[open]');"
            "return d === null ? null : [d.querySelector('.title').textContent,"
            " d.querySelector('.message').textContent];"
        )

    def wait_for_box(self, timeout=TIMEOUT):
        self.wait_for(lambda: self.message_box() is not None, "no message box came", timeout)
        return self.message_box()

    def close_box(self):
        self.browser.click("dialog.message-box[open] button.ok")
        self.wait_for(lambda: self.message_box() is None, "the message box stayed")

    def download(self, start, name, timeout=TIMEOUT):
        """The bytes of the file that `start` makes the page download as `name`: from the
        download folder where the engine saves downloads, otherwise as the page hands them to
        the browser (the link it clicks)."""
        if missing("downloads") is not None:
            self.script(
                "window.kelvoranDownloads = [];"
                "const click = HTMLAnchorElement.prototype.click;"
                "HTMLAnchorElement.prototype.click = function () {"
                "  if (this.download) { fetch(this.href).then((r) => r.arrayBuffer()).then((b) => {"
                "    window.kelvoranDownloads.push([this.download, btoa(String.fromCharCode(...new Uint8Array(b)))]);"
                "  }); return; }"
                "  return click.call(this); };"
            )
            start()
            self.wait_for(lambda: self.script("return window.kelvoranDownloads.length") > 0,
                          f"{name} was not downloaded", timeout)
            saved_name, encoded = self.script("return window.kelvoranDownloads[0]")
            self.assertEqual(saved_name, name)
            return base64.b64decode(encoded)
        start()
        path = self.downloads / name
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            partial = [p for p in self.downloads.iterdir() if p.suffix in (".crdownload", ".part")]
            if path.exists() and not partial and path.stat().st_size > 0:
                return path.read_bytes()
            time.sleep(0.05)
        self.fail(f"{name} was not downloaded")

    def cli(self, *args):
        subprocess.run([str(CLI), *map(str, args)], check=True, capture_output=True)


def saved_game(rows, settings=(0, 0, 0, 1, 0, 0, 0), counters=(0, 0, 0, 0)):
    """The text of a saved game: rows maps (column, row) to a cell digit."""
    lines = ['"kelvoran"']
    for row in range(50):
        lines.append('"' + "".join(str(rows.get((column, row), 0)) for column in range(50)) + '"')
    lines.append(",".join(map(str, settings[:4])))
    lines.append(",".join(map(str, settings[4:])))
    lines.append(",".join(map(str, counters)))
    return ("\r\n".join(lines) + "\r\n").encode("ascii")


def main():
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
