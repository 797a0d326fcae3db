"""The page as an installed app: it installs, plays with the network cut or stalled after
one visit, sees changed art on a later load, and takes a new release in place of the old.
And a first visit whose art the server never answers for."""

import os
import re
import shutil
import tempfile
import unittest

from selenium.webdriver.common.by import By

import test_game as attempt
from page import SITE, OnePageTest, Page, Site

SHOWN_BOX = """
const element = document.querySelector(arguments[0]);
const r = element.getBoundingClientRect();
return element.checkVisibility({visibilityProperty: true}) && [r.left, r.top, r.right, r.bottom];
"""

CACHE_NAMES = """
const done = arguments[arguments.length - 1];
caches.keys().then(done, () => done(null));
"""


class OfflineTest(OnePageTest):
    def setUp(self):
        super().setUp()
        # The worker has filled its cache once it controls the page.
        self.page.wait_until(lambda: self.page.script("return !!navigator.serviceWorker.controller"),
                             timeout=60)

    def cache_names(self):
        return self.page.driver.execute_async_script(CACHE_NAMES)

    def test_installs_and_plays_a_whole_attempt_with_the_network_cut(self):
        page = self.page
        self.assertEqual(page.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        self.site.cut_off()
        page.reload()
        page.click(*attempt.SPOTS[0])
        page.wait_until(lambda: page.pixels(0, 40, 640, 1)[0] == attempt.ART["h"][40])
        page.click(*attempt.SPOTS[1])
        for spot in attempt.SPOTS[2:]:
            page.click(*spot)
        landed = attempt.composed("a3", attempt.landing_left(2), 8)
        page.wait_until(lambda: attempt.outside_message_line(page.pixels()) ==
                        attempt.outside_message_line(landed), timeout=16)
        self.assertIsNone(page.box())

    def test_with_the_art_stalled_after_one_visit_the_first_click_is_answered_at_once(self):
        page = self.page
        self.site.stall("/cg/")
        page.reload()
        page.click(*attempt.SPOTS[0])
        page.wait_until(lambda: page.pixels(0, 40, 640, 1)[0] == attempt.ART["h"][40], timeout=1)
        page.click(*attempt.SPOTS[1])
        page.wait_until(lambda: page.script("return WebPage.wakeUpAsked"), timeout=1)
        self.assertIsNone(page.box())

    def test_art_changed_on_the_server_is_read_on_a_later_load(self):
        page = self.page
        self.site.write("cg/h.bmp", b"GIF89a, not a bitmap at all")
        page.reload()
        # Read from the cache at once while the server is asked: the next load has it.
        page.wait_until(lambda: self.cached_size("cg/h.bmp") == len(self.site.read("cg/h.bmp")),
                        timeout=10)
        page.reload()
        page.click(*attempt.SPOTS[0])
        page.wait_until(page.box)
        self.assertIn("ビットマップイメージが不正です", page.box()[2])

    def cached_size(self, path):
        return self.page.driver.execute_async_script("""
            const [path, done] = arguments;
            caches.keys()
              .then((names) => caches.open(names[0]))
              .then((cache) => cache.match(path))
              .then((response) => (response ? response.arrayBuffer() : null))
              .then((bytes) => done(bytes && bytes.byteLength), () => done(null));
            """, path)

    def test_a_new_release_is_offered_on_its_next_load_and_replaces_the_cache(self):
        page = self.page
        [old] = self.cache_names()
        release_next(self.site)
        page.reload()
        # The page runs the release it loaded, and offers the new one beside the scene.
        notice = page.wait_until(lambda: page.script(SHOWN_BOX, "#new-release"), timeout=30)
        self.assertIn("新しい版があります", page.script(
            "return document.getElementById('new-release').textContent"))
        self.assertFalse(overlap(notice, page.script(SHOWN_BOX, "#client")))
        scope, version = old.rsplit(" ", 1)
        page.wait_until(lambda: self.cache_names() == [f"{scope} next-{version}"], timeout=10)
        page.driver.find_element(By.ID, "take-new-release").click()
        page.wait_until(lambda: page.script("return !!document.querySelector('meta[name=release]')"))

def release_next(site, folder=""):
    """A new release of the site's page in `folder`: its worker and its page changed."""
    worker = site.read(folder + "service-worker.js").decode()
    site.write(folder + "service-worker.js",
               re.sub(r'(const version = ")', r"\1next-", worker, count=1).encode())
    page_source = site.read(folder + "index.html").decode()
    site.write(folder + "index.html", page_source.replace(
        "<title>", '<meta name="release" content="next"><title>').encode())


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class TwoInstallsTest(unittest.TestCase):
    def test_two_installs_on_one_origin_keep_their_caches_through_a_release(self):
        # The site twice, under /a/ and /b/.
        both = tempfile.mkdtemp(prefix="pokutara-two-")
        for folder in ("a", "b"):
            shutil.copytree(SITE, os.path.join(both, folder))
        site = Site(source=both)
        shutil.rmtree(both)
        origin = site.url.rsplit("/", 1)[0]
        site.url = origin + "/a/index.html"
        page = Page(site)
        try:
            controlled = "return !!navigator.serviceWorker.controller"
            page.wait_until(lambda: page.script(controlled), timeout=60)
            page.driver.get(origin + "/b/index.html")
            page.wait_until(lambda: page.script(controlled), timeout=60)
            names = page.driver.execute_async_script(CACHE_NAMES)
            self.assertEqual(sorted(name.split()[1] for name in names),
                             [origin + "/a/", origin + "/b/"])
            release_next(site, "b/")
            page.reload()
            [a] = [name for name in names if f"{origin}/a/ " in name]
            [b] = [name for name in names if f"{origin}/b/ " in name]
            b_next = b.replace("/b/ ", "/b/ next-")
            page.wait_until(lambda: sorted(page.driver.execute_async_script(CACHE_NAMES)) ==
                            sorted([a, b_next]), timeout=30)
        finally:
            page.close()
            site.close()


class FirstVisitTest(unittest.TestCase):
    def test_art_the_server_never_answers_for_cannot_be_opened_after_the_time_limit(self):
        site = Site()
        site.stall("/cg/")
        page = Page(site)
        try:
            page.click(*attempt.SPOTS[0])
            # The limit and a few seconds for a slow machine.
            box = page.wait_until(page.box, timeout=15)
            self.assertRegex(box[2], r"ファイル\"/cg/h\.bmp\"は開けません。"
                                     r"サーバーから応答がありませんでした。\.$")
        finally:
            page.close()
            site.close()


if __name__ == "__main__":
    unittest.main()
