#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Challenges and replays in a real browser: a challenge's link sets up the match kelvoran-cli
sets up, presses made through the page's own board record what kelvoran-cli records, byte for
byte, a replay shows its match and is taken up at any generation, and a replay's link carries
its record exactly; bad codes, damaged links and records that are no legal match are refused
with what is wrong."""

import subprocess
import urllib.parse

import browser
from browser import CLI, PageTest

SEED = "7"


class ReplaysTest(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.code = subprocess.run([str(CLI), "challenge", "--seed", SEED], check=True, capture_output=True,
                                  text=True).stdout.split()[0]
        # The computer's par: the presses a player makes, at the generations it makes them.
        cls.par = cls.work / "par.kvr"
        subprocess.run([str(CLI), "play", "--challenge", cls.code, "--player", "rollout", "-o", cls.par],
                       check=True, capture_output=True)
        lines = cls.par.read_text().splitlines()
        cls.presses = [(int(g), *map(int, place.split(","))) for g, place in (line.split() for line in lines[2:-1])]
        cls.end = int(lines[-1].split()[1])

    def title(self):
        return self.script("const t = document.querySelector('#Form1 .title-bar .title'); return t && t.textContent")

    def steps(self, count):
        """The step button pressed `count` times, and the generation it comes to."""
        target = int(self.text("lblJikan")) + count
        self.script("for (let i = 0; i < arguments[0]; ++i) document.getElementById('cmdOkuri').click();", count)
        return target

    def step_to(self, generation):
        target = self.steps(generation - int(self.text("lblJikan")))
        self.wait_for(lambda: self.text("lblJikan") == str(target))

    def press(self, column, row):
        self.browser.click("canvas.board", column * 10 + 5, row * 10 + 5)

    def open_replay(self, path):
        self.load_file(path)
        self.wait_for(lambda: self.title().startswith("ケルヴォラン（リプレイ"))

    def save_record(self):
        # A name taken already would get a number.
        (self.downloads / "kelvoran.kvr").unlink(missing_ok=True)
        return self.download(lambda: self.keys("Control+r"), "kelvoran.kvr")

    def test_a_challenge_link_sets_up_the_first_board_kelvoran_cli_sets_up(self):
        first = self.work / "first.dat"
        self.cli("new", "--challenge", self.code, "-o", first)
        self.open_page("?challenge=" + self.code)
        self.assertEqual(self.title(), f"ケルヴォラン（挑戦 {self.code}）")
        self.assertEqual(self.script("return document.title"), f"ケルヴォラン（挑戦 {self.code}）")
        self.assertIsNone(self.message_box())
        self.assertEqual(self.download(lambda: self.click("cmdSave"), "kelvoran.dat"), first.read_bytes())
        # The computer playing the challenge says so too; a new match of the player's own is
        # the game's alone again.
        self.keys("Control+d")
        self.wait_for(lambda: self.title() == f"ケルヴォラン（挑戦 {self.code}・自動）")
        self.keys("Control+d")
        self.wait_for(lambda: self.title() == f"ケルヴォラン（挑戦 {self.code}）")
        self.click("cmdBack")
        self.wait_for(lambda: self.shown("Form2"))
        self.click("cmdStart")
        self.wait_for(lambda: self.title() == "ケルヴォラン")
        self.keys("Control+d")
        self.wait_for(lambda: self.title() == "ケルヴォラン（自動）")

    def test_bad_codes_are_refused_with_what_is_wrong(self):
        cases = [
            (self.code[:-1], f"「{self.code[:-1]}」は挑戦コードではありません。\n"
             "9文字あります。コードの文字数はいつも偶数なので、1文字足りないか、1文字多すぎます。"),
            (self.code[1] + self.code[0] + self.code[2:] if self.code[0] != self.code[1] else self.code[:-2] + "ZZ",
             None),
            ("AB#D", "「AB#D」は挑戦コードではありません。\n"
             "3文字目の「#」は、コードの文字ではありません（コードの文字は数字と、U以外の英字です）。"),
        ]
        for code, text in cases:
            with self.subTest(code=code):
                self.open_page("?seed=1&challenge=" + urllib.parse.quote(code))
                title, said = self.wait_for_box()
                self.assertEqual(title, "ケルヴォラン")
                if text is None:
                    self.assertIn("検査の文字が合いません", said)
                else:
                    self.assertEqual(said, text)
                self.close_box()
                self.assertEqual(self.title(), "ケルヴォラン")
        # Ctrl+J asks for a code; a bad one leaves the match as it was, a good one starts it.
        self.step_to(3)
        before = (self.counters(), self.board_pixels())
        self.keys("Control+j")
        self.wait_for(lambda: self.shown("inputLine"))
        self.browser.type("#inputLine", "0000")
        self.keys("Enter")
        _, said = self.wait_for_box()
        self.assertEqual(said, "「0000」は挑戦コードではありません。\n4文字しかありません。いちばん短いコードでも10文字です。")
        self.close_box()
        self.assertEqual((self.counters(), self.board_pixels()), before)
        self.keys("Control+j")
        self.wait_for(lambda: self.shown("inputLine"))
        self.browser.type("#inputLine", self.code.lower())
        self.keys("Enter")
        self.wait_for(lambda: self.title() == f"ケルヴォラン（挑戦 {self.code}）")
        self.assertEqual(self.text("lblJikan"), "0")

    def play_the_par_through_the_board(self, first=0):
        """The par's presses from the `first` on made with the mouse on the page's board, each
        after its generation, and the steps made with the step button, to the par's end."""
        for generation, column, row in self.presses[first:]:
            self.step_to(generation)
            hand = self.text("lblShokibrue")
            self.press(column, row)
            self.wait_for(lambda: self.text("lblShokibrue") != hand)
        self.steps(self.end - int(self.text("lblJikan")))
        _, said = self.wait_for_box()
        # The computer's par, played in the page's worker, is kelvoran-cli's.
        self.assertEqual(said, self.data["endBoxes"]["Won"]["text"] + f"\nコンピューター: 第{self.end}世代で勝ち")
        self.close_box()

    def test_presses_through_the_page_record_what_kelvoran_cli_records(self):
        self.open_page("?challenge=" + self.code)
        self.play_the_par_through_the_board()
        self.assertEqual(self.save_record(), self.par.read_bytes())
        # Its replay's last board is kelvoran-cli's, and the board takes no press meanwhile.
        self.open_replay(self.par)
        self.assertEqual(self.title(), f"ケルヴォラン（リプレイ {self.code}）")
        # The match under it, the challenge's again, would take this press.
        hand = self.text("lblShokibrue")
        before = self.board_pixels()
        self.press(*self.presses[0][1:])
        self.assertEqual((self.text("lblShokibrue"), self.board_pixels()), (hand, before))
        self.step_to(self.end)
        frames = self.work / "frames"
        frames.mkdir(exist_ok=True)
        self.cli("replay", self.par, "-o", frames)
        self.assertEqual(self.board_differs_from_png((frames / f"{self.end:04d}.png").read_bytes()), 0)

    def test_a_replay_runs_at_the_speed_bars_pace_and_is_taken_up_at_a_generation(self):
        self.open_page()
        self.open_replay(self.par)
        self.click("cmdStart")
        self.wait_for(lambda: int(self.text("lblJikan")) >= 3, "the replay did not run")
        self.click("cmdStart")
        stopped = self.text("lblJikan")
        self.script("return new Promise((done) => setTimeout(done, 300))")
        self.assertEqual(self.text("lblJikan"), stopped)
        # Taken up where it stands, at a generation between two presses: the board of the
        # original match there, and an ordinary match from there, whose presses, made as the
        # original's were, come to the same end and the same record.
        pressed = {generation for generation, _, _ in self.presses}
        taken = next(g for g in range(self.presses[len(self.presses) // 2][0], self.end) if g not in pressed)
        self.step_to(taken)
        # セーブ saves the board shown, and the replay stays where it was.
        during = self.download(lambda: self.click("cmdSave"), "kelvoran.dat")
        self.assertTrue(self.title().startswith("ケルヴォラン（リプレイ"))
        self.assertEqual(self.text("lblJikan"), str(taken))
        self.keys("Control+p")
        self.wait_for(lambda: self.title() == f"ケルヴォラン（挑戦 {self.code}）")
        (self.downloads / "kelvoran.dat").unlink(missing_ok=True)
        self.assertEqual(self.download(lambda: self.click("cmdSave"), "kelvoran.dat"), during)
        frames = self.work / "frames"
        frames.mkdir(exist_ok=True)
        self.cli("replay", self.par, "-o", frames)
        self.assertEqual(self.text("lblJikan"), str(taken))
        self.assertEqual(self.board_differs_from_png((frames / f"{taken:04d}.png").read_bytes()), 0)
        self.play_the_par_through_the_board(next(i for i, (g, _, _) in enumerate(self.presses) if g > taken))
        self.assertEqual(self.save_record(), self.par.read_bytes())
        # The challenge's title stays until a match of the game's own is set up.
        self.assertEqual(self.title(), "ケルヴォラン")

    def link(self):
        self.click("pageLink")
        _, said = self.wait_for_box()
        self.close_box()
        return said.splitlines()[-1]

    def test_a_replays_link_carries_its_record_exactly(self):
        self.open_page()
        self.open_replay(self.par)
        link = self.link()
        fragment = urllib.parse.urlsplit(link).fragment
        self.assertTrue(fragment.startswith("replay="))
        self.assertLessEqual(len(link), 2000)
        self.browser.open("about:blank")
        self.browser.open(link)
        self.wait_for(lambda: self.title() == f"ケルヴォラン（リプレイ {self.code}）")
        self.assertEqual(self.save_record(), self.par.read_bytes())
        # A match under way has a link as well, of its presses so far.
        self.open_page("?challenge=" + self.code)
        generation, column, row = self.presses[0]
        self.step_to(generation)
        self.press(column, row)
        self.step_to(generation + 2)
        expected = self.save_record()
        # A link pasted into the tab that shows the page changes only its fragment.
        fragment = urllib.parse.urlsplit(self.link()).fragment
        self.script("location.hash = arguments[0]", fragment)
        self.wait_for(lambda: self.title() == f"ケルヴォラン（リプレイ {self.code}）")
        self.assertEqual(self.save_record(), expected)

    def test_a_damaged_link_is_refused(self):
        self.open_page()
        self.open_replay(self.par)
        link = self.link()
        at = len(link) - 10
        damaged = link[:at] + ("A" if link[at] != "A" else "B") + link[at + 1:]
        for wrong, why in [(damaged, "リンクが壊れているか、途中で切れています（検査が合いません）。"),
                           (link[:-3], "リンクが壊れているか、途中で切れています（検査が合いません）。"),
                           (link[:at] + "*" + link[at + 1:], "リプレイのリンクにはない文字があります。")]:
            with self.subTest(link=wrong):
                self.browser.open("about:blank")
                self.browser.open(wrong)
                self.wait_for(lambda: self.script("return document.body.dataset.ready === 'true'"))
                _, said = self.wait_for_box()
                self.assertEqual(said, "このリンクのリプレイを開けませんでした。\n" + why)
                self.close_box()
                self.assertEqual(self.title(), "ケルヴォラン")

    def test_a_record_that_is_no_legal_match_is_refused_with_its_line(self):
        lines = self.par.read_text().splitlines(keepends=True)
        later = next(i for i, line in enumerate(lines[2:-1], 2) if int(line.split()[0]) > 0)
        backwards = lines[: later + 1] + ["0 1,1\n"] + lines[later + 1:]
        cases = [
            ("backwards.kvr", "".join(backwards),
             f"{later + 2}行目：第0世代の1,1の押しが第{lines[later].split()[0]}世代の押しのあとにあり、世代が逆戻りしています。"),
            ("cut.kvr", "".join(lines)[:-1],
             f"{len(lines)}行目：「{lines[-1].strip()}」に行の終わりがなく、ファイルがそこで切れています。"),
            ("later.kvr", "kelvoran replay 2\n" + "".join(lines[1:]),
             "新しい版のゲームが書いた、版2のリプレイです。この版が読めるのは版1です。"),
        ]
        self.open_page()
        for name, text, why in cases:
            with self.subTest(name=name):
                before = (self.counters(), self.board_pixels())
                path = self.work / name
                path.write_text(text)
                self.load_file(path)
                _, said = self.wait_for_box()
                self.assertEqual(said, f"「{name}」をリプレイとして開けませんでした。\n{why}")
                self.close_box()
                self.assertEqual((self.counters(), self.board_pixels()), before)
                self.assertEqual(self.title(), "ケルヴォラン")

    def test_a_loaded_game_has_no_record_to_save_or_link(self):
        game = self.work / "loaded.dat"
        self.cli("new", "--seed", "3", "-o", game)
        self.open_page()
        self.load_file(game)
        self.wait_for(lambda: self.text("lblShokibrue") == "30")
        for command in (lambda: self.keys("Control+r"), lambda: self.click("pageLink")):
            command()
            _, said = self.wait_for_box()
            self.assertEqual(said, "この試合は記録から再現できないため、リプレイにできません（ロードしたゲームなど）。")
            self.close_box()
        self.assertEqual(list(self.downloads.iterdir()), [])


class EnglishReplaysTest(PageTest):
    language = "en-US"

    def test_the_titles_and_the_refusals_are_in_english(self):
        code = subprocess.run([str(CLI), "challenge", "--seed", SEED], check=True, capture_output=True,
                              text=True).stdout.split()[0]
        self.open_page("?challenge=" + code)
        self.assertEqual(self.script("return document.title"), f"Kelvoran (challenge {code})")
        self.keys("Control+d")
        self.wait_for(lambda: self.script("return document.title") == f"Kelvoran (challenge {code}, auto)")
        self.open_page("?challenge=" + code[:-1])
        _, said = self.wait_for_box()
        self.assertEqual(said, f"\u201c{code[:-1]}\u201d is no challenge code.\nIt has 9 characters, and every code has "
                         "an even number: one is missing, or one too many.")


if __name__ == "__main__":
    browser.main()
