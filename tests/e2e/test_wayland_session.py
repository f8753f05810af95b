"""The Wayland session itself, before any capture: quarlo starts on it natively and under Xwayland,
its tray item reaches swaybar, its windows show, the virtual pointer and keyboard reach the
compositor, the clipboard works and the real Screenshot portal answers with what is on screen."""

import os
import unittest

from wayland_harness import PREFERENCES, WaylandTestCase, png_pixels, wait_until

GREEN, RED = (0x00, 0xC0, 0x40), (0xD0, 0x20, 0x20)


class NativeSessionTest(WaylandTestCase):
    background = "#3366cc"

    def test_quarlo_runs_natively_with_its_tray_item_and_quits_with_status_0(self):
        s = self.session
        q = s.start_quarlo()
        self.assertEqual(len(s.tray_items()), 1)
        self.assertEqual(s.quarlo_command("--preferences").returncode, 0)
        window = s.wait_window(PREFERENCES)
        self.assertEqual((window["shell"], window["pid"]), ("xdg_shell", q.pid))
        self.assertEqual(s.quarlo_command("--quit").returncode, 0)
        self.assertEqual(q.wait(timeout=10), 0)

    def test_the_tray_item_in_swaybar_opens_the_menu_whose_quit_ends_quarlo(self):
        s = self.session
        q = s.start_quarlo()
        menus = len(s.find_windows(pid=q.pid))
        # swaybar draws the item at the right end of the bar.
        width, _ = s.layout_size()
        wait_until(lambda: s.screen_pixel(width - 12, 11) != (0, 0, 0), 5, "the item in the bar")
        s.input.click(width - 12, 11)
        wait_until(lambda: len(s.find_windows(pid=q.pid)) > menus, 5, "the tray menu")
        # 1 screenshot ... 6 quit ("Edit Last Capture" is passed over while there is no capture)
        s.input.key("Down", "Down", "Down", "Down", "Down", "Down", "Return")
        self.assertEqual(q.wait(timeout=10), 0)

    def test_pointer_and_keyboard_reach_the_compositor(self):
        s = self.session
        s.open_window("left", "#00c040", 100, 100, 300, 200)
        s.open_window("right", "#d02020", 600, 100, 300, 200)
        for title, x in (("left", 250), ("right", 750), ("left", 150)):
            s.input.click(x, 200)
            wait_until(lambda: s.find_windows(title)[0]["focused"], 5, "%s to take the focus" % title)
        # A desktop binding with modifiers, as a user binds "quarlo --capture-area" without the portal.
        marker = s.private_tmp("bound-key-pressed")
        s.swaymsg("bindcode Shift+Mod1+13 exec touch /tmp/bound-key-pressed")  # the 4 key
        s.input.key("shift+alt+4")
        wait_until(lambda: os.path.exists(marker), 5, "the bound key")

    def test_the_clipboard_and_the_portal_serve_real_content(self):
        s = self.session
        s.set_clipboard_text("from another program")
        self.assertIn("text/plain", s.clipboard_types())
        s.open_window("solid", "#d02020", 200, 150, 320, 240)
        picture = s.portal_screenshot()
        width, height, rows = png_pixels(picture)
        self.assertEqual((width, height), s.layout_size())
        self.assertEqual(rows[150 + 120][200 + 160][:3], RED)
        self.assertEqual(rows[height - 10][width - 10][:3], (0x33, 0x66, 0xCC))


class NoTrayHostTest(WaylandTestCase):
    """No StatusNotifierItem host (a desktop without a tray): a second start from the launcher is
    the way back to quarlo."""
    bar = False
    portal = None

    def test_a_second_start_opens_preferences(self):
        s = self.session
        q = s.start_quarlo(wait_for_tray=False)
        wait_until(lambda: s.instance_socket() or not q.running(), 10, "quarlo to take its place")
        self.assertTrue(q.running(), q.stderr())
        self.assertEqual(s.find_windows(PREFERENCES), [])
        self.assertEqual(s.quarlo_command().returncode, 0)
        window = s.wait_window(PREFERENCES)
        self.assertEqual(window["pid"], q.pid)


class XwaylandSessionTest(WaylandTestCase):
    xwayland = True

    def test_quarlo_runs_on_xcb_inside_sway(self):
        s = self.session
        q = s.start_quarlo()
        self.assertEqual(s.quarlo_command("--preferences").returncode, 0)
        window = s.wait_window(PREFERENCES)
        self.assertEqual((window["shell"], window["pid"]), ("xwayland", q.pid))
        # Root may talk to sway's X server too (xhost), for X tools a test runs itself.
        self.assertEqual(s.x_tool(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).returncode, 0)
        self.assertEqual(s.quarlo_command("--quit").returncode, 0)
        self.assertEqual(q.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
