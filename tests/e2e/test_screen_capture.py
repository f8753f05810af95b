"""Capture Screen and the delay end to end: `quarlo --capture-screen --delay 3` waits three seconds
with a countdown near the pointer, then copies the whole screen under the pointer, in which the
countdown does not appear; Escape or a click on the countdown cancels it (Escape also a scripted
capture's); the same from the tray menu without a delay."""

import subprocess
import time
import unittest

from harness import QuarloTestCase, png_pixels, png_size

COUNTDOWN = "Capture in"
SCREEN_TOAST = "Screen captured"
MENU_CAPTURE_SCREEN = 3
BACKGROUND = (0x3c, 0x6e, 0x91)


class ScreenCaptureTest(QuarloTestCase):
    sound = False
    tray = True

    def screen_toast(self):
        r = self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % SCREEN_TOAST], check=False)
        return r.stdout.split()

    def test_a_delayed_screen_capture_counts_down_and_leaves_the_countdown_out(self):
        d = self.desktop
        d.set_background("#3c6e91")
        d.start_quarlo()
        d.mouse_move(900, 500)
        sent = time.monotonic()
        self.assertEqual(d.quarlo_command("--capture-screen", "--delay", "3").returncode, 0)
        countdown = d.wait_window(COUNTDOWN, timeout=3)
        x, y, w, h = d.window_geometry(countdown)
        # Beside the pointer, not under it.
        self.assertTrue(abs(x - 900) < 120 and abs(y - 500) < 120, (x, y))
        self.assertFalse(x <= 900 < x + w and y <= 500 < y + h)
        d.wait_until(self.screen_toast, 10, "the toast")
        self.assertGreaterEqual(time.monotonic() - sent, 3.0, "the capture waits the delay")
        self.assertEqual(d.find_windows(COUNTDOWN), [])

        data = d.clipboard_bytes("image/png")
        self.assertEqual(png_size(data), (1920, 1080))
        rows = png_pixels(data, max_rows=y + h)[2]
        # Where the countdown was, the desktop's own colour.
        self.assertEqual(rows[y + h // 2][x + w // 2][:3], BACKGROUND)

    def test_escape_or_a_click_on_the_countdown_cancels_the_capture(self):
        d = self.desktop
        d.start_quarlo()

        def escape(countdown):
            d.key("Escape")

        def click(countdown):
            x, y, w, h = d.window_geometry(countdown)
            d.click(x + w // 2, y + h // 2)

        for cancel in (escape, click):
            with self.subTest(cancel.__name__):
                d.mouse_move(900, 500)
                self.assertEqual(d.quarlo_command("--capture-screen", "--delay", "3").returncode, 0)
                cancel(d.wait_window(COUNTDOWN, timeout=3))
                d.wait_no_window(COUNTDOWN, timeout=2)
                # Past the end of the delay, nothing was captured.
                time.sleep(3.5)
                self.assertEqual(self.screen_toast(), [])
                self.assertNotIn("image/png", d.clipboard_targets())

    def test_escape_cancels_a_scripted_countdown(self):
        d = self.desktop
        d.mouse_move(900, 500)
        sent = time.monotonic()
        p = subprocess.Popen([d.quarlo_bin, "--capture-screen", "--delay", "3", "--output", "-"], env=d.env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            d.wait_window(COUNTDOWN, timeout=3)
            d.key("Escape")
            self.assertEqual(p.wait(timeout=5), 1, "cancelled")
        finally:
            if p.poll() is None:
                p.kill()
                p.wait()
        self.assertLess(time.monotonic() - sent, 3.0, "before the delay was over")
        self.assertEqual(p.stdout.read(), b"")
        p.stdout.close()

    def test_capture_screen_from_the_tray_menu(self):
        d = self.desktop
        d.set_background("#3c6e91")
        d.start_quarlo()
        d.open_tray_menu()
        d.choose_menu_item(MENU_CAPTURE_SCREEN)
        d.wait_until(self.screen_toast, 10, "the toast")
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (1920, 1080))


if __name__ == "__main__":
    unittest.main()
