#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as an installed app and offline: a manifest with the ring icon in its sizes, a
service worker that keeps every file so that the game starts without a network after one
visit and takes a newly published version in its place; the page opened from a file, which
starts or says in one line how to serve it; and ?seed=, which a bad value does not take."""

import json
import pathlib
import shutil
import struct

import browser
from browser import PageTest, Site


class OfflineTest(PageTest):
    def copy_site(self, name):
        folder = self.work / name
        shutil.copytree(browser.SITE, folder)
        return folder

    def wait_until_kept(self):
        """Until the service worker has kept every file and controls the page."""
        self.async_script(
            "const done = arguments[0];"
            "navigator.serviceWorker.ready.then(() => done(true));"
        )
        self.browser.open(self.browser.script("return location.href"))
        self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))
        self.wait_for(lambda: self.script("return navigator.serviceWorker.controller !== null"),
                      "no service worker controls the page")

    def test_the_game_starts_without_a_network_after_one_visit(self):
        folder = self.copy_site("offline")
        site = Site(folder)
        try:
            self.browser.open(site.url("index.html?seed=4"))
            self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))
            self.wait_until_kept()
            before = self.text("lblSeibutured")
        finally:
            site.close()
        # The server is gone: the page, its module and its data all come from what was kept,
        # the computer player's worker too.
        self.browser.open(site.url("index.html?seed=4"))
        self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))
        self.assertEqual(self.text("lblSeibutured"), before)
        self.focus("picOmote")
        self.keys("Control+h")
        self.wait_for(lambda: self.script("return !kelvoran.game.deciding()"), "the computer did not answer offline")

    def test_a_published_version_takes_the_place_of_the_kept_one(self):
        folder = self.copy_site("update")
        site = Site(folder)
        try:
            self.browser.open(site.url("index.html"))
            self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))
            self.wait_until_kept()
            kept = self.script("return caches.keys()")
            # A new version: a file changed, and the service worker's version with it, as the
            # build writes them.
            (folder / "style.css").write_text((folder / "style.css").read_text() + "\n/* new */\n")
            worker = (folder / "service-worker.js").read_text()
            old = worker.split('const Version = "')[1].split('"')[0]
            (folder / "service-worker.js").write_text(worker.replace(old, "0" * 16))
            # The next visit finds it and puts it in the place of the old one; the visit after
            # is the new version's.
            self.browser.open(site.url("index.html"))
            self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))
            self.wait_for(lambda: self.script("return caches.keys()") == ["kelvoran-" + "0" * 16],
                          "the old version's files were kept")
            self.assertNotIn("kelvoran-" + "0" * 16, kept)
            self.browser.open(site.url("index.html"))
            self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))
            styles = self.script("return fetch('style.css').then((r) => r.text())")
            self.assertTrue(styles.endswith("/* new */\n"))
        finally:
            site.close()

    def test_the_manifest_names_the_ring_icon_in_its_sizes(self):
        manifest = json.loads((browser.SITE / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertEqual(manifest["start_url"], "./")
        self.assertEqual(manifest["display"], "standalone")
        sizes = set()
        for icon in manifest["icons"]:
            png = (browser.SITE / icon["src"]).read_bytes()
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            width, height = struct.unpack(">II", png[16:24])
            self.assertEqual(icon["sizes"], f"{width}x{height}")
            sizes.add(width)
        self.assertLessEqual({192, 512}, sizes)
        self.open_page()
        self.assertEqual(self.script("return document.querySelector('link[rel=manifest]').href"),
                         self.site.url("manifest.webmanifest"))
        # Every file of the site is kept but the benchmark's.
        worker = (browser.SITE / "service-worker.js").read_text(encoding="utf-8")
        files = {path.name for path in browser.SITE.iterdir()} - {"bench.html", "bench.js", "service-worker.js"}
        for name in files:
            self.assertIn(f'"./{name}"', worker)

    def test_opened_from_a_file_the_game_starts_or_says_how_to_serve_it(self):
        self.browser.open(pathlib.Path(browser.SITE / "index.html").as_uri())
        self.wait_for(lambda: self.script(
            "return document.body.dataset.ready === 'true' || document.getElementById('serve-hint') !== null"))
        hint = self.script("const h = document.getElementById('serve-hint'); return h && h.textContent")
        if hint is not None:
            self.assertIn("python3 -m http.server", hint)
            self.assertNotIn("\n", hint)
            self.assertIn("ファイル", hint, "the hint is in the page's language")
        if browser.ENGINE == "chromium":
            self.assertIsNotNone(hint, "Chromium runs no module from a file")

    def test_a_bad_seed_is_ignored_with_one_line_on_the_console(self):
        self.requires("console")
        # A good seed gives the same board each time, the largest one too.
        for seed in ("7", "18446744073709551615"):
            boards = []
            for _ in range(2):
                self.open_page(f"?seed={seed}")
                boards.append(self.board_pixels())
            self.assertEqual(boards[0], boards[1], seed)
        self.browser.console()
        for seed in ("abc", "", "-1", "1e20", "18446744073709551616"):
            with self.subTest(seed=seed):
                self.open_page(f"?seed={seed}")
                lines = [line for line in self.browser.console() if "seed" in line]
                self.assertEqual(len(lines), 1, lines)
                self.assertIn("ignored", lines[0])
        # Ignored, the sprinkles follow the clock: two visits differ.
        boards = []
        for _ in range(2):
            self.open_page("?seed=abc")
            boards.append(self.board_pixels())
        self.assertNotEqual(boards[0], boards[1])


if __name__ == "__main__":
    browser.main()
