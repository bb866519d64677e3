# SPDX-License-Identifier: GPL-3.0-or-later
"""What the browser tests share: the built site served on 127.0.0.1, Debian's Chromium
headless driven through chromedriver, and helpers to read the page as a player sees it.

Every test module is run as

    python3 tests/web/test_NAME.py SITE_DIR KELVORAN_CLI

by ctest (tests/CMakeLists.txt)."""

import base64
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

SITE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/web/site").resolve()
CLI = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "build/bin/kelvoran-cli").resolve()
TIMEOUT = 20


def chromium_path():
    """Chromium from the PATH, or where KELVORAN_CHROMIUM says."""
    for name in (os.environ.get("KELVORAN_CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise unittest.SkipTest("no chromium on the PATH")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Site:
    """The site served from its folder on a free port of 127.0.0.1, for as long as the
    tests run."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=str(folder))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, page="index.html"):
        return f"http://127.0.0.1:{self.server.server_port}/{page}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def start_browser(downloads, scale=1, language="ja"):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium_path()
    profile = tempfile.mkdtemp(prefix="kelvoran-chromium-")
    for argument in (
        "--headless=new",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        f"--user-data-dir={profile}",
        "--window-size=1280,900",
        f"--force-device-scale-factor={scale}",
        f"--lang={language}",
    ):
        options.add_argument(argument)
    # Chromium will not start as root without this, which turns off its protection; as any
    # other user it keeps it.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.set_script_timeout(TIMEOUT)
    driver.execute_cdp_cmd(
        "Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)}
    )
    driver.kelvoran_profile = profile
    return driver


class PageTest(unittest.TestCase):
    """A browser on the served site for the tests of a class; each test opens the page
    afresh."""

    scale = 1
    language = "ja"

    @classmethod
    def setUpClass(cls):
        cls.site = Site(SITE)
        cls.work = pathlib.Path(tempfile.mkdtemp(prefix="kelvoran-web-test-"))
        cls.downloads = cls.work / "downloads"
        cls.downloads.mkdir()
        cls.driver = start_browser(cls.downloads, cls.scale, cls.language)
        with open(SITE / "screens.json", encoding="utf-8") as data:
            cls.data = json.load(data)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.driver.kelvoran_profile, ignore_errors=True)
        cls.site.close()
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        # Each test's downloads are its own: a name taken already would get a number.
        for path in self.downloads.iterdir():
            path.unlink()

    def open_page(self, query="?seed=1"):
        """Opens the page; its sprinkles follow a fixed seed unless the test says otherwise,
        so that no first generation ends its match by chance."""
        self.driver.get(self.site.url("index.html" + query))
        self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def wait_for(self, condition, message="the page did not get there"):
        WebDriverWait(self.driver, TIMEOUT).until(lambda _: condition(), message)

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def click(self, element_id):
        self.element(element_id).click()

    def text(self, element_id):
        return self.script("return document.getElementById(arguments[0]).textContent", element_id)

    def shown(self, element_id):
        return self.script(
            "const e = document.getElementById(arguments[0]);"
            "return e !== null && e.offsetParent !== null && !e.hidden",
            element_id,
        )

    def counters(self):
        names = ["lblJikan", "lblSeibutubrue", "lblSeibutured", "lblShokibrue"]
        return {name: self.text(name) for name in names}

    def board_pixels(self):
        """The board canvas's 500 x 500 pixels, four bytes each."""
        encoded = self.script(
            "const c = document.querySelector('canvas.board');"
            "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let s = ''; for (let i = 0; i < d.length; i += 32768) {"
            "  s += String.fromCharCode.apply(null, d.subarray(i, i + 32768)); }"
            "return btoa(s);"
        )
        return base64.b64decode(encoded)

    def board_differs_from_png(self, png):
        """How many pixels of the board canvas differ from a PNG picture."""
        return self.driver.execute_async_script(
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

    def pixel(self, pixels, x, y):
        at = (y * 500 + x) * 4
        return tuple(pixels[at : at + 3])

    def load_file(self, path):
        """Chooses a file in the load command's file picker."""
        picker = self.element("dlgData")
        self.script("arguments[0].hidden = false;", picker)
        picker.send_keys(str(path))
        self.script("arguments[0].hidden = true;", picker)

    def message_box(self):
        """The open message box's title and text, or None."""
        return self.script(
            "const d = document.querySelector('dialog.message-box[open]');"
            "return d === null ? null : [d.querySelector('.title').textContent,"
            " d.querySelector('.message').textContent];"
        )

    def wait_for_box(self):
        self.wait_for(lambda: self.message_box() is not None, "no message box came")
        return self.message_box()

    def close_box(self):
        self.driver.find_element(By.CSS_SELECTOR, "dialog.message-box[open] button.ok").click()
        self.wait_for(lambda: self.message_box() is None, "the message box stayed")

    def wait_for_download(self, name, timeout=TIMEOUT):
        path = self.downloads / name
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if path.exists() and not (self.downloads / (name + ".crdownload")).exists():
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
