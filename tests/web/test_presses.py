"""The press contract (tests/contract/presses.txt) in Chromium, with real input: mouse and
touch events dispatched through the DevTools protocol with their own timestamps, so that
"rapid" means what the table says whatever the machine's speed. Each case runs on the
game's play field during a countdown; the power bar shows the clicks it counted."""

import json
import os
import time
import unittest

from page import Page, Site

PRESSES = os.environ["POKUTARA_PRESSES"]
BAR_ROW = 16
WHITE = 0xFFFFFF
# The two clicks that start the countdown, far apart in place and time.
STARTING_SPOTS = [(60, 150), (300, 150)]
# The table's cases each pointer takes: a mouse is one pointer, fingers are several.
CASES_FOR = {"mouse": ("any", "mouse"), "touch": ("any", "fingers")}
# Cases are laid out this far apart on the input clock, so none reaches into the next.
CASE_SPACING = 5.0  # s


def read_cases():
    """The table's cases, as the build read them (tests/contract/PressTable.cmake)."""
    with open(PRESSES, encoding="utf-8") as cases:
        return json.load(cases)


class PressContractTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site()
        cls.cases = read_cases()

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def bar_width(self, page):
        row = page.pixels(0, BAR_ROW, 640, 1)[0]
        return next((x for x, pixel in enumerate(row) if pixel != WHITE), 640)

    def run_cases(self, pointer):
        page = Page(self.site)
        try:
            clock = time.time()
            for spot in STARTING_SPOTS:
                clock += CASE_SPACING
                page.real_press(pointer, *spot, clock)
                page.real_release(pointer, *spot, clock + 0.01)
            page.wait_until(lambda: page.script("return WebPage.wakeUpAsked"))
            counted = 0
            for name, clicks, pointers, repeats, every, steps in self.cases:
                if pointers not in CASES_FOR[pointer]:
                    continue
                with self.subTest(name, pointer=pointer):
                    clock += CASE_SPACING
                    for round in range(repeats):
                        for kind, finger, x, y, at in steps:
                            when = clock + (round * every + at) / 1000
                            if kind == "press":
                                page.real_press(pointer, x, y, when, finger)
                            else:
                                page.real_release(pointer, x, y, when, finger)
                    counted += clicks
                    page.wait_until(lambda: self.bar_width(page) >= 4 * counted, timeout=2)
                    self.assertEqual(self.bar_width(page), 4 * counted)
        finally:
            page.close()

    def test_mouse(self):
        self.run_cases("mouse")

    def test_finger(self):
        self.run_cases("touch")


if __name__ == "__main__":
    unittest.main()
