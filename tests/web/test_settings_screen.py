#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings screen in a real browser: its layout from its table, and the change checks of
the five boxes, key by key, by the game's own check."""

import browser
from browser import PageTest


class SettingsScreenTest(PageTest):
    def open_settings(self):
        self.open_page()
        self.click("cmdBack")
        self.wait_for(lambda: self.shown("Form2"))

    def type_into(self, box, keys):
        """Clicks into a box from elsewhere, which selects its whole text, and types keys one
        by one."""
        self.script("document.activeElement.blur()")
        self.click(box)
        for key in keys:
            self.browser.type("#" + box, key)

    def test_every_control_stands_where_its_table_puts_it(self):
        self.open_settings()
        for control in self.data["settings"]["controls"]:
            box = self.script(
                "const e = document.getElementById(arguments[0]);"
                "return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight,"
                " getComputedStyle(e).color, getComputedStyle(e).backgroundColor];",
                control["name"],
            )
            self.assertEqual(box[:2], [control["x"], control["y"]], control["name"])
            if control["kind"] != "CaptionLabel":
                self.assertEqual(box[2:4], [control["width"], control["height"]], control["name"])
            if control["textColour"]:
                self.assertEqual(box[4], "rgb({}, {}, {})".format(*control["textColour"]), control["name"])
            if control["background"]:
                self.assertEqual(box[5], "rgb({}, {}, {})".format(*control["background"]), control["name"])
        self.assertEqual(self.text("Label1"), "設定を選択後、[ゲーム開始]ボタンを押してください")
        options = self.script(
            "return [...document.getElementById('cboRyoured').options].map((o) => o.textContent)"
        )
        self.assertEqual(options, self.data["levelTexts"])

    def test_each_typed_key_is_checked(self):
        self.open_settings()
        # (box, keys typed after the click selected its text, what the box then holds)
        cases = [
            ("txtSeigen", "12", "12"),
            ("txtSeigen", "1a", "1000"),  # a letter brings the committed value back
            ("txtSeigen", "-", "1000"),  # so does a minus sign alone
            ("txtSeigen", "50000", "50000"),
            ("txtSeigen", "500001", "1000"),  # above the range
            ("txtShokibrue", "100", "100"),
            ("txtShokibrue", "101", "30"),
            ("txtRyoubrue", "0", "5"),  # below the range of this box
            ("txtRyoubrue", "1", "1"),
            ("txtJikanbrue", "２５", "25"),  # full-width digits, as a Japanese input method types
            ("txtJikanred", "１.５", "1.5"),
            ("txtJikanred", "7 ", "7 "),  # blanks around a number are allowed
            ("txtJikanred", " ", "200"),  # but a blank alone is no number
        ]
        for box, keys, expected in cases:
            with self.subTest(box=box, keys=keys):
                self.type_into(box, keys)
                self.assertEqual(self.value(box).replace("２", "2").replace("５", "5").replace("１", "1"), expected)

    def test_deleting_the_text_restores_the_committed_value(self):
        self.open_settings()
        self.script("document.activeElement.blur()")
        self.click("txtJikanbrue")
        self.keys("Backspace")
        self.assertEqual(self.value("txtJikanbrue"), "100")

    def test_the_first_click_into_a_box_selects_its_whole_text(self):
        # The click's own release must not put the caret where it landed, in any engine.
        self.open_settings()
        for box, width in (("txtSeigen", 4), ("txtJikanbrue", 3), ("txtJikanred", 3)):
            with self.subTest(box=box):
                self.script("document.activeElement.blur()")
                self.click(box, 5, 5)
                selected = self.script(
                    "const e = document.activeElement; return [e.id, e.selectionStart, e.selectionEnd];"
                )
                self.assertEqual(selected, [box, 0, width])

    def test_a_restore_brings_back_the_committed_value_not_the_previous_text(self):
        self.open_settings()
        self.type_into("txtJikanbrue", "5000")
        self.browser.type("#txtJikanbrue", "0")
        self.assertEqual(self.value("txtJikanbrue"), "50000")
        self.browser.type("#txtJikanbrue", "0")
        self.assertEqual(self.value("txtJikanbrue"), "100")

    def test_focus_selects_the_whole_text(self):
        self.open_settings()
        self.assertEqual(self.script("return document.activeElement.id"), "txtSeigen")
        selected = self.script(
            "const e = document.activeElement; return [e.selectionStart, e.selectionEnd];"
        )
        self.assertEqual(selected, [0, 4])

    def test_the_tab_key_into_a_box_selects_its_whole_text(self):
        self.requires("focus-events")
        self.open_settings()
        self.keys("Tab")
        self.assertEqual(self.script("return document.activeElement.id"), "txtShokibrue")
        self.browser.type("#txtShokibrue", "7")
        self.assertEqual(self.value("txtShokibrue"), "7")

    def test_start_game_commits_what_the_boxes_hold(self):
        self.open_settings()
        self.type_into("txtShokibrue", "2.5")
        self.script(
            "const list = document.getElementById('cboRyoured'); list.selectedIndex = 6;"
        )
        self.click("cmdStart")
        self.wait_for(lambda: self.shown("Form1"))
        # 2.5 is committed as 2, halves to even.
        self.assertEqual(self.text("lblShokibrue"), "2")
        self.assertEqual(self.text("lblRyoured"), "(LV 7)")
        # Back at the menu, the committed values are shown, not the defaults.
        self.click("cmdBack")
        self.wait_for(lambda: self.shown("Form2"))
        self.assertEqual(self.value("txtShokibrue"), "2")
        self.assertEqual(self.script("return document.getElementById('cboRyoured').selectedIndex"), 6)

    def test_quit_ends_the_game(self):
        self.open_settings()
        self.click("cmdEnd")
        self.wait_for(lambda: self.shown("ended"))
        self.assertFalse(self.shown("Form2"))


if __name__ == "__main__":
    browser.main()
