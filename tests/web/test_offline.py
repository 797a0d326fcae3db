"""The page as an installed app: it installs, plays with the network cut or stalled after
one visit, sees changed art on a later load, and takes a new release in place of the old.
And a first visit whose art the server never answers for."""

import re
import unittest

import test_game as attempt
from page import Page, Site

CACHE_NAMES = """
const done = arguments[arguments.length - 1];
caches.keys().then(done, () => done(null));
"""


class OfflineTest(unittest.TestCase):
    def setUp(self):
        self.site = Site()
        self.page = Page(self.site)
        # The worker has filled its cache once it controls the page.
        self.page.wait_until(lambda: self.page.script("return !!navigator.serviceWorker.controller"),
                             timeout=60)

    def tearDown(self):
        self.page.close()
        self.site.close()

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

    def test_a_new_release_replaces_the_cache_on_its_next_load(self):
        page = self.page
        [old] = self.cache_names()
        worker = self.site.read("service-worker.js").decode()
        self.site.write("service-worker.js",
                        re.sub(r'(const version = ")', r"\1next-", worker, count=1).encode())
        page_source = self.site.read("index.html").decode()
        self.site.write("index.html", page_source.replace(
            "<title>", '<meta name="release" content="next"><title>').encode())

        page.reload()
        page.wait_until(lambda: self.cache_names() == [re.sub(r" [^ ]*$", " next-", old) + old.split()[-1]],
                        timeout=30)
        page.reload()
        self.assertTrue(page.script("return !!document.querySelector('meta[name=release]')"))


if __name__ == "__main__":
    unittest.main()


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
