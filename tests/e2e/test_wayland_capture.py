"""Captures on a real Wayland desktop: headless sway with xdg-desktop-portal and its wlr backend.
An area by a pointer drag in quarlo's overlay over the frozen desktop, cancelled with Escape, a
window through the desktop's own picker (slurp, for xdg-desktop-portal-wlr), and the same area
capture from an X11 quarlo under Xwayland, where X11 grabs would see only black."""

import sys
import time
import unittest

from wayland_harness import (AREA_OVERLAY, COPIED, WINDOW_CAPTURED, WaylandTestCase, png_pixels, png_size,
                             wait_until)

BACKGROUND = "#3366cc"
BLUE, GREEN, BLACK = (0x33, 0x66, 0xCC), (0x00, 0xC0, 0x40), (0, 0, 0)


class CaptureChecks:
    def request_area(self):
        """Asks for an area capture; returns the overlay once it shows, and says how long that took."""
        s = self.session
        start = time.monotonic()
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
        overlay = s.wait_window(AREA_OVERLAY)
        print("request to overlay: %.0f ms" % ((time.monotonic() - start) * 1000), file=sys.stderr)
        return overlay

    def assert_area_of_window_and_desktop(self):
        """A drag over the green window and the desktop beside it copies exactly that, as it was."""
        s = self.session
        s.open_window("green", "#00c040", 300, 200, 200, 200)
        s.start_quarlo()
        self.request_area()
        s.input.drag(400, 250, 700, 450)
        s.wait_window(COPIED)
        self.assertEqual(s.find_windows(AREA_OVERLAY), [])
        png = s.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (300, 200))
        _, _, rows = png_pixels(png)
        self.assertEqual(rows[10][10][:3], GREEN)      # (410, 260): the window
        self.assertEqual(rows[190][290][:3], BLUE)     # (690, 440): the desktop
        self.assertEqual(rows[100][99][:3], GREEN)     # the window's last column, x = 499
        self.assertEqual(rows[100][100][:3], BLUE)


class WaylandCaptureTest(WaylandTestCase, CaptureChecks):
    background = BACKGROUND

    def tearDown(self):
        for window in list(self.session.input_windows):
            window.close()

    def test_an_area_drag_copies_what_was_on_screen(self):
        self.assert_area_of_window_and_desktop()

    def test_escape_copies_nothing_and_shows_no_toast(self):
        s = self.session
        s.set_clipboard_text("kept")
        s.start_quarlo()
        self.request_area()
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)
        # The next request is served once the first has ended: by then a toast would show.
        self.request_area()
        self.assertEqual(s.find_windows(COPIED), [])
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)
        self.assertEqual(s.clipboard_bytes("text/plain"), b"kept")
        self.assertNotIn("image/png", s.clipboard_types())

    def test_a_window_is_picked_in_the_desktops_own_picker(self):
        s = self.session
        s.open_window("green", "#00c040", 300, 200, 240, 160)
        s.start_quarlo()
        self.assertEqual(s.quarlo_command("--capture-window").returncode, 0)
        # xdg-desktop-portal-wlr lets the person outline the window with slurp.
        s.wait_picker()
        s.input.drag(300, 200, 539, 359)  # the picker counts both corners
        s.wait_window(WINDOW_CAPTURED)
        png = s.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (240, 160))
        _, _, rows = png_pixels(png)
        self.assertEqual({rows[y][x][:3] for x, y in ((0, 0), (239, 159), (120, 80))}, {GREEN})

    def test_escape_in_the_desktops_picker_is_a_cancel(self):
        s = self.session
        s.set_clipboard_text("kept")
        q = s.start_quarlo()
        self.assertEqual(s.quarlo_command("--capture-window").returncode, 0)
        s.wait_picker()
        s.input.key("Escape")
        wait_until(lambda: not s.picker_running(), 5, "the picker to close")
        self.request_area()
        self.assertEqual(s.find_windows(WINDOW_CAPTURED) + s.find_windows(COPIED), [])
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)
        self.assertEqual(s.clipboard_bytes("text/plain"), b"kept")
        self.assertEqual(s.quarlo_command("--quit").returncode, 0)
        self.assertEqual(q.wait(timeout=10), 0)


class XwaylandCaptureTest(WaylandTestCase, CaptureChecks):
    xwayland = True
    background = BACKGROUND

    def test_an_x11_quarlo_captures_through_the_portal_never_black(self):
        self.assert_area_of_window_and_desktop()
        overlay_free = self.session.clipboard_bytes("image/png")
        _, _, rows = png_pixels(overlay_free)
        self.assertNotIn(BLACK, {p[:3] for row in rows for p in row})


if __name__ == "__main__":
    unittest.main()
