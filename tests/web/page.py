"""The game's page in headless Chromium, driven through WebDriver with real mouse events.

Serves a built site folder on a free localhost port, opens it, reads the canvas's pixels
and plays on it. Everything comes from Debian's packages: chromium, chromium-driver and
python3-selenium.
"""

import asyncio
import base64
import os
import shutil
import struct
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from site_server import serve  # noqa: E402  (the server scripts/serve-web.sh runs)

SITE = os.environ.get("POKUTARA_SITE", os.path.join(os.path.dirname(__file__), "site"))

CHROMIUM_FLAGS = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--window-size=1100,900",
]


class Site:
    """A copy of the built site (or of another built page's folder, `source`), served on
    localhost; `without` names files left out, `replaced` maps files to other contents and
    `folders` puts a folder where a file was."""

    def __init__(self, without=(), replaced=None, folders=(), source=SITE):
        self.folder = tempfile.mkdtemp(prefix="pokutara-site-")
        shutil.copytree(source, self.folder, dirs_exist_ok=True)
        for path in without:
            self.remove(path)
        for path, contents in (replaced or {}).items():
            self.write(path, contents)
        for path in folders:
            self.remove(path)
            os.makedirs(os.path.join(self.folder, path, "inside"))
        self.server = serve(self.folder)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_port}/index.html"

    def remove(self, path):
        """A file gone, with the compressed copies the server would send in its place."""
        for name in (path, path + ".br", path + ".gz"):
            if os.path.exists(os.path.join(self.folder, name)):
                os.remove(os.path.join(self.folder, name))

    def write(self, path, contents):
        self.remove(path)
        with open(os.path.join(self.folder, path), "wb") as file:
            file.write(contents)

    def read(self, path):
        with open(os.path.join(self.folder, path), "rb") as file:
            return file.read()

    def stall(self, prefix):
        """From now on the server takes every request for a path under `prefix` and never
        answers it, as a stalled server or a dead line does."""
        server = self.server
        answer, send = server.answer, server.send

        def answering(request):
            response = answer(request)
            response.stalled = request.path.startswith(prefix)
            return response

        async def sending(writer, response, **how):
            if response.stalled:
                try:
                    await asyncio.Event().wait()
                finally:
                    if hasattr(response.body, "close"):
                        response.body.close()
            await send(writer, response, **how)

        server.answer, server.send = answering, sending

    def cut_off(self):
        """The network gone: nothing answers at the site's address any more."""
        if self.server:
            # Its shutdown also ends the connections the browser keeps.
            self.server.shutdown()
            self.server = None

    def close(self):
        self.cut_off()
        shutil.rmtree(self.folder, ignore_errors=True)


