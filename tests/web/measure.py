"""Figures of the browser build, run by hand (not a test: timing belongs to no test).

    POKUTARA_SITE=build-web/site POKUTARA_SOURCE=. /usr/bin/python3 tests/web/measure.py

Prints the download's sizes, the time from navigation to the first frame (also on
Chromium's throttled networks, on a first visit and from the cache), how the game's timers
hold their intervals (its countdown of ten 1000 ms ticks started by a click, and the 20 ms
steps of the flight after it), and when a flight run behind another tab lands. The figures
bench/run puts in its table are also printed as its rows (see bench/Rows.h); those with a
goal are taken twice, in turns, the second time being the row's A/A pair.
"""

import os
import sys
import statistics
import time

from page import SITE, Page, Site

RUNS = 5
SPOTS = [(60, 150), (300, 150)]

# Records when each release reaches the game's queue, when each wake-up of its timers does,
# and when each frame that redraws the whole thrower (the throw's pose, then the landing's)
# reaches the canvas.
RECORD_THROW = """
window.releases = []; window.wakeUps = []; window.throwerShown = [];
const enqueue = WebPage.enqueue.bind(WebPage), present = WebPage.present.bind(WebPage);
WebPage.enqueue = (event) => {
  if (event[0] === WebPage.released) window.releases.push(performance.now());
  if (event[0] === WebPage.woken) window.wakeUps.push(performance.now());
  enqueue(event);
};
WebPage.present = (rgba, left, top, width, height) => {
  if (left <= 536 && top <= 272 && left + width >= 600 && top + height >= 368)
    window.throwerShown.push(performance.now());
  present(rgba, left, top, width, height);
};
"""
HIDDEN_FOR = 15  # s
# Ten counted clicks: a flight of 7 steps up, 14 left, 7 down and the landing tick.
FLIGHT_TICKS = 29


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


def row(figure, ours, reference, theirs, unit, goal="-", same=None):
    twice = f"\t{same[0]:.6g}\t{same[1]:.6g}" if same else ""
    print(f"row\t{figure}\t{ours:.6g}\t{reference}\t{theirs:.6g}\t{unit}\t{goal}{twice}")
    sys.stdout.flush()


def medians_in_turns(values):
    """The median of the runs taken first in each turn, and of those taken second."""
    return statistics.median(values[0::2]), statistics.median(values[1::2])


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
    files; on each throttled network, and on the machine's own loopback. Each is taken in
    two turns of RUNS runs, the first figure and its A/A pair."""
    for name, bits, latency, goal in NETWORKS + [("not throttled", None, 0, None)]:
        cold, warm, sent = [], [], []
        for _ in range(2 * RUNS):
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
            cold_twice = medians_in_turns(cold)
            row(f"browser, {name} network: first frame of a first visit (median of {RUNS})",
                cold_twice[0], "-", 0, "ms", f"value<={goal}", cold_twice)
            row(f"browser, {name} network: bytes sent before the first frame"
                f" (median of {RUNS})", medians_in_turns(sent)[0], "-", 0, "bytes")
        warm_twice = medians_in_turns(warm)
        row(f"browser, {name} network: first frame from the cache (median of {RUNS})",
            warm_twice[0], "-", 0, "ms", f"value<={WARM_GOAL}", warm_twice)


def timers(site):
    """The game's own countdown of ten 1000 ms ticks, started by a click, then the 20 ms
    steps of the flight that follows it: each a wake-up of the game's timers."""
    page = Page(site)
    try:
        page.script(RECORD_THROW)
        page.click(*SPOTS[0])
        time.sleep(0.6)
        page.click(*SPOTS[1])
        for i in range(10):
            page.click(*SPOTS[i % 2])
        page.wait_until(lambda: len(page.script("return window.throwerShown")) >= 3, timeout=15)
        start = page.script("return window.releases")[1]
        wakeUps = page.script("return window.wakeUps")
        countdown = [t for t in wakeUps if t > start][:10]
        gaps = [b - a for a, b in zip([start] + countdown, countdown)]
        print(f"countdown: ten ticks {countdown[-1] - start:.1f} ms after it started;"
              f" intervals {', '.join(f'{g:.0f}' for g in gaps)} ms")
        row("browser: 1000 ms timer, 10 ticks, start to last", countdown[-1] - start,
            "when the last tick was due", 10000, "ms")
        flight = [t for t in wakeUps if t > countdown[-1]][:FLIGHT_TICKS]
        gaps = [b - a for a, b in zip([countdown[-1]] + flight, flight)]
        print(f"flight: {len(gaps)} intervals, mean {statistics.mean(gaps):.3f} ms,"
              f" min {min(gaps):.2f}, max {max(gaps):.2f}, stdev {statistics.stdev(gaps):.2f}")
        row(f"browser: 20 ms timer, mean of {len(gaps)} intervals", statistics.mean(gaps),
            "the interval", 20, "ms")
    finally:
        page.close()


def hidden_tab(site):
    """An attempt whose countdown and flight run behind another tab, in a browser that slows
    a hidden page's own timers as a player's does."""
    page = Page(site, throttled_when_hidden=True)
    try:
        page.script(RECORD_THROW)
        page.click(*SPOTS[0])
        time.sleep(0.6)
        page.click(*SPOTS[1])
        for i in range(10):
            page.click(*SPOTS[i % 2])
        page.driver.execute_cdp_cmd("Target.createTarget", {"url": "about:blank"})
        hidden = page.script("return document.visibilityState")
        time.sleep(HIDDEN_FOR)
        page.driver.execute_cdp_cmd("Page.bringToFront", {})
        start = page.script("return window.releases")[1]
        # The first frames cover the thrower too; the throw and the landing come 10 s on.
        shown = [t for t in page.script("return window.throwerShown") if t > start + 5000]
        if len(shown) < 2:
            print(f"tab {hidden} for {HIDDEN_FOR} s: no landing yet, throw at"
                  f" {[round(t - start) for t in shown]} ms after the countdown started")
            return
        thrown, landed = shown[:2]
        print(f"tab {hidden} for {HIDDEN_FOR} s: the throw {thrown - start - 10000:+.0f} ms from its"
              f" due time, the landing {landed - start - 10000 - 20 * FLIGHT_TICKS:+.0f} ms"
              f" (flight {landed - thrown:.0f} ms, due {20 * FLIGHT_TICKS})")
        row("browser, hidden tab: the landing after its due time", landed - start - 10000
            - 20 * FLIGHT_TICKS, "-", 0, "ms")
    finally:
        page.close()


if __name__ == "__main__":
    sizes()
    site = Site()
    try:
        first_frames(site)
        first_frames_throttled(site)
        timers(site)
        hidden_tab(site)
    finally:
        site.close()
