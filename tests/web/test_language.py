#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's language: chosen from the browser's languages as the desktop chooses it from
the system's, and the texts taken from the desktop's Qt Linguist translations, which
kelvoran-web-data turns into the page's data at build time."""

import json
import os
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
        return self.driver.execute_async_script(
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
        subprocess.run([tool, str(site / "screens.json"), str(ts)], check=True)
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
                    driver = start_browser(self.downloads, language=language)
                    try:
                        driver.get(served.url("index.html?seed=1"))
                        self.wait_for_ready(driver)
                        self.assertEqual(driver.title, title)
                        texts = driver.execute_script(
                            "return ['cmdRetry', 'Label2', 'cmdOkuri'].map("
                            "(id) => document.getElementById(id).textContent)"
                        )
                        self.assertEqual(texts, [retry, time_label, step])
                        key = driver.execute_script(
                            "return document.getElementById('cmdRetry').dataset.accessKey"
                        )
                        self.assertEqual(key, "R")
                    finally:
                        driver.quit()
                        shutil.rmtree(driver.kelvoran_profile, ignore_errors=True)
        finally:
            served.close()

    def wait_for_ready(self, driver):
        from selenium.webdriver.support.ui import WebDriverWait

        WebDriverWait(driver, browser.TIMEOUT).until(
            lambda d: d.execute_script("return document.body.dataset.ready === 'true'")
        )


if __name__ == "__main__":
    browser.main()
