#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on a phone of 390 x 844 CSS pixels, upright and sideways: the game's window scaled
to fit, every control within the viewport and nothing to scroll sideways, every tile a whole
number of the screen's pixels; a touch on the board moves the cursor and opens the magnifier,
whose places are large enough for a finger, and a touch on one of them presses exactly that
place; and a whole match played by touch alone."""

import browser
from browser import PageTest, saved_game

RED_BLOCK = {(20, 20): 2, (21, 20): 2, (20, 21): 2, (21, 21): 2}
PORTRAIT = (390, 844)
LANDSCAPE = (844, 390)


class PhoneTest(PageTest):
    def tearDown(self):
        self.browser.viewport(None, None)

    def on_phone(self, size, query="?seed=1"):
        if size == PORTRAIT:
            self.requires("phone-portrait")
        self.browser.viewport(*size, scale=3, mobile=True)
        self.open_page(query)
        self.wait_for(lambda: self.script("return innerWidth") == size[0])

    def boxes(self, selector):
        return self.script(
            "return [...document.querySelectorAll(arguments[0])].filter((e) => e.getClientRects().length)"
            ".map((e) => { const r = e.getBoundingClientRect(); return [e.id, r.left, r.top, r.right, r.bottom]; });",
            selector,
        )

    def check_fits(self, size):
        width = size[0]
        self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), width)
        for name, left, _, right, _ in self.boxes("#screens .window:not([hidden]) .control, .command-bar button"):
            self.assertGreaterEqual(left, 0, name)
            self.assertLessEqual(right, width + 0.5, name)
        scale, ratio = self.script("return [kelvoran.layout.scale, devicePixelRatio]")
        self.assertLess(scale, 1)
        tile = scale * 10 * ratio
        self.assertAlmostEqual(tile, round(tile), places=6, msg="a tile is a whole number of pixels")

    def check_both_screens(self, size):
        self.on_phone(size)
        self.check_fits(size)
        self.click("cmdBack")
        self.wait_for(lambda: self.shown("Form2"))
        self.check_fits(size)

    def test_every_control_is_within_the_viewport_upright(self):
        self.check_both_screens(PORTRAIT)

    def test_every_control_is_within_the_viewport_sideways(self):
        self.check_both_screens(LANDSCAPE)
        # Sideways, the window fits the height too, and the page's buttons stand beside it.
        self.click("cmdStart")
        self.wait_for(lambda: self.shown("Form1"))
        _, _, _, window_right, window_bottom = self.boxes("#Form1")[0]
        self.assertLessEqual(window_bottom, LANDSCAPE[1])
        for name, left, _, _, bottom in self.boxes(".command-bar button"):
            self.assertGreater(left, window_right, name)
            self.assertLessEqual(bottom, LANDSCAPE[1], name)

    def test_a_tap_moves_the_cursor_and_a_tap_in_the_magnifier_presses_that_place(self):
        self.requires("touch")
        self.requires("phone-portrait")
        for size in (PORTRAIT, LANDSCAPE):
            with self.subTest(size=size):
                game = self.work / "touch.dat"
                game.write_bytes(saved_game(RED_BLOCK, (0, 20, 0, 1, 0, 0, 0), (0, 20, 0, 0)))
                self.on_phone(size)
                self.load_file(game)
                self.wait_for(lambda: self.text("lblShokibrue") == "20")
                board = self.boxes("canvas.board")[0]
                per_place = (board[3] - board[1]) / 50
                # (the place touched on the board, the place touched in the magnifier, as a
                # step from the middle of it)
                cases = [((10, 30), (0, 0)), ((10, 30), (1, -2)), ((0, 0), (-1, -1)), ((49, 25), (2, 0))]
                for (column, row), (across, down) in cases:
                    self.browser.tap(board[1] + (column + 0.5) * per_place, board[2] + (row + 0.5) * per_place)
                    self.wait_for(lambda: self.shown("loupe"))
                    self.assertEqual(self.script("const c = kelvoran.gameScreen.cursor; return [c.shown, c.at.column, c.at.row]"),
                                     [True, column, row])
                    places = self.script("return kelvoran.gameScreen.loupe.places")
                    loupe = self.boxes("#loupe canvas")[0]
                    side = (loupe[3] - loupe[1]) / places
                    self.assertGreaterEqual(side, 40, "a place in the magnifier is a finger's size")
                    self.assertLessEqual(loupe[3], size[0])
                    half = (places - 1) // 2
                    before = self.text("lblShokibrue")
                    self.browser.tap(loupe[1] + (half + across + 0.5) * side, loupe[2] + (half + down + 0.5) * side)
                    aimed = ((column + across) % 50, (row + down) % 50)
                    self.wait_for(lambda: self.text("lblShokibrue") != before, f"no press at {aimed}")
                    cell = self.script("return kelvoran.game.cellAt(arguments[0], arguments[1])", *aimed)
                    self.assertEqual(cell, 3, f"the place aimed at, {aimed}, is not the one pressed")

    def test_a_whole_match_is_played_by_touch(self):
        self.requires("touch")
        self.on_phone(PORTRAIT, "?seed=2026")

        def tap(selector):
            box = self.boxes(selector)[0]
            self.browser.tap((box[1] + box[3]) / 2, (box[2] + box[4]) / 2)

        tap("#cmdBack")
        self.wait_for(lambda: self.shown("Form2"))
        tap("#Form2 #cmdStart")
        self.wait_for(lambda: self.shown("Form1"))
        # The fastest speed, by the bar's left arrow held.
        for _ in range(15):
            tap("#hsbHayasa .arrow.left")
        self.wait_for(lambda: self.attribute("hsbHayasa", "aria-valuenow") == "50")
        tap("#pageAuto")
        tap("#Form1 #cmdStart")
        title, _ = self.wait_for_box(timeout=240)
        self.assertEqual(title, "ゲームクリア")
        tap("dialog.message-box[open] button.ok")
        self.wait_for(lambda: self.message_box() is None)


if __name__ == "__main__":
    browser.main()
