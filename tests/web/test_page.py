"""The page itself: what it shows before the first click."""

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

    def test_window_has_the_forms_colour(self):
        colour = self.page.script(
            "return getComputedStyle(document.getElementById('window')).backgroundColor")
        self.assertEqual(colour, "rgb(240, 240, 240)")


if __name__ == "__main__":
    unittest.main()
