"""Whole attempts on the page with real mouse events, checked in the canvas's pixels."""

import os
import re
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page import OnePageTest, Page, Site, read_bitmap

SOURCE = os.environ["POKUTARA_SOURCE"]
JAPANESE_FACE = os.environ["POKUTARA_JAPANESE_FACE"]
ART = {name: read_bitmap(os.path.join(SOURCE, "cg", name + ".bmp"))
       for name in ("h", "a1", "a2", "a3", "b")}

THROWER = (536, 272)
PROJECTILE_HOME = (474, 272)
MESSAGE_LINE = (112, 416, 408, 17)
BAR_ROW = 16
WHITE = 0xFFFFFF
# Background spots far enough apart that no two successive clicks make a double-click.
SPOTS = [(60, 150), (300, 150), (60, 330), (300, 330)]


def landing_left(counted):
    """Where the projectile comes down: 3-pixel steps left until it has gone 4 per click."""
    return PROJECTILE_HOME[0] - 3 * -(-4 * counted // 3)


def composed(thrower, projectile_left, bar_width):
    """The play field as the layer draws it, message line aside."""
    frame = [row[:] for row in ART["h"]]

    def sprite(picture, left, top):
        key = picture[-1][0]
        for y, row in enumerate(picture):
            for x, pixel in enumerate(row):
                if pixel != key and 0 <= left + x < 640:
                    frame[top + y][left + x] = pixel

    sprite(ART[thrower], *THROWER)
    sprite(ART["b"], projectile_left, PROJECTILE_HOME[1])
    for y in range(8, 24):
        frame[y][:bar_width] = [WHITE] * bar_width
    return frame


def outside_message_line(frame):
    left, top, width, height = MESSAGE_LINE
    return [[pixel for x, pixel in enumerate(row)
             if not (top <= y < top + height and left <= x < left + width)]
            for y, row in enumerate(frame)]


class GameTest(OnePageTest):
    def bar_width(self):
        row = self.page.pixels(0, BAR_ROW, 640, 1)[0]
        width = next((x for x, pixel in enumerate(row) if pixel != WHITE), 640)
        self.assertNotEqual(row[width], WHITE)
        return width

    def message_extent(self):
        """The columns of the message line that hold light text pixels, or None."""
        left, top, width, height = MESSAGE_LINE
        rows = self.page.pixels(left, top, width, height)
        columns = [x for x in range(width)
                   if any(min((row[x] >> 16) & 255, (row[x] >> 8) & 255, row[x] & 255) > 200
                          for row in rows)]
        return (left + columns[0], left + columns[-1] + 1) if columns else None

    def expected_extent(self, text):
        """Where the browser puts `text` centred in the message line, in the game's face."""
        left, _, width, _ = MESSAGE_LINE
        advance = self.page.script(
            "const c = document.createElement('canvas').getContext('2d');"
            "c.font = arguments[1];"
            "return c.measureText(arguments[0]).width;",
            text, f'bold 16px Tahoma, "{JAPANESE_FACE}"')
        return left + (width - advance) / 2, left + (width + advance) / 2

    def start_countdown(self):
        page = self.page
        page.click(*SPOTS[0])
        page.wait_until(lambda: page.pixels(0, 40, 640, 1)[0] == ART["h"][40])
        page.click(*SPOTS[1])
        page.wait_until(self.message_extent)

    def test_an_attempt_from_title_to_reset(self):
        page = self.page
        self.start_countdown()
        counted = 0
        for i in range(10):
            page.click(*SPOTS[(i + 2) % len(SPOTS)])
            counted += 1
        # A double-click on one spot counts once.
        page.double_click(*SPOTS[0])
        counted += 1
        page.wait_until(lambda: self.bar_width() == 4 * counted)
        self.assertEqual(self.bar_width(), 4 * counted)

        # The throw: the throwing pose, then the flight leaves the projectile's home.
        page.wait_until(lambda: page.pixels(*THROWER, 64, 96) !=
                        [row[THROWER[0]:THROWER[0] + 64] for row in composed("a1", 474, 0)[272:368]],
                        timeout=12)
        landed = composed("a3", landing_left(counted), 4 * counted)
        page.wait_until(lambda: outside_message_line(page.pixels()) == outside_message_line(landed),
                        timeout=5)

        # The record, centred in the message line.
        record = f"タダイマノキロク　{4 * counted}　メートル"
        shown, expected = self.message_extent(), self.expected_extent(record)
        self.assertAlmostEqual(shown[0], expected[0], delta=2)
        self.assertAlmostEqual(shown[1], expected[1], delta=2)

        # One more click resets the field.
        page.click(*SPOTS[2])
        page.wait_until(lambda: outside_message_line(page.pixels()) ==
                        outside_message_line(composed("a1", PROJECTILE_HOME[0], 0)))
        self.assertIsNone(self.message_extent())

    def test_press_on_background_released_outside_the_canvas_counts_nothing(self):
        page = self.page
        self.start_countdown()
        page.click(*SPOTS[2])
        page.wait_until(lambda: self.bar_width() == 4)
        page.press(*SPOTS[3])
        page.release(-40, 200)  # left of the canvas, the pointer captured
        page.press(SPOTS[3][0], 290)
        page.release(560, 300)  # over the thrower: still the background's click
        page.wait_until(lambda: self.bar_width() == 8)
        self.assertEqual(self.bar_width(), 8)

    def test_a_finger_plays_as_the_mouse(self):
        page = self.page
        page.tap(*SPOTS[0])
        page.wait_until(lambda: page.pixels(0, 40, 640, 1)[0] == ART["h"][40])
        for spot in SPOTS[1:]:
            page.tap(*spot)
        page.wait_until(lambda: self.bar_width() == 8)
        self.assertEqual(self.bar_width(), 8)

    def test_about_box_over_a_running_countdown(self):
        page = self.page
        self.start_countdown()
        page.click(*SPOTS[2])
        page.menu("ヘルプ(Z)", "バージョン情報(Z)")
        page.wait_until(page.box)
        self.assertEqual(page.box(), [
            "information", "情報",
            "ポクタラ Ver 1.0\n\nクリックを連打して、力いっぱい遠くへ投げよう！", "OK"])
        # Clicks on the field go nowhere while the box is open...
        page.click(*SPOTS[3])
        # ...but the timers tick on: the countdown ends and the flight lands behind it.
        landed = composed("a3", landing_left(1), 4)
        page.wait_until(lambda: outside_message_line(page.pixels()) == outside_message_line(landed),
                        timeout=14)
        self.assertIsNotNone(page.box())
        ActionChains(page.driver).send_keys(Keys.ENTER).perform()
        page.wait_until(lambda: page.box() is None)

    def test_exit_from_the_menu_key_ends_the_game(self):
        page = self.page
        self.start_countdown()
        ActionChains(page.driver).key_down(Keys.ALT).send_keys("y").key_up(Keys.ALT).perform()
        page.wait_until(lambda: page.script("return !document.getElementById('ended').hidden"))
        self.assertFalse(page.script("return WebPage.wakeUpAsked"))
        frame = page.pixels()
        page.click(*SPOTS[2])
        self.assertEqual(page.pixels(), frame)
        # The page offers to start again: a fresh game on its title picture.
        title = read_bitmap(os.path.join(SOURCE, "src/res/title.bmp"))
        page.driver.find_element("id", "restart").click()
        page.wait_until(lambda: page.script(
            "return typeof WebPage !== 'undefined' && WebPage.firstFrameAt !== null"
            " && !document.body.classList.contains('ended')"))
        self.assertEqual(page.pixels(), title)


class RecordTest(OnePageTest):
    """The page's own record beside the game, kept in the browser."""

    PANEL = """
    const columns = [...document.querySelectorAll('#rhythm li')];
    return {
      best: document.getElementById('best-metres').textContent,
      date: document.getElementById('best-date').textContent,
      clicks: columns.map((column) => Number(column.textContent)),
      busiest: columns.findIndex((column) => column.classList.contains('busiest')),
    };
    """

    def panel(self):
        return self.page.script(self.PANEL)

    start_countdown = GameTest.start_countdown
    message_extent = GameTest.message_extent

    def test_best_record_and_rhythm_outlive_a_reload_until_cleared_unless_taken_back(self):
        page = self.page
        empty = {"best": "－", "date": "", "clicks": [0] * 10, "busiest": -1}
        self.assertEqual(self.panel(), empty)
        self.start_countdown()
        for spot in SPOTS[2:] + SPOTS[:1]:
            page.click(*spot)
        page.wait_until(lambda: self.panel()["best"] == "12 メートル", timeout=16)
        today = page.script("return new Date().toLocaleDateString('ja-JP')")
        shown = self.panel()
        self.assertEqual([shown["best"], shown["date"], sum(shown["clicks"])],
                         ["12 メートル", today, 3])
        self.assertEqual(shown["busiest"], shown["clicks"].index(max(shown["clicks"])))

        page.reload()
        self.assertEqual(self.panel(), shown)
        # Cleared, it is offered back once.
        page.driver.find_element("id", "clear-record").click()
        self.assertEqual(self.panel(), empty)
        page.driver.find_element("id", "undo-clear").click()
        self.assertEqual(self.panel(), shown)
        page.reload()
        self.assertEqual(self.panel(), shown)
        page.driver.find_element("id", "clear-record").click()
        self.assertEqual(self.panel(), empty)
        page.reload()
        self.assertEqual(self.panel(), empty)
        self.assertFalse(page.driver.find_element("id", "undo-clear").is_displayed())


class ArtErrorTest(unittest.TestCase):
    CASES = [
        # The system's reason may carry its own full stop before the one the box adds.
        ("missing", {"without": ["cg/h.bmp"]},
         r"ファイル\"/cg/h\.bmp\"は開けません。指定されたファイルが見つかりません。?\."),
        # The server has no page for a folder without an index, so the file is not there.
        ("a folder under its name", {"folders": ["cg/h.bmp"]},
         r"ファイル\"/cg/h\.bmp\"は開けません。指定されたファイルが見つかりません。?\."),
        ("not a bitmap", {"replaced": {"cg/h.bmp": b"GIF89a, not a bitmap at all"}},
         r"ビットマップイメージが不正です\."),
        ("cut in its header", {"replaced": {"cg/h.bmp": b"BM\x36\x00\x00\x00"}},
         r"ストリームからの読み込みエラー\."),
    ]

    def test_a_broken_play_field_shows_its_error_and_the_game_goes_on(self):
        for name, changes, text in self.CASES:
            with self.subTest(name):
                site = Site(**changes)
                page = Page(site)
                try:
                    title = page.pixels()
                    # The game goes on: the same click fails again (a spot aside, as two
                    # presses on one spot within half a second are a double-click).
                    for spot in SPOTS[:2]:
                        page.click(*spot)
                        page.wait_until(page.box)
                        kind, caption, shown, button = page.box()
                        self.assertEqual([kind, caption, button], ["error", "pokutara", "OK"])
                        self.assertRegex(shown, "^" + text + "$")
                        page.driver.find_element("css selector", "dialog.box .ok").click()
                        page.wait_until(lambda: page.box() is None)
                        self.assertEqual(page.pixels(), title)
                finally:
                    page.close()
                    site.close()


if __name__ == "__main__":
    unittest.main()
