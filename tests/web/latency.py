"""Click to frame in the browser build, run by bench/run (not a test: timing belongs to no
test).

    POKUTARA_SITE=build-web/site /usr/bin/python3 tests/web/latency.py

In headless Chromium, the time from each release (the event's own time stamp) to the next
animation frame, which follows the draw: the game's page during its countdown, each click
drawing the bar one step longer, beside a plain page whose canvas grows the same 4×16
strip per click. Clicks alternate between the two pages, which take turns at going first,
every other one 20 px aside so that none is a double-click; after each round, two more
plain pages are clicked the same way, the rows' A/A pair. A round starts only while the
game's countdown has time for it; otherwise the attempt is let end and a new one started,
clicks that are not counted (nor timed). Prints the median and the 90th percentile as
rows.
"""

import sys
import time

from page import Page, Site

CLICKS = 40
SPOT = (100, 300)
ASIDE = 20
START_SPOTS = [(60, 150), (300, 150)]
# The countdown's ten seconds, less a round's slowest time under WebDriver with room to
# spare: a click after the countdown would time a throw, a flight or a result instead.
ROUND_WITHIN = 8.0  # s since the click that started the countdown

# The release's time stamp, and when the next frame starts after the page has drawn, for
# the releases made while the page is timed; and how many lines the page has announced.
RECORD_LATENCIES = """
window.latencies = [];
window.timed = true;
window.addEventListener('pointerup', (event) => {
  if (!window.timed) return;
  const released = event.timeStamp;
  requestAnimationFrame(() => window.latencies.push(performance.now() - released));
}, true);
window.announced = 0;
new MutationObserver(() => window.announced++).observe(
  document.getElementById('field-text') || document.body, {childList: true, subtree: true});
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


def row(figure, ours, reference, theirs, unit, goal, same):
    first, second = same
    print(f"row\t{figure}\t{ours:.6g}\t{reference}\t{theirs:.6g}\t{unit}\t{goal}"
          f"\t{first:.6g}\t{second:.6g}")
    sys.stdout.flush()


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[int(fraction * (len(ordered) - 1) + 0.5)]


def start_attempt(game):
    """From the title or a result, the untimed clicks that start a countdown; returns when
    the countdown started."""
    game.script("window.timed = false")
    for spot in START_SPOTS:
        game.click(*spot)
        time.sleep(0.6)
    started = time.monotonic() - 0.6
    game.script("window.timed = true")
    return started


def start_again(game):
    """Waits for the attempt under way to end (its cry and then its record announced)."""
    announced = game.script("return window.announced")
    game.wait_until(lambda: game.script("return window.announced") >= announced + 2, timeout=30)
    return start_attempt(game)


def main():
    game_site = Site()
    strip_site = Site(replaced={"index.html": STRIP_PAGE})
    game = Page(game_site)
    strip, plain, plain_again = (Page(strip_site) for _ in range(3))
    pages = (game, strip, plain, plain_again)
    try:
        for page in pages:
            page.script(RECORD_LATENCIES)
        counting_since = start_attempt(game)
        # The page clicked first in a round came out slower with two plain pages, so the
        # two take turns at going first.
        for i in range(CLICKS):
            if time.monotonic() - counting_since > ROUND_WITHIN:
                counting_since = start_again(game)
            for pair in ((game, strip), (plain, plain_again)):
                for page in pair if i % 2 == 0 else reversed(pair):
                    page.click(SPOT[0] + i % 2 * ASIDE, SPOT[1])
        for page in pages:
            page.wait_until(lambda: len(page.script("return window.latencies")) >= CLICKS)
        ours, theirs, first, second = (page.script("return window.latencies") for page in pages)
        for name, latencies in (("game", ours), ("plain page", theirs),
                                ("plain pages, A/A", first + second)):
            print(f"{name}: {', '.join(f'{t:.1f}' for t in latencies)} ms")
        reference = "plain canvas page growing the same strip"
        for name, fraction in (("median", 0.5), ("90th percentile", 0.9)):
            row(f"browser: click to frame (release to the next frame), {name}",
                percentile(ours, fraction), reference, percentile(theirs, fraction), "ms",
                "ratio<=1", (percentile(first, fraction), percentile(second, fraction)))
    finally:
        for page in pages:
            page.close()
        game_site.close()
        strip_site.close()


if __name__ == "__main__":
    main()
