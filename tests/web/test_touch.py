"""The page on a touch screen: every touch on the scene is the field's, however close to
the scene's edge and however wide the finger, and every target is big enough for a
finger. Touches go through the DevTools protocol with their own timestamps and contact
radii, as a phone's reach the browser."""

import time
import unittest

from page import Page, Site

# Phones upright and on their side, and a tablet.
SCREENS = [(390, 844, 3), (844, 390, 3), (768, 1024, 2)]
INSETS = [1, 3, 6]  # CSS px inside the scene's edge
RADII = [1, 8, 15]  # CSS px of the finger's contact
ALONG = [0.01, 0.05, 0.1, 0.2, 0.5, 0.9, 0.99]  # of the edge's length
# Taps this far apart on the input clock, so that no two make a double-click.
TAP_SPACING = 0.6  # s
SMALLEST_TARGET = 24  # CSS px each way

RECORD_INPUT = """
window.taken = [];
const enqueue = WebPage.enqueue.bind(WebPage);
WebPage.enqueue = (event) => {
  if (event[0] === WebPage.pressed || event[0] === WebPage.menuChosen) {
    window.taken.push(event.slice(0, 3));
  }
  enqueue(event);
};
const choose = WebPage.choose.bind(WebPage);
WebPage.choose = (entry) => {
  window.taken.push(["chose", entry.command]);
  choose(entry);
};
"""

SCENE = """
const r = document.getElementById('client').getBoundingClientRect();
return [r.left, r.top, r.right, r.bottom];
"""

TARGETS = """
return [...document.querySelectorAll(arguments[0])]
  .filter((element) => element.getClientRects().length)
  .map((element) => {
    const r = element.getBoundingClientRect();
    return [element.textContent, r.width, r.height];
  });
"""


def edge_spots(scene):
    """Spots `INSETS` inside each edge of the scene, spread along it, with the scene pixel
    under each."""
    left, top, right, bottom = scene
    width, height = right - left, bottom - top
    for inset in INSETS:
        for share in ALONG:
            x, y = left + share * width, top + share * height
            yield from [(x, top + inset), (x, bottom - inset), (left + inset, y), (right - inset, y)]


class TouchTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site()

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def setUp(self):
        self.page = Page(self.site)

    def tearDown(self):
        self.page.close()

    def show_as(self, width, height, ratio):
        page = self.page
        page.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                 deviceScaleFactor=ratio, mobile=True)
        page.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.wait_until(lambda: page.script("return [innerWidth, innerHeight]") == [width, height])
        page.wait_until(lambda: page.script(
            "return document.getElementById('window').classList.contains('apart')"))
        # Placed on the resize event, which comes with the next frame's rendering.
        page.script("return new Promise((done) => requestAnimationFrame(() => "
                    "requestAnimationFrame(done)))")

    def input_taken(self):
        """What the last touch became, once it became anything."""
        page = self.page
        try:
            page.wait_until(lambda: page.script("return window.taken.length"), timeout=1)
        except AssertionError:
            pass
        return page.script("return window.taken")

    def test_every_touch_near_the_scenes_edges_is_the_fields(self):
        page = self.page
        page.script(RECORD_INPUT)
        clock = time.time()
        for width, height, ratio in SCREENS:
            self.show_as(width, height, ratio)
            scene = page.script(SCENE)
            scale = (scene[2] - scene[0]) / 640
            strays = []
            for radius in RADII:
                for x, y in edge_spots(scene):
                    clock += TAP_SPACING
                    page.script("window.taken = []")
                    point = {"x": x, "y": y, "radiusX": radius, "radiusY": radius, "id": 1}
                    page.cdp("Input.dispatchTouchEvent", type="touchStart",
                             touchPoints=[point], timestamp=clock)
                    page.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[],
                             timestamp=clock + 0.05)
                    taken = self.input_taken()
                    # The browser may move a wide finger's point, but not beyond the finger.
                    reach = radius / scale + 1
                    press_near = (len(taken) == 1 and taken[0][0] == 1 and
                                  abs(taken[0][1] - (x - scene[0]) / scale) <= reach and
                                  abs(taken[0][2] - (y - scene[1]) / scale) <= reach)
                    if not press_near:
                        strays.append((radius, round(x, 1), round(y, 1), taken))
            with self.subTest(screen=f"{width}x{height}"):
                self.assertEqual(strays, [])
                self.assertTrue(page.script("return WebPage.running"))

    def test_two_thumbs_mashing_count_every_tap(self):
        """Twenty pairs of taps by two thumbs 200 px apart, each down while the other is:
        forty presses, none a double-click's second, on phones upright and on their side."""
        page = self.page
        for width, height, ratio in SCREENS[:2]:
            with self.subTest(screen=f"{width}x{height}"):
                self.show_as(width, height, ratio)
                page.reload()
                clock = time.time()
                for left, right in [((60, 150), (300, 150)), ((60, 330), (300, 330))]:
                    clock += 1
                    page.real_press("touch", *left, clock)
                    page.real_release("touch", *left, clock + 0.05)
                    page.wait_until(lambda: page.script("return WebPage.queue.length === 0"))
                page.wait_until(lambda: page.script("return WebPage.wakeUpAsked"))
                for pair in range(20):
                    at = clock + 1 + pair * 0.2
                    page.real_press("touch", 100, 300, at, finger=1)
                    page.real_press("touch", 300, 300, at + 0.04, finger=2)
                    page.real_release("touch", 100, 300, at + 0.08, finger=1)
                    page.real_release("touch", 300, 300, at + 0.12, finger=2)
                page.wait_until(lambda: self.bar_width() == 4 * 40, timeout=2)

    def bar_width(self):
        row = self.page.pixels(0, 16, 640, 1)[0]
        return next((x for x, pixel in enumerate(row) if pixel != 0xFFFFFF), 640)

    def test_every_target_is_big_enough_for_a_finger(self):
        page = self.page
        for width, height, ratio in SCREENS:
            with self.subTest(screen=f"{width}x{height}"):
                self.show_as(width, height, ratio)
                targets = page.script(TARGETS, "#menu-bar > .menu > button, #clear-record")
                page.menu("ヘルプ(Z)")
                targets += page.script(TARGETS, ".drop-down button")
                page.menu("バージョン情報(Z)")
                page.wait_until(page.box)
                targets += page.script(TARGETS, "dialog.box button")
                page.driver.find_element("css selector", "dialog.box .ok").click()
                page.wait_until(lambda: page.box() is None)
                self.assertEqual(len(targets), 6)
                small = [t for t in targets if min(t[1:]) < SMALLEST_TARGET]
                self.assertEqual(small, [])
        page.menu("終了(Y)")
        page.wait_until(lambda: page.script("return !WebPage.running"))
        [restart] = page.script(TARGETS, "#restart")
        self.assertGreaterEqual(min(restart[1:]), SMALLEST_TARGET)


if __name__ == "__main__":
    unittest.main()
