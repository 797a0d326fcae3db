"""The page on phones, tablets and desktops: the window fits the screen and a tap lands
on the pixel under the finger."""

import unittest

from page import Page, Site

SCREENS = [(390, 844), (844, 390), (1280, 800)]
PIXEL_RATIOS = [1, 2, 3]
# Corners, the middle, the thrower's box and the message line: spots at both ends of each
# axis, where a rounding slip would show first. (The top left corner lies under the menu
# bar's buttons, to which the browser hands a touch that comes that close.)
PIXELS = [(639, 0), (0, 479), (639, 479), (320, 240), (536, 272), (519, 432)]

RECORD_PRESSES = """
window.presses = [];
const enqueue = WebPage.enqueue.bind(WebPage);
WebPage.enqueue = (event) => {
  if (event[0] === WebPage.pressed) window.presses.push([event[1], event[2]]);
  enqueue(event);
};
"""

AFTER_NEXT_FRAME = """
return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
"""

BOXES = """
const box = (element) => {
  const r = element.getBoundingClientRect();
  return [r.left, r.top, r.right, r.bottom];
};
const aside = document.getElementById('beside-window');
return {
  viewport: [innerWidth, innerHeight],
  scrolls: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
  window: box(document.getElementById('window')),
  client: box(document.getElementById('client')),
  aside: aside.classList.contains('placed') ? box(aside) : null,
};
"""


def inside(box, width, height):
    left, top, right, bottom = box
    return left >= 0 and top >= 0 and right <= width + 0.01 and bottom <= height + 0.01


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class ScreenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site()
        cls.page = Page(cls.site)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.site.close()

    def show_as(self, width, height, ratio):
        page = self.page
        page.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=ratio, mobile=True)
        page.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        page.wait_until(lambda: page.script("return [innerWidth, innerHeight]") == [width, height])
        # Opened anew, as on that device: the emulated ratio's change fires no event of its own.
        page.reload()
        page.script(RECORD_PRESSES)
        # The page places its window on the resize event, which the browser fires with the
        # next frame's rendering rather than with the change itself.
        page.script(AFTER_NEXT_FRAME)
        return page.script(BOXES)

    def tap(self, x, y):
        """A touch at the middle of client pixel (x, y), between the screen's pixels."""
        page = self.page
        left, top = page.point(x, y)
        page.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": left, "y": top}])
        page.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def test_the_window_fills_the_screen_and_taps_land_on_their_pixel(self):
        page = self.page
        for width, height in SCREENS:
            for ratio in PIXEL_RATIOS:
                with self.subTest(screen=f"{width}x{height}", ratio=ratio):
                    boxes = self.show_as(width, height, ratio)
                    self.assertTrue(inside(boxes["window"], width, height), boxes)
                    self.assertEqual(boxes["scrolls"], [width, height])
                    # The largest size that fits, at a whole multiple where one does; else
                    # the largest in whole device pixels (steps of a 160th of the scene),
                    # or any size below one device pixel to a scene pixel.
                    frame_width = boxes["window"][2] - boxes["window"][0]
                    frame_height = boxes["window"][3] - boxes["window"][1]
                    scale = (boxes["client"][2] - boxes["client"][0]) / 640
                    fit = min(width * scale / frame_width, height * scale / frame_height)
                    if fit >= 1:
                        self.assertAlmostEqual(scale, int(fit), places=3)
                    else:
                        self.assertLessEqual(scale, fit + 1e-3)
                        self.assertGreater(scale, fit - 1 / (160 * ratio) - 1e-3)
                    # The canvas one to one with the screen's pixels, within the 64th of a
                    # CSS pixel that the browser lays boxes out in, unless it is shrunk
                    # below one of them to a scene pixel.
                    if scale * ratio >= 1:
                        self.assertAlmostEqual(640 * scale * ratio, round(640 * scale * ratio),
                                               delta=ratio / 64)
                    if boxes["aside"]:
                        self.assertTrue(inside(boxes["aside"], width, height), boxes)
                        self.assertFalse(overlap(boxes["aside"], boxes["window"]), boxes)

                    for x, y in PIXELS:
                        page.script("window.presses = []")
                        self.tap(x, y)
                        self.assertEqual(page.wait_until(lambda: page.script("return presses[0]")),
                                         [x, y])

    def test_a_box_stays_on_the_narrowest_screen(self):
        page = self.page
        width, height = SCREENS[0]
        self.show_as(width, height, 3)
        page.menu("ヘルプ(Z)", "バージョン情報(Z)")
        page.wait_until(page.box)
        box = page.script("const r = document.querySelector('dialog.box').getBoundingClientRect();"
                          "return [r.left, r.top, r.right, r.bottom];")
        self.assertTrue(inside(box, width, height), box)
        page.driver.find_element("css selector", "dialog.box .ok").click()
        page.wait_until(lambda: page.box() is None)


if __name__ == "__main__":
    unittest.main()
