"""Where sway puts quarlo's small windows on a native Wayland session without a notification
server: a client cannot place a window there, but it can ask to float. The toast (plain, as the
error toast, and interactive, with Edit) floats at its own size instead of being tiled over the
whole output, and so does the tray menu opened from swaybar, whose submenu is a popup of it.
The editor and Preferences are ordinary windows the compositor tiles; the editor's colour and
file dialogs float above it."""

import os
import unittest

from test_editor import COLOR_TYPE, CUSTOM_COLOR
from test_open_picture import solid_png
from wayland_harness import AREA_OVERLAY, COPIED, EDITOR, PREFERENCES, WaylandTestCase, english, wait_until

SCREEN = (1280, 800)
PICTURE = {"colour": "#00c040", "width": SCREEN[0], "height": SCREEN[1]}
IMPORT_IMAGE = (150, 179)  # background tab of a fresh editor (wallpaper type): "Import Image"


class WindowPlacementTest(WaylandTestCase):
    portal = "fake"
    outputs = [SCREEN]

    def node(self, found):
        """The sway tree node of a window just found, with its type ("con" or "floating_con")."""
        wanted = found["id"]
        nodes = []

        def walk(node):
            if node.get("id") == wanted:
                nodes.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.session.swaymsg(kind="get_tree"))
        self.assertTrue(nodes, "window %r left the tree" % found.get("name"))
        return nodes[0]

    def assert_floats_small(self, found, what):
        node = self.node(found)
        rect = node["rect"]
        self.assertEqual(node["type"], "floating_con", "%s is tiled: %s" % (what, rect))
        self.assertNotEqual(node.get("fullscreen_mode"), 1, what)
        # Its own size: what the client drew, not what sway handed out, and far from the output's.
        self.assertLess(rect["width"], SCREEN[0] // 2, what)
        self.assertLess(rect["height"], SCREEN[1] // 2, what)
        geometry = node.get("geometry") or rect
        self.assertLessEqual(abs(rect["width"] - geometry["width"]), 2, (what, rect, geometry))
        self.assertLessEqual(abs(rect["height"] - geometry["height"]), 2, (what, rect, geometry))
        return node

    def capture(self, screenshot):
        s = self.session
        s.fake.configure(interfaces=["Screenshot"], screenshot=screenshot)
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)

    def test_toasts_float_at_their_own_size(self):
        s = self.session
        s.start_quarlo()
        cases = (
            ("the error toast (plain)", {"response": 0, "uri": "file:///tmp/no-such-shot.png"},
             english("capture.portal.badPicture") or english("error")),
            ("the Copied toast (with Edit)", {"response": 0, "picture": PICTURE}, COPIED),
        )
        for what, screenshot, title in cases:
            with self.subTest(what):
                self.capture(screenshot)
                if title == COPIED:
                    s.wait_window(AREA_OVERLAY)
                    s.input.drag(200, 150, 600, 450)
                toast = wait_until(lambda: [w for w in s.windows() if w["name"] == title], 10, what)[0]
                self.assert_floats_small(toast, what)
                s.wait_no_window(title, timeout=10)

    def test_the_tray_menu_is_a_small_floating_window_with_its_submenu_a_popup(self):
        s = self.session
        q = s.start_quarlo()
        width, _ = s.layout_size()
        wait_until(lambda: s.screen_pixel(width - 12, 11) != (0, 0, 0), 5, "the item in the bar")
        for button, what in ((1, "a left click"), (3, "a right click")):
            with self.subTest(what):
                s.input.click(width - 12, 11, button=button)
                menu = wait_until(lambda: s.find_windows(pid=q.pid), 5, "the tray menu")[0]
                rect = self.assert_floats_small(menu, "the tray menu")["rect"]
                # It has the keyboard, as a menu has.
                wait_until(lambda: self.node(menu).get("focused"), 5, "the menu to take the keys")
                if button == 1:
                    # Delay (Edit Last Capture is passed over): its submenu opens beside the
                    # menu as a popup of it, not as one more window.
                    beside = (rect["x"] + rect["width"] + 8, rect["y"] + rect["height"] - 20)
                    # The compositor may still show the menu's earlier frame for a moment.
                    wait_until(lambda: s.screen_pixel(*beside) == (0x33, 0x66, 0xCC), 5,
                               "the desktop beside the menu")
                    s.input.key("Down", "Down", "Down", "Down", "Right")
                    wait_until(lambda: s.screen_pixel(*beside) != (0x33, 0x66, 0xCC), 5, "the Delay submenu")
                    self.assertEqual([w["id"] for w in s.find_windows(pid=q.pid)], [menu["id"]])
                    s.input.key("Escape")
                s.input.key("Escape")
                wait_until(lambda: not s.find_windows(pid=q.pid), 5, "the menu to close")
        self.assertTrue(q.running())

    def test_the_editor_and_preferences_tile_and_the_editors_dialogs_float(self):
        s = self.session
        q = s.start_quarlo()
        with open(s.private_tmp("picture.png"), "wb") as f:
            f.write(solid_png(200, 150, (0xD0, 0x20, 0x20)))
        os.chmod(s.private_tmp("picture.png"), 0o644)
        self.assertEqual(s.quarlo_command("--edit", "/tmp/picture.png").returncode, 0)
        editor = s.wait_window(EDITOR)
        self.assertEqual(self.node(editor)["type"], "con")
        origin = editor["rect"]["x"], editor["rect"]["y"]

        def click(point):
            s.input.click(origin[0] + point[0], origin[1] + point[1])

        def colour_swatches():
            click(COLOR_TYPE)
            # The first swatch, white, shows once the panel has switched to colours.
            wait_until(lambda: s.screen_pixel(origin[0] + 34, origin[1] + CUSTOM_COLOR[1]) == (255, 255, 255), 5,
                       "the colour swatches")

        for what, before, point, title in (
                ("the file dialog", None, IMPORT_IMAGE, english("Select an image for background")),
                ("the colour dialog", colour_swatches, CUSTOM_COLOR, english("color"))):
            with self.subTest(what):
                if before:
                    before()
                # A click that lands while the editor is still laying out its panel does
                # nothing; a real user clicks again, and so does this test.
                dialog = None
                for _ in range(3):
                    click(point)
                    try:
                        dialog = s.wait_window(title, timeout=4)
                        break
                    except AssertionError:
                        pass
                self.assertIsNotNone(dialog, what)
                node = self.node(dialog)
                self.assertEqual(node["type"], "floating_con", what)
                self.assertLess(node["rect"]["width"], SCREEN[0] * 3 // 4, what)
                self.assertLess(node["rect"]["height"], SCREEN[1] * 3 // 4, what)
                wait_until(lambda: self.node(dialog).get("focused"), 5, "%s to take the keys" % what)
                s.input.key("Escape")
                s.wait_no_window(title)
        self.assertEqual(s.quarlo_command("--preferences").returncode, 0)
        self.assertEqual(self.node(s.wait_window(PREFERENCES))["type"], "con")
        self.assertTrue(q.running())


if __name__ == "__main__":
    unittest.main()
