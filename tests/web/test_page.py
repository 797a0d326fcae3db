"""The page itself: what it shows before the first click."""

import json
import os
import unittest

from page import Page, Site, read_bitmap

SOURCE = os.environ["POKUTARA_SOURCE"]


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site()
        cls.page = Page(cls.site)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.site.close()

    def test_first_frame_is_the_title_picture(self):
        title = read_bitmap(os.path.join(SOURCE, "src/res/title.bmp"))
        self.assertEqual(self.page.pixels(), title)

    def test_caption_icon_and_menu_bar(self):
        page = self.page
        self.assertEqual(page.driver.title, "ポクタラ")
        self.assertTrue(page.script(
            "return [...document.querySelectorAll('link[rel=icon]')].some(l => l.href.startsWith('blob:'))"))
        bar = page.script(
            "return [...document.querySelectorAll('#menu-bar > .menu > button')].map(b => b.textContent)")
        self.assertEqual(bar, ["終了(Y)", "ヘルプ(Z)"])

    def test_the_page_names_and_describes_itself_before_it_runs(self):
        served = self.site.read("index.html").decode()
        self.assertIn("<title>ポクタラ</title>", served)
        manifest = json.loads(self.site.read("manifest.webmanifest"))
        self.assertIn(f'<meta name="description" content="{manifest["description"]}">', served)

    def test_a_box_is_named_by_its_caption_and_its_close_button_says_what_it_does(self):
        page = self.page
        page.menu("ヘルプ(Z)", "バージョン情報(Z)")
        page.wait_until(page.box)
        try:
            nodes = page.cdp("Accessibility.getFullAXTree")["nodes"]
            named = {(node["role"]["value"], node.get("name", {}).get("value"))
                     for node in nodes if not node.get("ignored")}
            self.assertIn(("dialog", "情報"), named)
            self.assertIn(("button", "閉じる"), named)
            self.assertIn(("button", "OK"), named)
        finally:
            page.driver.find_element("css selector", "dialog.box .ok").click()
            page.wait_until(lambda: page.box() is None)

    def test_window_has_the_forms_colour(self):
        colour = self.page.script(
            "return getComputedStyle(document.getElementById('window')).backgroundColor")
        self.assertEqual(colour, "rgb(240, 240, 240)")


SHOWN_NOTICES = """
return [...document.querySelectorAll('.cannot-start')]
  .filter((notice) => notice.getClientRects().length)
  .map((notice) => notice.innerText);
"""


class CannotStartTest(unittest.TestCase):
    """A page that cannot start says so in place of the window, in Japanese and English."""

    def notices(self, site, **how):
        page = Page(site, shows_frame=False, **how)
        try:
            notices = page.wait_until(lambda: page.script(SHOWN_NOTICES), timeout=10)
            self.assertFalse(page.script("return document.getElementById('window')"
                                         ".checkVisibility({visibilityProperty: true})"))
            return notices
        finally:
            page.close()

    def test_what_stops_the_page_is_told_with_what_to_do(self):
        site = Site()
        without_wasm = Site(without=["pokutara.wasm"])
        without_script = Site(without=["pokutara.js"])
        no_simd = "WebAssembly.validate = () => false;"
        cases = [
            # V8 no longer has --noexpose_wasm; without a compiler it has no WebAssembly.
            ("no WebAssembly", site, {"flags": ["--js-flags=--jitless"]},
             "WebAssembly とその SIMD 命令が使えません", "lacks WebAssembly or its SIMD"),
            ("no SIMD", site, {"before_navigation": lambda page: page.cdp(
                "Page.addScriptToEvaluateOnNewDocument", source=no_simd)},
             "WebAssembly とその SIMD 命令が使えません", "lacks WebAssembly or its SIMD"),
            ("no JavaScript", site, {"before_navigation": lambda page: page.cdp(
                "Emulation.setScriptExecutionDisabled", value=True)},
             "JavaScript を有効にして", "Turn JavaScript on"),
            ("the module's WebAssembly missing", without_wasm, {},
             "このページを始められませんでした", "could not start"),
            ("the module's script missing", without_script, {},
             "このページを始められませんでした", "could not start"),
        ]
        try:
            for name, served, how, japanese, english in cases:
                with self.subTest(name):
                    [notice] = self.notices(served, **how)
                    self.assertIn(japanese, notice)
                    self.assertIn(english, notice)
        finally:
            for served in (site, without_wasm, without_script):
                served.close()


if __name__ == "__main__":
    unittest.main()
