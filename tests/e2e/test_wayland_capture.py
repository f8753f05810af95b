"""Area captures on a real Wayland desktop: headless sway with xdg-desktop-portal and its wlr
backend. A pointer drag in quarlo's overlay over the frozen desktop, cancelling with Escape, and
the same capture from an X11 quarlo under Xwayland, where X11 grabs would see only black."""

import sys
import time
import unittest

from wayland_harness import AREA_OVERLAY, COPIED, WaylandTestCase, png_pixels, png_size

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

    def paste(self):
        return self.session.clipboard_bytes("image/png")

    def assert_area_of_window_and_desktop(self):
        """A drag over the green window and the desktop beside it copies exactly that, as it was."""
        s = self.session
        s.open_window("green", "#00c040", 300, 200, 200, 200)
        s.start_quarlo()
        self.request_area()
        s.input.drag(400, 250, 700, 450)
        s.wait_window(COPIED)
        s.wait_no_window(AREA_OVERLAY)
        png = self.paste()
        self.assertEqual(png_size(png), (300, 200))
        _, _, rows = png_pixels(png)
        self.assertEqual(rows[10][10][:3], GREEN)      # (410, 260): the window
        self.assertEqual(rows[190][290][:3], BLUE)     # (690, 440): the desktop
        self.assertEqual(rows[100][99][:3], GREEN)     # the window's last column, x = 499
        self.assertEqual(rows[100][100][:3], BLUE)
        return png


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

class ScaledOutputCaptureTest(WaylandTestCase, CaptureChecks):
    """An output at scale 2: the drag is in points, the picture keeps every native pixel."""
    outputs = [(1600, 1000, 2)]
    background = BACKGROUND

    def test_the_area_is_copied_at_native_pixels(self):
        s = self.session
        s.open_window("green", "#00c040", 200, 150, 200, 150)  # points
        s.start_quarlo()
        self.request_area()
        s.input.drag(300, 200, 500, 400)
        s.wait_window(COPIED)
        png = s.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (400, 400))
        _, _, rows = png_pixels(png)
        # The window ends at point (399, 299): native pixels 199 and 198 inside the picture.
        self.assertEqual(rows[197][199][:3], GREEN)
        self.assertEqual(rows[197][200][:3], BLUE)
        self.assertEqual(rows[200][100][:3], BLUE)
        self.assertEqual(rows[399][399][:3], BLUE)


class XwaylandCaptureTest(WaylandTestCase, CaptureChecks):
    xwayland = True
    background = BACKGROUND

    def test_an_x11_quarlo_captures_through_the_portal_never_black(self):
        png = self.assert_area_of_window_and_desktop()
        _, _, rows = png_pixels(png)
        self.assertNotIn(BLACK, {p[:3] for row in rows for p in row})
        # X11 programs paste the same picture.
        self.assertEqual(self.session.x_clipboard_bytes("image/png"), png)


if __name__ == "__main__":
    unittest.main()
