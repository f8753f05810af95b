"""Where sway puts quarlo's small windows on a native Wayland session without a notification
server: a client cannot place a window there, but it can ask to float. The toast (plain, as the
error toast, and interactive, with Edit) floats at its own size instead of being tiled over the
whole output, and so does the tray menu opened from swaybar."""

import unittest

from wayland_harness import AREA_OVERLAY, COPIED, WaylandTestCase, english, wait_until

SCREEN = (1280, 800)
PICTURE = {"colour": "#00c040", "width": SCREEN[0], "height": SCREEN[1]}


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

    def test_the_tray_menu_is_a_small_floating_window(self):
        s = self.session
        q = s.start_quarlo()
        before = {w["id"] for w in s.find_windows(pid=q.pid)}
        width, _ = s.layout_size()
        wait_until(lambda: s.screen_pixel(width - 12, 11) != (0, 0, 0), 5, "the item in the bar")
        s.input.click(width - 12, 11)
        menu = wait_until(lambda: [w for w in s.find_windows(pid=q.pid) if w["id"] not in before], 5,
                          "the tray menu")[0]
        self.assert_floats_small(menu, "the tray menu")
        # It has the keyboard, as a menu has: Escape closes it.
        wait_until(lambda: self.node(menu).get("focused"), 5, "the menu to take the keys")
        s.input.key("Escape")
        wait_until(lambda: not [w for w in s.find_windows(pid=q.pid) if w["id"] == menu["id"]], 5,
                   "the menu to close")
        self.assertTrue(q.running())


if __name__ == "__main__":
    unittest.main()
