"""The key contract (tests/contract/keys.txt) in Chromium, with real key events dispatched
through the DevTools protocol to the focused field. The game times a key as it arrives,
so each is sent at its time in the table on the wall clock. The cases run on the game's
play field during one countdown; the power bar shows the clicks they counted."""

import json
import os
import time
import unittest

from page import OnePageTest

KEYS = os.environ["POKUTARA_KEYS"]
BAR_ROW = 16
WHITE = 0xFFFFFF
# Beyond any system's double-click time, so that no case is a double press of the last;
# short enough that every case fits in the countdown.
CASE_SPACING = 0.6  # s


def read_cases():
    """The table's cases, as the build read them (tests/contract/KeyTable.cmake)."""
    with open(KEYS, encoding="utf-8") as cases:
        return json.load(cases)


class KeyContractTest(OnePageTest):
    def bar_width(self):
        row = self.page.pixels(0, BAR_ROW, 640, 1)[0]
        return next((x for x, pixel in enumerate(row) if pixel != WHITE), 640)

    def strike(self, key):
        if key == "held-space":
            self.page.key("space", repeat=True, up=False)
        else:
            self.page.key(key)

    def test_every_case_of_the_table(self):
        page = self.page
        page.key("space")
        time.sleep(CASE_SPACING)
        page.key("space")
        page.wait_until(lambda: page.script("return WebPage.wakeUpAsked"))
        clock = time.monotonic()
        counted = 0
        for name, clicks, repeats, every, steps in read_cases():
            with self.subTest(name):
                clock += CASE_SPACING
                for round in range(repeats):
                    for key, at in steps:
                        time.sleep(max(0.0, clock + (round * every + at) / 1000 - time.monotonic()))
                        self.strike(key)
                clock = time.monotonic()
                counted += clicks
                page.wait_until(lambda: self.bar_width() >= 4 * counted, timeout=2)
                self.assertEqual(self.bar_width(), 4 * counted)


if __name__ == "__main__":
    unittest.main()
