#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game screen in a real browser: the first generation on view, the board pixel for pixel
as kelvoran-cli draws it, the layout as its table gives it, placing and stepping, the end of
a match, and the commands that go between the screens."""

import browser
from browser import PageTest, saved_game

BLACK = (0, 0, 0)
GREEN = (0, 255, 0)
BLUE_EDGE = (0, 0, 160)
RED_EDGE = (160, 0, 0)

# A blue block that stays as it is, far from a lone red cell that dies at the next step.
ONE_RED_CELL = {(10, 10): 1, (11, 10): 1, (10, 11): 1, (11, 11): 1, (40, 40): 2}


class GameScreenTest(PageTest):
    def test_the_page_opens_on_a_first_generation(self):
        self.open_page()
        self.assertEqual(self.browser.title(), "ケルヴォラン")
        counters = self.counters()
        # The first match is played on settings that are all zeros: no hand cells, and red
        # sprinkled at the lowest level.
        self.assertEqual(counters["lblJikan"], "0")
        self.assertEqual(counters["lblShokibrue"], "0")
        self.assertGreater(int(counters["lblSeibutured"]), 0)
        pixels = self.board_pixels()
        red_tiles = sum(
            self.pixel(pixels, column * 10, row * 10) == RED_EDGE
            for row in range(50)
            for column in range(50)
        )
        self.assertEqual(red_tiles, int(counters["lblSeibutured"]))
        # With every setting 0, the three features' labels are hidden.
        for label in ("lblSeigen", "lblJikanbrue", "lblRyoubrue", "lblJikanred", "lblRyoured"):
            self.assertFalse(self.shown(label), label)
        self.assertTrue(self.shown("lblJikan"))

    def hidden_at_first(self):
        # The first match's settings are all zeros, which hide the features' labels.
        return {binding["name"] for binding in self.data["counterBindings"] if binding["group"]}

    def test_every_control_stands_where_its_table_puts_it(self):
        self.open_page()
        for control in self.data["game"]["controls"]:
            # Where it stands, hidden or not.
            box = self.script(
                "const s = getComputedStyle(document.getElementById(arguments[0]));"
                "return [s.left, s.top, s.width, s.height].map((v) => Math.round(parseFloat(v)));",
                control["name"],
            )
            self.assertEqual(box[:2], [control["x"], control["y"]], control["name"])
            if control["kind"] != "CaptionLabel":
                self.assertEqual(box[2:], [control["width"], control["height"]], control["name"])
            self.assertEqual(self.shown(control["name"]) or control["name"] in self.hidden_at_first(),
                             control["visible"], control["name"])
        client = self.script(
            "const c = document.querySelector('#Form1 .client');"
            "return [c.clientWidth, c.clientHeight, getComputedStyle(c).backgroundColor];"
        )
        self.assertEqual(client, [719, 518, "rgb(128, 128, 128)"])
        style = self.script(
            "const s = getComputedStyle(document.getElementById('cmdRetry'));"
            "return [s.fontFamily, s.fontWeight, s.fontSize];"
        )
        self.assertTrue(style[0].startswith('"ＭＳ Ｐゴシック", "MS PGothic"'), style[0])
        self.assertEqual(style[1:], ["700", "16px"])
        self.assertEqual(self.text("cmdRetry"), "リトライ(R)")
        self.assertEqual(self.script("return document.querySelector('#cmdRetry u').textContent"), "R")
        self.assertEqual(
            self.script("return getComputedStyle(document.getElementById('Label5')).color"),
            "rgb(0, 0, 255)",
        )

    def test_the_board_is_what_kelvoran_cli_renders_pixel_for_pixel(self):
        game = self.work / "soup.dat"
        self.cli("new", "--seed", "7", "--settings", "1000,30,100,5,6,0,0", "-o", game)
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "30")
        picture = self.work / "soup.png"
        self.cli("render", game, "-o", picture)
        self.assertEqual(self.board_differs_from_png(picture.read_bytes()), 0)
        # Ten steps later, by the page's WebAssembly and by the desktop's own code.
        for _ in range(10):
            self.click("cmdOkuri")
        self.wait_for(lambda: self.text("lblJikan") == "10")
        later = self.work / "later.dat"
        self.cli("step", game, "-n", "10", "-o", later)
        self.cli("render", later, "-o", picture)
        self.assertEqual(self.board_differs_from_png(picture.read_bytes()), 0)

    def test_a_press_places_a_pending_cell_and_a_step_turns_it_blue(self):
        game = self.work / "hand.dat"
        game.write_bytes(saved_game({(40, 40): 2, (41, 40): 2, (42, 40): 2}, (0, 5, 0, 1, 0, 0, 0), (0, 5, 0, 0)))
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "5")
        press = lambda x, y: self.browser.click("canvas.board", x, y)  # noqa: E731
        # Three cells in a row, pressed at their pixels.
        for column in (5, 6, 7):
            press(column * 10 + 5, 105)
        self.wait_for(lambda: self.text("lblShokibrue") == "2")
        pixels = self.board_pixels()
        self.assertEqual(self.pixel(pixels, 50, 100), BLACK)
        self.assertEqual(self.pixel(pixels, 51, 100), GREEN)
        # Pressed again, a pending cell is taken back.
        press(75, 105)
        self.wait_for(lambda: self.text("lblShokibrue") == "3")
        self.assertEqual(self.pixel(self.board_pixels(), 71, 100), BLACK)
        press(75, 105)
        self.wait_for(lambda: self.text("lblShokibrue") == "2")
        self.click("cmdOkuri")
        self.wait_for(lambda: self.text("lblJikan") == "1")
        # The row of three blue cells turns into a column about its middle.
        pixels = self.board_pixels()
        self.assertEqual(self.pixel(pixels, 60, 90), BLUE_EDGE)
        self.assertEqual(self.pixel(pixels, 60, 110), BLUE_EDGE)
        self.assertEqual(self.pixel(pixels, 50, 100), BLACK)
        self.assertEqual(self.text("lblSeibutubrue"), "3")

    def test_a_game_with_one_red_cell_is_won_with_its_box(self):
        game = self.work / "one-red.dat"
        game.write_bytes(saved_game(ONE_RED_CELL))
        self.open_page("?seed=3")
        self.load_file(game)
        self.wait_for(lambda: self.text("lblSeibutured") == "1")
        self.click("cmdOkuri")
        self.assertEqual(self.wait_for_box(), ["ゲームクリア", "敵がいなくなりました！"])
        # The box stands over the final generation: no red left, the block still there.
        self.assertEqual(self.text("lblSeibutured"), "0")
        self.assertEqual(self.text("lblJikan"), "1")
        self.assertEqual(self.pixel(self.board_pixels(), 100, 100), BLUE_EDGE)
        self.close_box()
        # Then a new match, paused at generation 0, grown from a fresh sprinkle.
        self.assertEqual(self.text("lblJikan"), "0")
        self.assertGreater(int(self.text("lblSeibutured")), 0)
        self.assertFalse(self.script("return kelvoran.game.running()"))

    def test_start_pause_runs_the_timer_and_a_press_pauses_it(self):
        self.open_page()
        self.click("cmdStart")
        self.wait_for(lambda: int(self.text("lblJikan")) >= 3, "the match did not run")
        self.click("cmdStart")
        stopped = self.text("lblJikan")
        self.assertFalse(self.script("return kelvoran.game.running()"))
        self.click("cmdStart")
        self.wait_for(lambda: self.text("lblJikan") != stopped)
        self.click("picOmote")
        self.assertFalse(self.script("return kelvoran.game.running()"))

    def test_the_speed_bar_sets_the_interval(self):
        self.open_page()
        value = lambda: self.attribute("hsbHayasa", "aria-valuenow")  # noqa: E731
        self.assertEqual(value(), "200")
        self.focus("hsbHayasa")
        self.keys("Home")
        self.assertEqual(value(), "50")
        self.keys("ArrowRight")
        self.assertEqual(value(), "60")
        self.keys("PageDown")
        self.assertEqual(value(), "110")
        self.browser.click("#hsbHayasa .arrow.left")
        self.assertEqual(value(), "100")
        self.assertEqual(self.script("return kelvoran.gameScreen.interval"), 100)

    def test_retry_back_to_menu_and_start_game(self):
        self.open_page()
        self.click("cmdOkuri")
        self.click("cmdOkuri")
        self.wait_for(lambda: self.text("lblJikan") == "2")
        # Alt and the access key press the button.
        self.keys("Alt+r")
        self.wait_for(lambda: self.text("lblJikan") == "0")
        self.click("cmdBack")
        self.wait_for(lambda: self.shown("Form2"))
        self.assertFalse(self.shown("Form1"))
        # The settings screen opens on the defaults the first time.
        values = [self.value(name) for name in
                  ("txtSeigen", "txtShokibrue", "txtJikanbrue", "txtRyoubrue", "txtJikanred")]
        self.assertEqual(values, ["1000", "30", "100", "5", "200"])
        self.assertEqual(self.script("return document.getElementById('cboShokired').selectedIndex"), 5)
        self.assertEqual(self.script("return document.activeElement.id"), "txtSeigen")
        self.click("cmdStart")
        self.wait_for(lambda: self.shown("Form1"))
        self.assertFalse(self.shown("Form2"))
        self.assertEqual(self.text("lblShokibrue"), "30")
        self.assertEqual(self.text("lblSeigen"), "/ 1000")
        self.assertEqual(self.text("lblJikanbrue2"), "/ 100")
        self.assertEqual(self.text("lblRyoubrue"), "(5)")
        self.assertEqual(self.text("lblJikanred2"), "/ 200")
        self.assertEqual(self.text("lblRyoured"), "(LV 1)")
        self.assertTrue(self.shown("lblJikanred3"))
        self.assertEqual(self.attribute("hsbHayasa", "aria-valuenow"), "200")

    def test_quit_ends_the_game(self):
        self.open_page()
        self.click("cmdEnd")
        self.wait_for(lambda: self.shown("ended"))
        self.assertFalse(self.shown("Form1"))

    def window_box(self, element_id):
        return self.script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom, document.documentElement.clientWidth,"
            " document.documentElement.clientHeight];",
            element_id,
        )

    def test_the_chart_and_the_help_open_beside_the_game_inside_the_viewport(self):
        self.open_page()
        self.keys("Control+g")
        self.wait_for(lambda: self.shown("frmGraph"))
        self.assertEqual(self.script("return document.querySelector('#frmGraph .title').textContent"), "推移グラフ")
        self.keys("F1")
        self.wait_for(lambda: self.shown("frmHelp"))
        self.assertIn("Ctrl+G", self.text("lblHelp"))
        game = self.window_box("Form1")
        for companion in ("frmGraph", "frmHelp"):
            left, top, right, bottom, width, height = self.window_box(companion)
            self.assertGreaterEqual(left, 0, companion)
            self.assertGreaterEqual(top, 0, companion)
            self.assertLessEqual(right, width, companion)
            self.assertLessEqual(bottom, height, companion)
        # Where there is room right of the game, the chart stands there.
        if game[2] + 12 + self.data["chart"]["width"] + 2 + 8 <= game[4]:
            self.assertGreater(self.window_box("frmGraph")[0], game[2])
        self.keys("Control+g")
        self.wait_for(lambda: not self.shown("frmGraph"))

    def test_the_chart_has_its_legend_in_the_band_above_the_plot(self):
        game = self.work / "chart.dat"
        self.cli("new", "--seed", "7", "--settings", "1000,30,100,5,6,20,3", "-o", game)
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "30")
        for _ in range(30):
            self.click("cmdOkuri")
        self.wait_for(lambda: self.text("lblJikan") == "30")
        self.keys("Control+g")
        self.wait_for(lambda: self.shown("frmGraph"))
        look = self.data["chart"]
        pixels = self.canvas_pixels("#frmGraph canvas")
        width = look["width"]
        # The legend's frame is a rectangle of the axis colour in the band at the top, right of
        # the count axis's title; the plot starts below it, so no curve crosses it.
        axis = tuple(look["axis"])
        top_row = [self.pixel(pixels, x, 1, width) for x in range(width)]
        framed = [x for x, colour in enumerate(top_row) if colour == axis]
        self.assertGreater(len(framed), 100, "no legend frame along the top")
        right = max(framed)
        self.assertEqual(right, width - look["margin"] // 2 - 1)
        bottom = next(y for y in range(2, 80) if self.pixel(pixels, right, y, width) != axis)
        left = min(framed)
        blue = tuple(look["blue"])
        self.assertTrue(any(self.pixel(pixels, x, y, width) == blue
                            for x in range(left, right) for y in range(2, bottom)),
                        "the blue entry's line is not in the legend")
        # Nothing of the curves inside the legend's box but its own entries: above the plot.
        self.assertGreater(bottom, 10)


class HighDpiTest(PageTest):
    scale = 2

    def test_the_board_stays_crisp_on_two_device_pixels_to_each(self):
        game = self.work / "soup.dat"
        self.cli("new", "--seed", "7", "--settings", "1000,30,100,5,6,0,0", "-o", game)
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "30")
        # A screenshot of the board holds only the tiles' own colours: no pixel is a blend.
        colours = {(0, 0, 0), (0, 0, 160), (0, 0, 254), (84, 84, 255), (84, 255, 255),
                   (168, 255, 255), (160, 0, 0), (254, 0, 0), (255, 84, 84), (255, 164, 0),
                   (255, 255, 111), (0, 255, 0)}
        width, _, seen = self.png_colours(self.browser.screenshot("canvas.board"))
        self.assertEqual(width, 1000)
        self.assertLessEqual(seen, colours)
        self.assertIn((255, 255, 111), seen)


if __name__ == "__main__":
    browser.main()
