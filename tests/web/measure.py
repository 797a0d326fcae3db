"""Figures of the browser build, run by hand (not a test: timing belongs to no test).

    POKUTARA_SITE=build-web/site POKUTARA_SOURCE=. /usr/bin/python3 tests/web/measure.py

Prints the download's sizes, the time from navigation to the first frame, and how the
page's timers hold their intervals: a page-side run of a 20 ms timer, and the game's own
countdown of ten 1000 ms ticks started by a click. The figures bench/run puts in its table
are also printed as its rows (see bench/Rows.h).
"""

import gzip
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


def row(figure, ours, reference, theirs, unit):
    print(f"row\t{figure}\t{ours:.6g}\t{reference}\t{theirs:.6g}\t{unit}\t-")
    sys.stdout.flush()


def sizes():
    for name in sorted(os.listdir(SITE)):
        path = os.path.join(SITE, name)
        if os.path.isfile(path):
            data = open(path, "rb").read()
            print(f"{name:24} {len(data):8} bytes, {len(gzip.compress(data)):8} gzipped")
    art = sum(os.path.getsize(os.path.join(SITE, "cg", n)) for n in os.listdir(os.path.join(SITE, "cg")))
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
        timers(site)
    finally:
        site.close()
