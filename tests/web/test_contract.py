"""The backend contract's timer, text and scale cases (tests/contract) in Chromium: the same
C++ cases as on the other backends, built for the browser with its backend
(WebContractTest.cpp). Each case runs the page's message loop to its end, so each gets a page
load of its own; the scale cases get one on each screen below."""

import os
import unittest

from page import Page, Site

CONTRACT_SITE = os.environ["POKUTARA_CONTRACT_SITE"]

# Device pixel ratio, viewport, whether it is a touch screen, and the device pixels to a
# scene pixel the page must show the window at: the ratio alone, the page's own scale
# alone (a whole multiple of the window fits), and a phone, where the window is shrunk to
# the screen's width by whatever the page finds.
SCREENS = [
    (1, (1100, 900), False, 1),
    (1.25, (1100, 900), False, 1.25),
    (1.5, (1100, 900), False, 1.5),
    (2, (1100, 900), False, 2),
    (3, (1100, 900), False, 3),
    (1, (1400, 1100), False, 2),
    (3, (390, 844), True, None),
]


class BackendContractTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(source=CONTRACT_SITE)
        cls.page = Page(cls.site, query="?", shows_frame=False)
        cls.cases = cls.page.wait_until(lambda: cls.page.script("return window.contractCases"),
                                        timeout=20)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.site.close()

    def run_case(self, name, query=""):
        page = self.page
        page.driver.get(self.site.url + "?case=" + name + query)
        outcome = page.wait_until(lambda: page.script("return window.contractOutcome"), timeout=20)
        self.assertTrue(outcome["passed"], outcome["failures"])

    def test_every_case(self):
        for name in self.cases:
            if not name.startswith("WebScale."):
                with self.subTest(name):
                    self.run_case(name)

    def test_every_scale_case_on_every_screen(self):
        page = self.page
        scale_cases = [name for name in self.cases if name.startswith("WebScale.")]
        self.assertTrue(scale_cases)
        try:
            for ratio, (width, height), touch, scale in SCREENS:
                page.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                         deviceScaleFactor=ratio, mobile=touch)
                page.cdp("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=1)
                for name in scale_cases:
                    if scale is None and name.endswith("GivesTheScaleAskedFor"):
                        continue
                    with self.subTest(name, ratio=ratio, viewport=(width, height), touch=touch):
                        self.run_case(name, f"&scale={scale}" if scale else "")
        finally:
            page.cdp("Emulation.clearDeviceMetricsOverride")
            page.cdp("Emulation.setTouchEmulationEnabled", enabled=False)


if __name__ == "__main__":
    unittest.main()
