#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's language: chosen from the browser's languages as the desktop chooses it from
the system's, and the texts taken from the desktop's Qt Linguist translations, which
kelvoran-web-data turns into the page's data at build time."""

import json
import os
import re
import shutil
import subprocess

import browser
from browser import PageTest, Site, start_browser

ENGLISH_TS = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>GameScreenLayout</name>
    <message>
        <source>リトライ(&amp;R)</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>ケルヴォラン</source>
        <translation>Kelvoran</translation>
    </message>
    <message>
        <source>時間：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>コマ送り(&amp;K)</source>
        <translation type="unfinished">S&amp;tep</translation>
    </message>
</context>
</TS>
"""


class LanguageTest(PageTest):
    def choose(self, languages, translations):
        return self.async_script(
            "const [languages, translations, done] = arguments;"
            "import('./texts.js').then((texts) =>"
            "  done(texts.chooseLanguage(translations, languages).language));",
            languages,
            translations,
        )

    def test_the_language_is_chosen_as_on_the_desktop(self):
        self.open_page()
        english = {"en-GB": {"x": "y"}}
        cases = [
            ([], english, "ja"),
            (["ja"], english, "ja"),
            (["ja-JP", "en-US"], english, "ja"),
            (["en-US", "ja"], english, "en"),
            (["de-DE"], english, "en"),  # English for every other language
            (["fr"], {}, "ja"),  # without a translation, Japanese for everyone
            (["fr-CA", "en"], {"en": {}, "fr": {}}, "fr"),
        ]
        for languages, translations, expected in cases:
            with self.subTest(languages=languages):
                self.assertEqual(self.choose(languages, translations), expected)

    def test_the_translations_of_the_desktop_are_the_pages(self):
        tool = os.environ["KELVORAN_WEB_DATA_TOOL"]
        site = self.work / "translated"
        shutil.copytree(browser.SITE, site)
        ts = self.work / "kelvoran_en.ts"
        ts.write_text(ENGLISH_TS, encoding="utf-8")
        subprocess.run([tool, str(site), str(ts)], check=True)
        data = json.loads((site / "screens.json").read_text(encoding="utf-8"))
        # An unfinished translation is left out, as Qt leaves it out.
        self.assertEqual(
            data["translations"],
            {"en-GB": {"リトライ(&R)": "&Retry", "ケルヴォラン": "Kelvoran", "時間：": "Time:"}},
        )

        served = Site(site)
        try:
            for language, title, retry, time_label, step in (
                ("en-US", "Kelvoran", "Retry", "Time:", "コマ送り(K)"),
                ("ja", "ケルヴォラン", "リトライ(R)", "時間：", "コマ送り(K)"),
            ):
                with self.subTest(language=language):
                    other = start_browser(self.downloads, language=language)
                    try:
                        other.open(served.url("index.html?seed=1"))
                        self.wait_for(lambda: other.script("return document.body.dataset.ready === 'true'"))
                        self.assertEqual(other.title(), title)
                        texts = other.script(
                            "return ['cmdRetry', 'Label2', 'cmdOkuri'].map("
                            "(id) => document.getElementById(id).textContent)"
                        )
                        self.assertEqual(texts, [retry, time_label, step])
                        key = other.script("return document.getElementById('cmdRetry').dataset.accessKey")
                        self.assertEqual(key, "R")
                    finally:
                        other.close()
        finally:
            served.close()


JAPANESE = re.compile(r"[\u3040-\u30ff\u4e00-\u9fff\uff00-\uffef]")


class HelpTest(PageTest):
    """The help as the desktop writes it in the page's language: each piece translated, the
    keys that language's buttons have, and a table of them."""

    def help_rows(self):
        self.open_page()
        self.keys("F1")
        self.wait_for(lambda: self.shown("frmHelp"))
        return self.script(
            "return [...document.querySelectorAll('#lblHelp table tr')].map("
            "(row) => [...row.children].map((cell) => [cell.tagName, cell.textContent]))"
        )

    def test_the_help_is_japanese_with_its_keys_in_a_table(self):
        rows = self.help_rows()
        self.assertEqual(rows[0], [["TH", "キー"], ["TH", "はたらき"]])
        cells = [text for row in rows for _, text in row]
        self.assertEqual(cells.count("キー"), 1)
        keys = {row[0][1] for row in rows if len(row) == 2}
        # The Japanese buttons' access keys, and the keys of the page's own commands.
        self.assertLessEqual({"Alt+I", "Alt+K", "Alt+R", "Ctrl+G", "Ctrl+H", "Ctrl+D", "F1"}, keys)
        self.assertIn("タッチ", self.text("lblHelp"))


class EnglishHelpTest(PageTest):
    language = "en-US"

    def test_the_english_help_is_english_piece_by_piece_with_the_english_keys(self):
        rows = HelpTest.help_rows(self)
        text = self.text("lblHelp")
        self.assertIsNone(JAPANESE.search(text), JAPANESE.findall(text)[:20])
        keys = {row[0][1] for row in rows if len(row) == 2}
        # English buttons have access keys of their own words: Start / pause is Alt+P.
        self.assertIn("Alt+P", keys)
        self.assertIn("Alt+T", keys)
        self.assertNotIn("Alt+I", keys)
        self.assertNotIn("Alt+K", keys)
        self.assertEqual(self.browser.title(), "Kelvoran")


if __name__ == "__main__":
    browser.main()
