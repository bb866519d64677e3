#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader is told of the page: every box and list named by its caption, with
its range and notes as its description; the board as an application named by its counts and
what lies under the cursor, said again as the cursor moves; the speed bar named, with its
value in words; the counters read with their names; the end boxes as alert dialogs. Checked in
the page's markup in every engine, and in Chromium's own accessibility tree as well."""

import browser
from browser import PageTest, saved_game

ONE_RED_CELL = {(10, 10): 1, (11, 10): 1, (10, 11): 1, (11, 11): 1, (40, 40): 2}


class AccessibilityTest(PageTest):
    def open_settings(self):
        self.open_page()
        self.click("cmdBack")
        self.wait_for(lambda: self.shown("Form2"))

    def described(self, element_id):
        return self.script(
            "const e = document.getElementById(arguments[0]);"
            "return (e.getAttribute('aria-describedby') || '').split(' ').filter(Boolean)"
            ".map((id) => document.getElementById(id).textContent).join(' ');",
            element_id,
        )

    def test_every_box_and_list_is_labelled_by_its_caption(self):
        self.open_settings()
        for field in self.data["settingsFields"]:
            with self.subTest(field=field["control"]):
                label = self.script(
                    "const c = document.getElementById(arguments[0]);"
                    "return c.labels.length === 1 ? [c.labels[0].id, c.labels[0].textContent] : null;",
                    field["control"],
                )
                self.assertEqual(label[0], field["label"])
                caption = next(c["caption"] for c in self.data["settings"]["controls"] if c["name"] == field["label"])
                self.assertEqual(label[1], caption)
                notes = [name for name in (field["range"], field["note"]) if name]
                self.assertEqual(self.described(field["control"]), " ".join(self.text(name) for name in notes))
        # A click on a caption goes to its box.
        field = self.data["settingsFields"][1]
        self.click(field["label"])
        self.assertEqual(self.active(), field["control"])

    def test_the_board_is_named_by_its_counts_and_the_cursor(self):
        self.open_page()
        self.assertEqual(self.attribute("picOmote", "role"), "application")
        red = self.text("lblSeibutured")
        counts = f"盤: 青 0、赤 {red}"
        self.assertEqual(self.attribute("picOmote", "aria-label"), counts)
        self.assertIn("矢印キー", self.described("picOmote"))
        self.focus("picOmote")
        self.keys("ArrowRight")
        name = counts + "、カーソルは 26 列 26 行（空き）"
        self.assertEqual(self.attribute("picOmote", "aria-label"), name)
        self.assertEqual(self.attribute("boardSpoken", "aria-live"), "polite")
        self.assertEqual(self.text("boardSpoken"), name)
        self.keys("ArrowUp")
        self.assertEqual(self.text("boardSpoken"), counts + "、カーソルは 26 列 25 行（空き）")

    def test_the_speed_bar_and_the_counters_are_read_with_their_names(self):
        self.open_page("?seed=5")
        self.assertEqual(self.attribute("hsbHayasa", "aria-label"), "速さ")
        self.assertEqual(self.attribute("hsbHayasa", "aria-valuetext"), "200 ミリ秒")
        self.assertIn("ミリ秒", self.described("hsbHayasa"))
        self.focus("hsbHayasa")
        self.keys("Home")
        self.assertEqual(self.attribute("hsbHayasa", "aria-valuetext"), "50 ミリ秒")
        self.click("cmdOkuri")
        self.wait_for(lambda: self.text("lblJikan") == "1")
        self.assertEqual(self.text("lblJikanSpoken"), "時間: 1")
        self.assertEqual(self.text("lblSeibuturedSpoken"), f"赤の数: {self.text('lblSeibutured')}")
        self.assertEqual(self.attribute("lblJikan", "aria-hidden"), "true")

    def test_the_end_box_is_an_alert_dialog(self):
        game = self.work / "one-red.dat"
        game.write_bytes(saved_game(ONE_RED_CELL))
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblSeibutured") == "1")
        self.click("cmdOkuri")
        self.wait_for_box()
        box = self.script(
            "const d = document.querySelector('dialog.message-box[open]');"
            "return [d.getAttribute('role'), document.getElementById(d.getAttribute('aria-labelledby')).textContent,"
            " document.getElementById(d.getAttribute('aria-describedby')).textContent];"
        )
        self.assertEqual(box, ["alertdialog", "ゲームクリア", "敵がいなくなりました！"])

    def tree(self):
        nodes = self.browser.accessibility_tree()
        named = []
        for node in nodes:
            role = node.get("role", {}).get("value")
            name = node.get("name", {}).get("value")
            if name and not node.get("ignored"):
                named.append((role, name))
        return named

    def test_chromiums_accessibility_tree_names_every_control(self):
        self.requires("accessibility-tree")
        self.open_settings()
        named = self.tree()
        for field in self.data["settingsFields"]:
            caption = next(c["caption"] for c in self.data["settings"]["controls"] if c["name"] == field["label"])
            role = "textbox" if field["kind"] == "TextBox" else "combobox"
            self.assertIn((role, caption), named)
        self.click("cmdStart")
        self.wait_for(lambda: self.shown("Form1"))
        self.focus("picOmote")
        self.keys("ArrowRight")
        named = self.tree()
        board = [name for role, name in named if role == "application"]
        self.assertEqual(len(board), 1)
        self.assertRegex(board[0], r"^盤: 青 0、赤 \d+、カーソルは 26 列 26 行（空き）$")
        self.assertIn(("slider", "速さ"), named)
        self.assertIn(("StaticText", "時間: 0"), named)
        self.assertIn(("StaticText", "手持ちセル: 30"), named)
        # The tile sources are nobody's business.
        self.assertFalse([name for role, name in named if role == "image"])


if __name__ == "__main__":
    browser.main()
