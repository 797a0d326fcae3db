"""The backend contract's timer and text cases (tests/contract) in Chromium: the same C++
cases as on the other backends, built for the browser with its backend (WebContractTest.cpp).
Each case runs the page's message loop to its end, so each gets a page load of its own."""

import os
import unittest

from page import Page, Site

CONTRACT_SITE = os.environ["POKUTARA_CONTRACT_SITE"]


class BackendContractTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(source=CONTRACT_SITE)
        cls.page = Page(cls.site, query="?", shows_frame=False)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.site.close()

    def test_every_case(self):
        page = self.page
        cases = page.wait_until(lambda: page.script("return window.contractCases"), timeout=20)
        self.assertTrue(cases)
        for name in cases:
            with self.subTest(name):
                page.driver.get(self.site.url + "?case=" + name)
                outcome = page.wait_until(
                    lambda: page.script("return window.contractOutcome"), timeout=20)
                self.assertTrue(outcome["passed"], outcome["failures"])


if __name__ == "__main__":
    unittest.main()
