"""Click to frame in the browser build, run by bench/run (not a test: timing belongs to no
test).

    POKUTARA_SITE=build-web/site /usr/bin/python3 tests/web/latency.py

In headless Chromium, the time from each release (the event's own time stamp) to the next
animation frame, which follows the draw: the game's page during its countdown, each click
drawing the bar one step longer, beside a plain page whose canvas grows the same 4×16
strip per click. Clicks alternate between the two pages, which take turns at going first,
every other one 20 px aside so that none is a double-click. Prints the median and the
90th percentile as rows.
"""

import sys
import time

from page import Page, Site

CLICKS = 40
SPOT = (100, 300)
ASIDE = 20
START_SPOTS = [(60, 150), (300, 150)]

# The release's time stamp, and when the next frame starts after the page has drawn.
RECORD_LATENCIES = """
window.latencies = [];
window.addEventListener('pointerup', (event) => {
  const released = event.timeStamp;
  requestAnimationFrame(() => window.latencies.push(performance.now() - released));
}, true);
"""

STRIP_PAGE = b"""<!doctype html>
<meta charset="utf-8">
<title>\xe3\x83\x9d\xe3\x82\xaf\xe3\x82\xbf\xe3\x83\xa9</title>
<body style="margin: 0">
<canvas id="client" width="640" height="480"></canvas>
<script>
const canvas = document.getElementById("client");
const context = canvas.getContext("2d");
context.fillStyle = "#78b4e6";
context.fillRect(0, 0, 640, 480);
let clicks = 0;
canvas.addEventListener("pointerup", () => {
  context.fillStyle = "#ffffff";
  context.fillRect(4 * clicks++, 8, 4, 16);
});
window.WebPage = { firstFrameAt: performance.now() };
</script>
"""


def row(figure, ours, reference, theirs, unit, goal):
    print(f"row\t{figure}\t{ours:.6g}\t{reference}\t{theirs:.6g}\t{unit}\t{goal}")
    sys.stdout.flush()


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[int(fraction * (len(ordered) - 1) + 0.5)]


def main():
    game_site = Site()
    strip_site = Site(replaced={"index.html": STRIP_PAGE})
    game = Page(game_site)
    strip = Page(strip_site)
    try:
        for spot in START_SPOTS:
            game.click(*spot)
            time.sleep(0.6)
        game.script(RECORD_LATENCIES)
        strip.script(RECORD_LATENCIES)
        # The page clicked first in a round came out a tenth of a millisecond slower with
        # two plain pages, so the two take turns at going first.
        for i in range(CLICKS):
            for page in (game, strip) if i % 2 == 0 else (strip, game):
                page.click(SPOT[0] + i % 2 * ASIDE, SPOT[1])
        game.wait_until(lambda: len(game.script("return window.latencies")) >= CLICKS)
        strip.wait_until(lambda: len(strip.script("return window.latencies")) >= CLICKS)
        ours = game.script("return window.latencies")
        theirs = strip.script("return window.latencies")
        print(f"game: {', '.join(f'{t:.1f}' for t in ours)} ms")
        print(f"plain page: {', '.join(f'{t:.1f}' for t in theirs)} ms")
        reference = "plain canvas page growing the same strip"
        row("browser: click to frame (release to the next frame), median",
            percentile(ours, 0.5), reference, percentile(theirs, 0.5), "ms", "ratio<=1")
        row("browser: click to frame (release to the next frame), 90th percentile",
            percentile(ours, 0.9), reference, percentile(theirs, 0.9), "ms", "ratio<=1")
    finally:
        game.close()
        strip.close()
        game_site.close()
        strip_site.close()


if __name__ == "__main__":
    main()
