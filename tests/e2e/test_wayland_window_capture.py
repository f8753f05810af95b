"""Window captures on a real Wayland desktop: a Wayland program cannot list windows, so the
desktop's own picker chooses (for xdg-desktop-portal-wlr that is slurp, where the person outlines
the window)."""

import unittest

from test_wayland_capture import BACKGROUND, GREEN, CaptureChecks
from wayland_harness import AREA_OVERLAY, COPIED, WINDOW_CAPTURED, WaylandTestCase, png_pixels, png_size, wait_until


class WindowCaptureTest(WaylandTestCase, CaptureChecks):
    background = BACKGROUND

    def assert_cancelled_in_the_picker(self):
        """Escape in the desktop's picker ends the capture with nothing copied and no toast: the
        next request is taken only once this one has ended."""
        s = self.session
        s.wait_picker()
        s.input.key("Escape")
        wait_until(lambda: not s.picker_running(), 5, "the picker to close")
        self.request_area()
        self.assertEqual(s.find_windows(WINDOW_CAPTURED) + s.find_windows(COPIED), [])
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)
        self.assertEqual(s.clipboard_bytes("text/plain"), b"kept")

    def tearDown(self):
        for window in list(self.session.input_windows):
            window.close()

    def test_a_window_outlined_in_the_desktops_picker_is_copied(self):
        s = self.session
        s.open_window("green", "#00c040", 300, 200, 240, 160)
        s.start_quarlo()
        self.assertEqual(s.quarlo_command("--capture-window").returncode, 0)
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
        self.assert_cancelled_in_the_picker()
        self.assertEqual(s.quarlo_command("--quit").returncode, 0)
        self.assertEqual(q.wait(timeout=10), 0)

    def test_space_in_the_area_overlay_hands_over_to_the_desktops_picker(self):
        s = self.session
        s.set_clipboard_text("kept")
        s.start_quarlo()
        self.request_area()
        s.input.key("space")
        s.wait_no_window(AREA_OVERLAY)
        self.assert_cancelled_in_the_picker()


if __name__ == "__main__":
    unittest.main()