class Page:
    """The game's page open in a fresh headless Chromium."""

    def __init__(self, site, before_navigation=None, throttled_when_hidden=False, query="",
                 shows_frame=True, flags=()):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in [*CHROMIUM_FLAGS, *flags]:
            options.add_argument(flag)
        if throttled_when_hidden:
            # As a player's browser is: WebDriver turns this off by default.
            options.add_experimental_option("excludeSwitches", [
                "disable-background-timer-throttling", "disable-backgrounding-occluded-windows"])
        self.fingers_down = {}
        self.profile = tempfile.mkdtemp(prefix="pokutara-chromium-")
        options.add_argument("--user-data-dir=" + self.profile)
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        if before_navigation:
            before_navigation(self)
        self.driver.get(site.url + query)
        if shows_frame:
            self.wait_for_first_frame()

    def wait_for_first_frame(self, timeout=5.0):
        self.wait_until(lambda: self.script(
            "return typeof WebPage !== 'undefined' && WebPage.firstFrameAt !== null"), timeout)

    def reload(self):
        self.driver.refresh()
        self.wait_for_first_frame()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def point(self, x, y):
        """Where the middle of client pixel (x, y) is on the page, in CSS pixels."""
        box = self.script(
            "const r = document.getElementById('client').getBoundingClientRect();"
            "return [r.x, r.y, r.width / 640, r.height / 480];")
        return box[0] + (x + 0.5) * box[2], box[1] + (y + 0.5) * box[3]

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def wait_until(self, condition, timeout=5.0, step=0.02):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError(f"still not so after {timeout} s")
            time.sleep(step)

    def pixels(self, left=0, top=0, width=640, height=480):
        """The scene's pixels as rows of 0xRRGGBB: the canvas's own where it has one for each,
        else the device pixel at the middle of each scene pixel."""
        encoded = self.script(
            """
            const [l, t, w, h] = arguments;
            const canvas = document.getElementById('client');
            const scale = WebPage.deviceScale;
            const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
            const data = new Uint8ClampedArray(w * h * 4);
            for (let y = 0; y < h; ++y) {
              for (let x = 0; x < w; ++x) {
                const from = (Math.floor((t + y + 0.5) * scale) * canvas.width
                              + Math.floor((l + x + 0.5) * scale)) * 4;
                data.set(shown.data.subarray(from, from + 4), (y * w + x) * 4);
              }
            }
            let text = '';
            for (let i = 0; i < data.length; i += 0x8000) {
              text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
            }
            return btoa(text);
            """,
            left, top, width, height)
        raw = base64.b64decode(encoded)
        return [[(raw[(y * width + x) * 4] << 16) | (raw[(y * width + x) * 4 + 1] << 8)
                 | raw[(y * width + x) * 4 + 2] for x in range(width)] for y in range(height)]

    def _pointer(self, x, y, *steps, finger=False):
        pointer = PointerInput(interaction.POINTER_TOUCH, "finger") if finger else None
        actions = ActionBuilder(self.driver, mouse=pointer)
        actions.pointer_action.move_to_location(*(int(v) for v in self.point(x, y)))
        for step in steps:
            getattr(actions.pointer_action, step)()
        actions.perform()

    def click(self, x, y):
        """A press and release at client pixel (x, y)."""
        self._pointer(x, y, "pointer_down", "pointer_up")

    def tap(self, x, y):
        """A single finger's touch at client pixel (x, y)."""
        self._pointer(x, y, "pointer_down", "pointer_up", finger=True)

    def double_click(self, x, y):
        """Two clicks at once on one spot, which the browser counts as a double-click."""
        self._pointer(x, y, "pointer_down", "pointer_up", "pointer_down", "pointer_up")

    def press(self, x, y):
        self._pointer(x, y, "pointer_down")

    def release(self, x, y):
        self._pointer(x, y, "pointer_up")

    def real_press(self, pointer, x, y, at, finger=1):
        """A press at client pixel (x, y) as the browser takes real input, stamped `at`
        (seconds since the epoch): `pointer` is "mouse" or "touch"; a touch is of `finger`,
        while the fingers already down stay down."""
        px, py = self.point(x, y)
        if pointer == "mouse":
            self._mouse("mouseMoved", px, py, at, 0)
            self._mouse("mousePressed", px, py, at, 1)
        else:
            self.fingers_down[finger] = {"x": px, "y": py, "id": finger}
            self._touch("touchStart", at)

    def real_release(self, pointer, x, y, at, finger=1):
        """The release of a press; a finger is lifted where it last touched."""
        px, py = self.point(x, y)
        if pointer == "mouse":
            self._mouse("mouseReleased", px, py, at, 0)
        else:
            del self.fingers_down[finger]
            # The browser lifts whichever finger the list no longer holds.
            self._touch("touchMove" if self.fingers_down else "touchEnd", at)

    def _touch(self, kind, at):
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": list(self.fingers_down.values()), "timestamp": at})

    def _mouse(self, kind, x, y, at, buttons):
        event = {"type": kind, "x": x, "y": y, "timestamp": at, "buttons": buttons}
        if kind != "mouseMoved":
            event.update(button="left", clickCount=1)
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", event)

    # The keys the tests press, as the DevTools protocol names them.
    KEYS = {"space": (" ", "Space", 32), "enter": ("Enter", "Enter", 13),
            "escape": ("Escape", "Escape", 27), "down": ("ArrowDown", "ArrowDown", 40),
            "up": ("ArrowUp", "ArrowUp", 38)}

    def key(self, name, alt=False, repeat=False, up=True):
        """A key pressed (and let go, unless `up` is false) as the browser takes real input
        from the keyboard: one of KEYS, or a letter; `repeat` makes the press the system's
        repetition of a key held down."""
        key, code, virtual = self.KEYS.get(name) or (name, "Key" + name.upper(),
                                                     ord(name.upper()))
        event = {"key": key, "code": code, "windowsVirtualKeyCode": virtual,
                 "modifiers": 1 if alt else 0, "autoRepeat": repeat}
        text = {"space": " ", "enter": "\r"}.get(name, name if len(name) == 1 else "")
        self.cdp("Input.dispatchKeyEvent", type="keyDown" if text and not alt else "rawKeyDown",
                 text=text if not alt else "", **event)
        if up:
            self.cdp("Input.dispatchKeyEvent", type="keyUp", **event)

    def focused(self):
        """The id, or else the text, of the element with the focus."""
        return self.script(
            "const e = document.activeElement; return e && (e.id || e.textContent);")

    def menu(self, *captions):
        """Clicks through the menu bar by the captions shown."""
        for caption in captions:
            button = next(b for b in self.driver.find_elements(By.CSS_SELECTOR, "#menu-bar button")
                          if b.text == caption and b.is_displayed())
            button.click()

    def box(self):
        """The open dialog as (kind, caption, text), or None."""
        return self.script(
            """
            const box = document.querySelector('dialog.box[open]');
            return box && [box.classList.contains('error') ? 'error' : 'information',
                           box.querySelector('header span').textContent,
                           box.querySelector('p').textContent,
                           box.querySelector('.ok').textContent];
            """)


class OnePageTest(unittest.TestCase):
    """A test of its own site served to one page of its own."""

    def setUp(self):
        self.site = Site()
        self.page = Page(self.site)

    def tearDown(self):
        self.page.close()
        self.site.close()


def read_bitmap(path):
    """Rows of 0xRRGGBB from an uncompressed 4- or 8-bit bitmap, as the art tool writes."""
    with open(path, "rb") as file:
        data = file.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    header, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    table = [struct.unpack_from("<I", data, 14 + header + 4 * i)[0] & 0xFFFFFF
             for i in range((offset - 14 - header) // 4)]
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride:]
        if bits == 8:
            rows.append([table[row[x]] for x in range(width)])
        else:
            rows.append([table[(row[x // 2] >> (0 if x % 2 else 4)) & 15] for x in range(width)])
    return rows
