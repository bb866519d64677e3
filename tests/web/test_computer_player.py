#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The computer player in the page, as on the desktop: the hint (Ctrl+H) marks the places the
game's rollout player would press, over the board and never in its picture, for a moment;
Ctrl+D lets it play blue as the match runs, and it wins a match of the first settings; its
decisions are made in a worker, and one that comes back after the match has moved on is
dropped. The page's own buttons give the same commands by touch."""

import browser
from browser import PageTest, saved_game

RED_BLOCK = {(10, 10): 2, (11, 10): 2, (10, 11): 2, (11, 11): 2}


class ComputerPlayerTest(PageTest):
    def open_with_hand_cells(self):
        game = self.work / "hand.dat"
        game.write_bytes(saved_game(RED_BLOCK, (1000, 30, 100, 5, 5, 200, 0), (0, 30, 0, 0)))
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "30")
        self.focus("picOmote")

    def marks(self):
        return self.script("return kelvoran.game.hintMarks().places")

    def overlay_alpha(self):
        return self.canvas_pixels("canvas.board-overlay")[3::4]

    def test_ctrl_h_marks_where_the_computer_would_place_without_touching_the_board(self):
        self.open_with_hand_cells()
        picture = self.board_pixels()
        counters = self.counters()
        self.keys("Control+h")
        self.wait_for(lambda: self.marks(), "no hint came")
        marks = self.marks()
        self.assertEqual(len(marks), 3, "the rollout player places one shape of three cells")
        self.assertEqual(self.board_pixels(), picture)
        self.assertEqual(self.counters(), counters)
        # Every marked place is one a press would place a cell on: empty and away from red.
        for column, row in marks:
            self.assertEqual(self.script("return kelvoran.game.cellAt(arguments[0], arguments[1])", column, row), 0)
            self.assertTrue(abs(column - 10.5) > 2 or abs(row - 10.5) > 2, (column, row))
        # The dots over the places, in the marks' colour, the tile showing around them.
        colour = tuple(self.data["hint"]["colour"])
        overlay = self.canvas_pixels("canvas.board-overlay")
        for column, row in marks:
            self.assertEqual(self.pixel(overlay, column * 10 + 5, row * 10 + 5), colour)
            self.assertEqual(overlay[((row * 10) * 500 + column * 10) * 4 + 3], 0)
        # A step takes them away.
        self.keys("Alt+k")
        self.wait_for(lambda: self.text("lblJikan") == "1")
        self.assertEqual(self.marks(), [])
        self.assertEqual(set(self.overlay_alpha()), {0})

    def test_the_marks_go_at_a_press_and_after_their_moment(self):
        self.open_with_hand_cells()
        self.keys("Control+h")
        self.wait_for(lambda: self.marks(), "no hint came")
        column, row = self.marks()[0]
        self.browser.click("canvas.board", column * 10 + 5, row * 10 + 5)
        self.assertEqual(self.marks(), [])
        self.assertEqual(self.script("return kelvoran.game.cellAt(arguments[0], arguments[1])", column, row), 3)
        self.keys("Control+h")
        self.wait_for(lambda: self.marks(), "no second hint came")
        shown_for = self.data["hint"]["shownFor"] / 1000
        self.wait_for(lambda: not self.marks(), "the marks stayed", timeout=shown_for + 2)
        self.assertEqual(set(self.overlay_alpha()), {0})

    def test_a_decision_for_a_position_the_match_has_left_is_dropped(self):
        self.open_with_hand_cells()
        # The hint is asked for and a step is made before the worker can answer.
        self.script("kelvoran.gameScreen.key(new KeyboardEvent('keydown', {key: 'h', ctrlKey: true}));"
                    "kelvoran.gameScreen.command(() => kelvoran.game.step());")
        self.assertEqual(self.text("lblJikan"), "1")
        self.wait_for(lambda: self.marks(), "no hint came")
        # The first answer was for generation 0 and was dropped; the hint was decided again for
        # the match as it is, and stands over it.
        self.assertEqual(self.script("return kelvoran.computer.asked"), 2)
        self.assertEqual(self.text("lblJikan"), "1")
        self.assertFalse(self.script("return kelvoran.game.deciding()"))

    def test_the_browsers_own_ctrl_h_and_ctrl_d_give_way(self):
        self.open_page()
        self.script(
            "window.kelvoranKeys = [];"
            "addEventListener('keydown', (e) => kelvoranKeys.push([e.key, e.defaultPrevented]));"
        )
        self.keys("Control+h", "Control+d", "Control+d")
        self.wait_for(lambda: len(self.script("return kelvoranKeys")) >= 3)
        self.assertEqual(self.script("return kelvoranKeys.filter((k) => k[0] !== 'Control')"),
                         [["h", True], ["d", True], ["d", True]])

    def test_ctrl_d_plays_a_match_of_the_first_settings_to_a_win(self):
        self.open_page("?seed=2026")
        self.click("cmdBack")
        self.wait_for(lambda: self.shown("Form2"))
        self.click("cmdStart")
        self.wait_for(lambda: self.shown("Form1"))
        self.focus("hsbHayasa")
        self.keys("Home")
        self.keys("Control+d")
        self.assertEqual(self.attribute("pageAuto", "aria-pressed"), "true")
        self.browser.click("#Form1 #cmdStart")
        started = self.script("return performance.now()")
        title, _ = self.wait_for_box(timeout=240)
        self.assertEqual(title, "ゲームクリア")
        print(f"\n  won at generation {self.text('lblJikan')} after "
              f"{(self.script('return performance.now()') - started) / 1000:.1f} s", end=" ")
        self.close_box()
        # The next match is the player's again.
        self.assertFalse(self.script("return kelvoran.game.autoPlaying()"))
        self.assertEqual(self.attribute("pageAuto", "aria-pressed"), "false")
        self.assertEqual(self.text("lblShokibrue"), "30")

    def test_the_pages_buttons_give_the_commands_that_have_only_keys(self):
        self.open_with_hand_cells()
        self.click("pageHint")
        self.wait_for(lambda: self.marks(), "no hint came")
        self.click("pageAuto")
        self.assertTrue(self.script("return kelvoran.game.autoPlaying()"))
        self.click("pageAuto")
        self.assertFalse(self.script("return kelvoran.game.autoPlaying()"))
        self.click("pageChart")
        self.wait_for(lambda: self.shown("frmGraph"))
        self.click("pageHelp")
        self.wait_for(lambda: self.shown("frmHelp"))
        # They stand outside the game's window.
        inside = self.script(
            "const w = document.getElementById('Form1').getBoundingClientRect();"
            "return [...document.querySelectorAll('.command-bar button')].some((b) => {"
            " const r = b.getBoundingClientRect();"
            " return r.left < w.right && r.right > w.left && r.top < w.bottom && r.bottom > w.top; });"
        )
        self.assertFalse(inside)


if __name__ == "__main__":
    browser.main()
