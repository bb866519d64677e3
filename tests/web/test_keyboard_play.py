#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Playing from the keyboard, as on the desktop: the board's cursor brought out by the first
key, moved by the arrows and wrapping at the edges, Space and Enter pressing the place under
it exactly as the mouse does, a held key pressing once, and the cursor drawn over the board,
never into its picture."""

import browser
from browser import PageTest, saved_game

YELLOW = (255, 255, 0)
# A red block that stays as it is, so that no step ends the match.
RED_BLOCK = {(40, 40): 2, (41, 40): 2, (40, 41): 2, (41, 41): 2}


class KeyboardPlayTest(PageTest):
    def open_with(self, cells, stock=5):
        game = self.work / "keys.dat"
        game.write_bytes(saved_game({**RED_BLOCK, **cells}, (0, stock, 0, 1, 0, 0, 0), (3, stock, 0, 0)))
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblJikan") == "3")
        self.focus("picOmote")

    def cursor(self):
        return self.script(
            "const c = kelvoran.gameScreen.cursor; return [c.shown, c.at.column, c.at.row];"
        )

    def cell(self, column, row):
        return self.script("return kelvoran.game.cellAt(arguments[0], arguments[1])", column, row)

    def walk_to(self, column, row):
        """Brings the cursor out and walks it to a place with the arrow keys, the short way
        round the board."""
        if not self.cursor()[0]:
            self.keys("ArrowRight")
        _, at_column, at_row = self.cursor()
        across = (column - at_column) % 50
        down = (row - at_row) % 50
        steps = ["ArrowRight"] * across if across <= 25 else ["ArrowLeft"] * (50 - across)
        steps += ["ArrowDown"] * down if down <= 25 else ["ArrowUp"] * (50 - down)
        if steps:
            self.keys(*steps)
        self.assertEqual(self.cursor()[1:], [column, row])

    def test_arrow_keys_bring_the_cursor_out_then_move_it_wrapping_at_the_edges(self):
        self.open_with({})
        self.assertEqual(self.cursor(), [False, 25, 25])
        moves = [
            ("ArrowRight", 1, [25, 25]),  # out where it is, not moved yet
            ("ArrowRight", 1, [26, 25]),
            ("ArrowLeft", 26, [0, 25]),
            ("ArrowLeft", 1, [49, 25]),  # off the left edge, on at the right
            ("ArrowRight", 1, [0, 25]),
            ("ArrowUp", 25, [0, 0]),
            ("ArrowUp", 1, [0, 49]),
            ("ArrowDown", 1, [0, 0]),
            # With Ctrl, Shift or Alt an arrow is not the cursor's.
            ("Shift+ArrowDown", 1, [0, 0]),
            ("Alt+ArrowUp", 1, [0, 0]),
        ]
        for key, times, expected in moves:
            with self.subTest(key=key, times=times):
                self.keys(*[key] * times)
                self.assertEqual(self.cursor(), [True, *expected])
        self.assertEqual(self.active(), "picOmote")

    def outcome(self):
        return (self.board_pixels(), self.counters(), self.script("return kelvoran.game.running()"))

    def test_space_and_enter_press_the_place_exactly_as_the_mouse_does(self):
        # (what, cells, stock, place pressed, the cell there after the press)
        cases = [
            ("an empty place is placed", {}, 5, (12, 30), 3),
            ("a pending cell is taken back", {(12, 30): 3}, 4, (12, 30), 0),
            ("nothing is placed without a hand cell", {}, 0, (12, 30), 0),
            ("a blue cell stays", {(12, 30): 1}, 5, (12, 30), 1),
            ("nothing goes next to red", {(13, 31): 2}, 5, (12, 30), 0),
            ("the refusal wraps round the board", {(49, 29): 2}, 5, (0, 30), 0),
        ]
        for key in (" ", "Enter"):
            for what, cells, stock, (column, row), expected in cases:
                with self.subTest(what=what, key=key):
                    outcomes = []
                    for by_mouse in (False, True):
                        self.open_with(cells, stock)
                        if by_mouse:
                            self.browser.click("canvas.board", column * 10 + 5, row * 10 + 5)
                        else:
                            self.walk_to(column, row)
                            self.keys(key)
                        self.assertEqual(self.cell(column, row), expected)
                        outcomes.append(self.outcome())
                    self.assertEqual(outcomes[0], outcomes[1])

    def test_the_first_space_brings_the_cursor_out_and_presses_nothing(self):
        self.open_with({})
        self.click("cmdStart")
        self.focus("picOmote")
        self.keys(" ")
        self.assertEqual(self.cursor(), [True, 25, 25])
        self.assertEqual(self.cell(25, 25), 0)
        self.assertTrue(self.script("return kelvoran.game.running()"))
        self.keys(" ")
        self.assertEqual(self.cell(25, 25), 3)
        self.assertFalse(self.script("return kelvoran.game.running()"))

    def test_a_key_held_down_presses_once(self):
        self.open_with({})
        self.keys("ArrowRight")
        self.keys("hold: :5")
        self.assertEqual(self.cell(25, 25), 3)
        self.assertEqual(self.text("lblShokibrue"), "4")

    def ring(self, pixels, column, row):
        left, top = column * 10, row * 10
        return [self.pixel(pixels, x, y) for x, y in
                ((left - 1, top - 1), (left, top), (left + 10, top + 10), (left + 9, top + 5), (left + 5, top - 1))]

    def test_the_cursor_is_drawn_over_the_board_only_with_the_focus_and_a_key(self):
        self.open_with({(30, 30): 1, (31, 30): 1, (30, 31): 1, (31, 31): 1})
        picture = self.board_pixels()
        overlay = lambda: self.canvas_pixels("canvas.board-overlay")  # noqa: E731
        # A mouse player never sees it, though a press gives the board the focus.
        self.browser.click("canvas.board", 295, 295)
        self.assertEqual(self.active(), "picOmote")
        self.assertEqual(set(overlay()[3::4]), {0})
        # A key brings it out where the mouse pressed last, around the place's tile, over the
        # board and never into its picture.
        before_key = self.board_pixels()
        self.keys("ArrowLeft")
        self.assertEqual(self.cursor(), [True, 29, 29])
        self.assertEqual(self.board_pixels(), before_key)
        self.assertEqual(self.ring(overlay(), 29, 29), [YELLOW] * 5)
        inside = self.canvas_pixels("canvas.board-overlay")
        self.assertEqual(inside[(295 * 500 + 295) * 4 + 3], 0, "the tile shows through the ring")
        # What the player sees: the board with the ring over it.
        width, height, colours = self.png_colours(self.browser.screenshot("#picOmote .board-frame"))
        self.assertEqual((width, height), (500, 500))
        self.assertIn(YELLOW, colours)
        # A step redraws the board under the cursor and leaves the cursor over it.
        self.keys("Alt+k")
        self.wait_for(lambda: self.text("lblJikan") == "4")
        self.assertEqual(self.ring(overlay(), 29, 29), [YELLOW] * 5)
        self.assertEqual(self.pixel(self.board_pixels(), 289, 289), self.pixel(picture, 289, 289))

    def test_the_cursor_goes_with_the_focus_and_comes_back_only_with_a_key(self):
        self.requires("focus-events")
        self.open_with({})
        overlay = lambda: self.canvas_pixels("canvas.board-overlay")  # noqa: E731
        self.keys("ArrowRight", "ArrowRight")
        self.assertEqual(self.cursor(), [True, 26, 25])
        self.keys("Tab")
        self.assertNotEqual(self.active(), "picOmote")
        self.assertEqual(set(overlay()[3::4]), {0})
        self.keys("Shift+Tab")
        self.assertEqual(self.active(), "picOmote")
        self.assertEqual(set(overlay()[3::4]), {0})
        self.keys("ArrowDown")
        self.assertEqual(self.cursor(), [True, 26, 25])
        self.assertEqual(self.ring(overlay(), 26, 25), [YELLOW] * 5)

    def test_the_screens_own_keys_still_work_with_the_board_focused(self):
        self.open_with({})
        self.keys("ArrowRight", "Alt+k")
        self.wait_for(lambda: self.text("lblJikan") == "4")
        self.focus("picOmote")
        self.keys("Control+g")
        self.wait_for(lambda: self.shown("frmGraph"))


if __name__ == "__main__":
    browser.main()
