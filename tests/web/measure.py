"""Figures of the browser build, run by hand (not a test: timing belongs to no test).

    POKUTARA_SITE=build-web/site POKUTARA_SOURCE=. /usr/bin/python3 tests/web/measure.py

Prints the download's sizes, the time from navigation to the first frame (also on
Chromium's throttled networks, on a first visit and from the cache), and how the
page's timers hold their intervals: a page-side run of a 20 ms timer, and the game's own
countdown of ten 1000 ms ticks started by a click. The figures bench/run puts in its table
are also printed as its rows (see bench/Rows.h).
"""

import os
import sys
import statistics
import time

from page import SITE, Page, Site

RUNS = 5
SPOTS = [(60, 150), (300, 150)]

# Records when each tick reaches the game's queue, per timer, and when each timer started.
RECORD_TICKS = """
window.ticks = {}; window.started = {};
const enqueue = WebPage.enqueue.bind(WebPage), start = WebPage.startTimer.bind(WebPage);
WebPage.enqueue = (event) => {
  if (event[0] === WebPage.ticked) (window.ticks[event[1]] ||= []).push(performance.now());
  enqueue(event);
};
WebPage.startTimer = (interval) => {
  const id = start(interval); window.started[id] = performance.now(); return id;
};
"""


# Chromium's throttled networks: a name, bits per second down and up, the round trip in
# ms, and the goal for the first frame in ms.
NETWORKS = [
    ("4G-like 9 Mbit/s 85 ms", 9_000_000, 85, 1000),
    ("slow 1.6 Mbit/s 150 ms", 1_600_000, 150, 2500),
]
WARM_GOAL = 150

# What crossed the network until the first frame: the page and every resource done by then.
BYTES_TO_FIRST_FRAME = """
const until = WebPage.firstFrameAt;
return performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
  .filter((entry) => entry.responseEnd <= until)
  .reduce((sum, entry) => sum + entry.transferSize, 0);
"""


def row(figure, ours, reference, theirs, unit, goal="-"):
    print(f"row\t{figure}\t{ours:.6g}\t{reference}\t{theirs:.6g}\t{unit}\t{goal}")
    sys.stdout.flush()


def sizes():
    for name in sorted(os.listdir(SITE)):
        path = os.path.join(SITE, name)
        if os.path.isfile(path) and not name.endswith((".br", ".gz")):
            size = os.path.getsize(path)
            sent = os.path.getsize(path + ".br") if os.path.exists(path + ".br") else size
            print(f"{name:24} {size:8} bytes, {sent:8} as sent (brotli where the build wrote it)")
    art = sum(os.path.getsize(os.path.join(SITE, "cg", n)) for n in os.listdir(os.path.join(SITE, "cg"))
              if n.endswith(".bmp"))
    print(f"{'cg/ (five bitmaps)':24} {art:8} bytes")


def first_frames(site):
    times = []
    for _ in range(RUNS):
        page = Page(site)
        times.append(page.script("return WebPage.firstFrameAt"))
        page.close()
    print(f"first frame after navigation: {', '.join(f'{t:.0f}' for t in times)} ms"
          f" (median {statistics.median(times):.0f} ms)")
    row(f"browser: navigation to the first frame (median of {RUNS})", statistics.median(times),
        "-", 0, "ms")


def throttled(bits, latency):
    def emulate(page):
        page.cdp("Network.enable")
        page.cdp("Network.emulateNetworkConditions", offline=False, latency=latency,
                 downloadThroughput=bits / 8, uploadThroughput=bits / 8)
    return emulate


def first_frames_throttled(site):
    """A first visit with nothing cached, then a reload once the service worker holds the
    files; on each throttled network, and on the machine's own loopback."""
    for name, bits, latency, goal in NETWORKS + [("not throttled", None, 0, None)]:
        cold, warm, sent = [], [], []
        for _ in range(RUNS):
            page = Page(site, throttled(bits, latency) if bits else None)
            try:
                cold.append(page.script("return WebPage.firstFrameAt"))
                sent.append(page.script(BYTES_TO_FIRST_FRAME))
                page.wait_until(lambda: page.script("return !!navigator.serviceWorker.controller"),
                                timeout=60)
                page.reload()
                warm.append(page.script("return WebPage.firstFrameAt"))
            finally:
                page.close()
        print(f"{name}: first frame {', '.join(f'{t:.0f}' for t in cold)} ms on a first visit,"
              f" {', '.join(f'{t:.0f}' for t in warm)} ms from the cache;"
              f" {', '.join(str(b) for b in sent)} bytes before it")
        if goal:
            row(f"browser, {name} network: first frame of a first visit (median of {RUNS})",
                statistics.median(cold), "-", 0, "ms", f"value<={goal}")
            row(f"browser, {name} network: bytes sent before the first frame"
                f" (median of {RUNS})", statistics.median(sent), "-", 0, "bytes")
        row(f"browser, {name} network: first frame from the cache (median of {RUNS})",
            statistics.median(warm), "-", 0, "ms", f"value<={WARM_GOAL}")


def timers(site):
    page = Page(site)
    try:
        page.script(RECORD_TICKS)
        # A 20 ms timer of the page's own, as the flight's: its ticks go to the game,
        # which drops ticks of timers it does not know.
        timer = page.script("return WebPage.startTimer(20)")
        time.sleep(5)
        page.script("WebPage.stopTimer(arguments[0])", timer)
        ticks = page.script("return window.ticks[arguments[0]]", timer)
        gaps = [b - a for a, b in zip(ticks, ticks[1:])]
        print(f"20 ms timer: {len(gaps)} intervals, mean {statistics.mean(gaps):.3f} ms,"
              f" min {min(gaps):.2f}, max {max(gaps):.2f}, stdev {statistics.stdev(gaps):.2f}")
        row(f"browser: 20 ms timer, mean of {len(gaps)} intervals", statistics.mean(gaps),
            "the interval", 20, "ms")

        for spot in SPOTS:
            page.click(*spot)
            time.sleep(0.6)
        page.wait_until(lambda: page.script(
            "return Object.entries(window.ticks).some(([id, t]) => id != arguments[0] && t.length >= 10)",
            timer), timeout=15)
        for id, started in page.script("return Object.entries(window.started)"):
            ticks = page.script("return window.ticks[arguments[0]]", id)
            if ticks and len(ticks) >= 10 and int(id) != timer:
                gaps = [b - a for a, b in zip([started] + ticks, ticks)]
                print(f"countdown: ten ticks {ticks[9] - started:.1f} ms after it started;"
                      f" intervals {', '.join(f'{g:.0f}' for g in gaps[:10])} ms")
                row("browser: 1000 ms timer, 10 ticks, start to last", ticks[9] - started,
                    "when the last tick was due", 10000, "ms")
    finally:
        page.close()


if __name__ == "__main__":
    sizes()
    site = Site()
    try:
        first_frames(site)
        first_frames_throttled(site)
        timers(site)
    finally:
        site.close()
