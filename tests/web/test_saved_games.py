#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Saved games in a real browser: a save downloads exactly the bytes the desktop writes, and
a load goes through the game's all-or-nothing reader, with the desktop's messages."""

import browser
from browser import PageTest, saved_game


class SavedGamesTest(PageTest):
    def test_a_save_downloads_the_bytes_the_desktop_writes(self):
        game = self.work / "game.dat"
        # Pending cells and counters of all kinds, as kelvoran-cli writes them.
        self.cli("new", "--seed", "11", "--settings", "900,20,50,3,4,70,2", "-o", game)
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "20")
        self.assertEqual(self.download(lambda: self.click("cmdSave"), "kelvoran.dat"), game.read_bytes())

    def test_a_save_after_steps_is_what_kelvoran_cli_steps_to(self):
        game = self.work / "start.dat"
        self.cli("new", "--seed", "5", "--settings", "0,10,0,1,3,0,0", "-o", game)
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "10")
        for _ in range(25):
            self.click("cmdOkuri")
        self.wait_for(lambda: self.text("lblJikan") == "25")
        saved = self.download(lambda: self.click("cmdSave"), "kelvoran.dat")
        later = self.work / "later.dat"
        self.cli("step", game, "-n", "25", "-o", later)
        self.assertEqual(saved, later.read_bytes())

    def test_a_cut_short_file_is_told_and_changes_nothing(self):
        whole = saved_game({(3, 4): 2, (20, 20): 1}, (1000, 30, 100, 5, 5, 200, 0), (7, 30, 7, 7))
        cut = self.work / "cut.dat"
        # The file ends within the row of board line 3.
        cut.write_bytes(whole[: 12 + 54 * 2 + 20])
        self.open_page()
        before = (self.counters(), self.board_pixels())
        self.load_file(cut)
        title, text = self.wait_for_box()
        self.assertEqual(title, "ケルヴォラン")
        self.assertEqual(
            text,
            "「cut.dat」をロードできませんでした。\n"
            "ファイルが途中で終わっていて、盤面の3行目（4番目の項目）がありません。",
        )
        self.close_box()
        self.assertEqual((self.counters(), self.board_pixels()), before)

    def test_a_number_beyond_32_bits_is_told_with_the_name_of_its_setting(self):
        bad = self.work / "bad.dat"
        bad.write_bytes(saved_game({}, (1000, 99999999999, 100, 5, 5, 200, 0)))
        self.open_page()
        self.load_file(bad)
        _, text = self.wait_for_box()
        self.assertEqual(
            text,
            "「bad.dat」をロードできませんでした。\n初期持ちセル（53番目の項目）の数「99999999999」"
            "が、扱える範囲（-2147483648～2147483647）を超えています。",
        )

    def test_a_file_too_large_is_told_in_the_pages_language(self):
        large = self.work / "large.dat"
        large.write_bytes(b"x" * (self.data["files"]["largestFileRead"] + 1))
        self.open_page()
        before = self.counters()
        self.load_file(large)
        _, text = self.wait_for_box()
        self.assertEqual(
            text, "「large.dat」をロードできませんでした。\nファイルを読み込めませんでした（ファイルが大きすぎます）。"
        )
        self.close_box()
        self.assertEqual(self.counters(), before)

    def test_a_file_of_another_title_is_passed_over_in_silence(self):
        other = self.work / "other.dat"
        other.write_bytes(saved_game({}).replace(b"kelvoran", b"Kelvoran"))
        self.open_page()
        before = self.counters()
        self.load_file(other)
        self.assertIsNone(self.message_box())
        self.assertEqual(self.counters(), before)

    def test_a_loaded_game_shows_its_counters_and_features(self):
        game = self.work / "loaded.dat"
        game.write_bytes(saved_game({(1, 1): 3, (30, 30): 2}, (60000, 30, 100, 5, 5, 200, 6), (152, 35, 52, 152)))
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblJikan") == "152")
        self.assertEqual(self.text("lblShokibrue"), "35")
        self.assertEqual(self.text("lblSeigen"), "/ 60000")
        self.assertEqual(self.text("lblRyoured"), "(LV 7)")
        self.assertEqual(self.text("lblSeibutubrue"), "0")
        self.assertEqual(self.text("lblSeibutured"), "1")
        # The pending cell shows its checkerboard: black at the top left, green beside it.
        pixels = self.board_pixels()
        self.assertEqual(self.pixel(pixels, 10, 10), (0, 0, 0))
        self.assertEqual(self.pixel(pixels, 11, 10), (0, 255, 0))


if __name__ == "__main__":
    browser.main()
