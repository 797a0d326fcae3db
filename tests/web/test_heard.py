"""The game heard and played without a mouse in Chromium: the canvas an image named for
the game with the focus from the start, the message line in a polite status region that
the accessibility tree (the DevTools protocol's Accessibility.getFullAXTree) holds at each
step of an attempt played with the space bar alone, and the menus and boxes by keyboard."""

import os
import re
import time
import unittest

from page import OnePageTest

SOURCE = os.environ["POKUTARA_SOURCE"]
RAPID_PRESSES = 20  # 50 ms apart: every other one counts


def game_texts():
    with open(os.path.join(SOURCE, "src/game/Texts.h"), encoding="utf-8") as header:
        text = header.read()
    return {
        "prompt": re.search(r'mashPrompt = "(.*?)"', text).group(1),
        "cries": re.findall(r'"(.*?)"', re.search(r"battleCries = \{(.*?)\};", text, re.S)[1]),
        "prefix": re.search(r'recordPrefix = "(.*?)"', text).group(1),
        "suffix": re.search(r'recordSuffix = "(.*?)"', text).group(1),
    }


class AccessibilityTree:
    """The page as assistive technology is given it."""

    def __init__(self, page):
        nodes = page.cdp("Accessibility.getFullAXTree")["nodes"]
        self.nodes = {node["nodeId"]: node for node in nodes}

    @staticmethod
    def value(node, field):
        return node.get(field, {}).get("value")

    def having(self, role):
        return [node for node in self.nodes.values() if self.value(node, "role") == role]

    def text(self, node):
        if self.value(node, "role") == "StaticText":
            return self.value(node, "name")
        return "".join(self.text(self.nodes[child]) for child in node.get("childIds", [])
                       if child in self.nodes)

    def status(self):
        (region,) = self.having("status")
        return self.text(region)

    @staticmethod
    def focused(node):
        return any(p["name"] == "focused" and p["value"]["value"]
                   for p in node.get("properties", []))


class HeardTest(OnePageTest):
    @classmethod
    def setUpClass(cls):
        cls.texts = game_texts()

    def status_becomes(self, wanted, timeout=20):
        """Waits, reading the tree, until the status region says what `wanted` accepts."""
        return self.page.wait_until(
            lambda: (lambda text: wanted(text) and text)(AccessibilityTree(self.page).status()),
            timeout, step=0.01)

    def test_whole_attempt_played_by_space_is_heard_in_turn(self):
        page, texts = self.page, self.texts
        tree = AccessibilityTree(page)
        (field,) = [node for node in tree.having("image") if tree.value(node, "name") == "ポクタラ"]
        self.assertTrue(tree.focused(field))
        self.assertEqual(tree.status(), "")
        page.script(
            "const region = document.getElementById('field-text');"
            "window.heard = [];"
            "new MutationObserver(() => heard.push(region.textContent))"
            "  .observe(region, {childList: true, characterData: true, subtree: true});")

        page.key("space")  # the title gives way to the field
        time.sleep(1)
        page.key("space")  # the countdown starts
        prompt = self.status_becomes(lambda text: text == texts["prompt"])
        time.sleep(1)
        for _ in range(RAPID_PRESSES):
            page.key("space")
            time.sleep(0.05)
        cry = self.status_becomes(lambda text: text in texts["cries"])
        record = self.status_becomes(lambda text: text.endswith(texts["suffix"]))
        counted = RAPID_PRESSES // 2
        self.assertEqual(record, f"{texts['prefix']}{4 * counted}{texts['suffix']}")
        # Each line went out once, whole.
        self.assertEqual(page.script("return heard"), [prompt, cry, record])
        print(f"\nheard, in turn: {prompt} / {cry} / {record} "
              f"({RAPID_PRESSES} rapid presses of Space counted {counted})")

    def test_menus_and_boxes_by_keyboard(self):
        page = self.page
        # From the field, a command's box gives the focus back to the field.
        page.key("z", alt=True)
        self.assertEqual(page.focused(), "バージョン情報(Z)")
        page.key("z")
        page.wait_until(page.box)
        self.assertEqual(page.focused(), "OK")
        page.key("enter")
        page.wait_until(lambda: not page.box())
        self.assertEqual(page.focused(), "client")

        # The arrows go round the drop-down's one item; Esc hands the focus to its button.
        page.key("z", alt=True)
        page.key("down")
        self.assertEqual(page.focused(), "バージョン情報(Z)")
        page.key("up")
        self.assertEqual(page.focused(), "バージョン情報(Z)")
        page.key("escape")
        self.assertEqual(page.focused(), "ヘルプ(Z)")
        self.assertFalse(page.script("return WebPage.openDropDown"))

if __name__ == "__main__":
    unittest.main()
