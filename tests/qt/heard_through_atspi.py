"""The game as a screen reader meets it on Linux: the real program on a virtual X display,
with a private D-Bus session and its accessibility bus, read through AT-SPI (pyatspi)
while a whole attempt is played with the space bar alone.

    heard_through_atspi.py GAME SOURCE

GAME is the built program, SOURCE the repository (its cg/ art and the game's texts).
Exits 77, which CTest counts as skipped, with a line saying why, when the session or
the accessibility bus cannot be had."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
IN_SESSION = "POKUTARA_PRIVATE_SESSION"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
RAPID_PRESSES = 20  # 50 ms apart: every other one counts


def skip(reason):
    print(f"skipped: {reason}", flush=True)
    sys.exit(SKIPPED)


def fail(reason):
    print(f"FAILED: {reason}", flush=True)
    sys.exit(1)


def game_texts(source):
    with open(os.path.join(source, "src/game/Texts.h"), encoding="utf-8") as header:
        text = header.read()
    cries = re.search(r"battleCries = \{(.*?)\};", text, re.S).group(1)
    return {
        "prompt": re.search(r'mashPrompt = "(.*?)"', text).group(1),
        "cries": re.findall(r'"(.*?)"', cries),
        "prefix": re.search(r'recordPrefix = "(.*?)"', text).group(1),
        "suffix": re.search(r'recordSuffix = "(.*?)"', text).group(1),
    }


def enter_private_session():
    for program in ("dbus-run-session", "Xvfb", "xdotool"):
        if not shutil.which(program):
            skip(f"{program} is not installed (scripts/install-deps.sh linux)")
    if not os.access(BUS_LAUNCHER, os.X_OK):
        skip(f"no accessibility bus: {BUS_LAUNCHER} is missing (Debian's at-spi2-core)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("pyatspi cannot be imported (Debian's python3-pyatspi)")
    env = dict(os.environ, **{IN_SESSION: "1"})
    os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], env)


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        server.kill()
        skip("the virtual display did not start")
    os.environ["DISPLAY"] = f":{number}"
    return server


def turn_accessibility_on():
    """As a screen reader does on starting: the programs then expose themselves."""
    from gi.repository import Gio, GLib

    try:
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                             GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 10000)
    except GLib.Error as error:
        skip(f"the accessibility bus did not start: {error.message}")


class Field:
    """The game's field as AT-SPI shows it, and every text it was announced to hold."""

    def __init__(self, name):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.inserted = []
        self.element = self.wait_for(lambda: self.find(name), "an element named " + name)
        pyatspi.Registry.registerEventListener(self.on_text_changed, "object:text-changed")

    def on_text_changed(self, event):
        if event.source == self.element and event.type.endswith(":insert"):
            self.inserted.append(event.any_data)

    def find(self, name):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            found = self.pyatspi.findDescendant(
                app, lambda e: e.name == name and e.getRole() != self.pyatspi.ROLE_FRAME)
            if found:
                return found
        return None

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not self.context.iteration(False):
                time.sleep(0.005)

    def wait_for(self, found, what, seconds=30):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            result = found()
            if result:
                return result
            self.pump(0.1)
        fail(f"no {what} within {seconds} s")

    def text(self):
        return self.element.queryText().getText(0, -1)

    def focused(self):
        return self.element.getState().contains(self.pyatspi.STATE_FOCUSED)


def press_space(times=1, apart_ms=0):
    subprocess.run(["xdotool", "key", "--delay", str(apart_ms)] + ["space"] * times, check=True)


def play(game, source):
    texts = game_texts(source)
    display = start_display()
    turn_accessibility_on()
    runtime = tempfile.mkdtemp(prefix="pokutara-runtime-")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    program = subprocess.Popen([game], cwd=source, env=env)
    try:
        field = Field("ポクタラ")
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "ポクタラ"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        field.wait_for(field.focused, "focus on the field")
        print(f"field: {field.element.name!r}, {field.element.getRoleName()}, focused, "
              f"text {field.text()!r}")

        press_space()  # the title gives way to the field
        field.pump(1)
        press_space()  # the countdown starts
        field.wait_for(lambda: field.inserted, "text once the countdown starts")
        field.pump(1)
        press_space(RAPID_PRESSES, 50)
        counted = RAPID_PRESSES // 2
        record = f"{texts['prefix']}{4 * counted}{texts['suffix']}"
        field.wait_for(lambda: any(texts["suffix"] in line for line in field.inserted),
                       "record")
        field.pump(0.5)

        print("announced, in turn:")
        for line in field.inserted:
            print(f"  {line}")
        heard = field.inserted
        if len(heard) != 3 or heard[0] != texts["prompt"] or heard[2] != record:
            fail(f"expected {texts['prompt']}, a battle cry and {record}; heard {heard}")
        if heard[1] not in texts["cries"]:
            fail(f"{heard[1]!r} is not a battle cry")
        if field.text() != record:
            fail(f"the field's text is {field.text()!r}, not {record!r}")
        print(f"{RAPID_PRESSES} rapid presses of Space counted {counted}: {record}")
    finally:
        program.terminate()
        program.wait(timeout=10)
        display.terminate()
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    game, source = sys.argv[1:3]
    if not os.environ.get(IN_SESSION):
        enter_private_session()
    play(game, source)


if __name__ == "__main__":
    main()
