"""An area capture on a Wayland desktop of two outputs of different sizes: quarlo shows one
overlay per output over its part of the frozen desktop, and a drag on the second output copies
what was there, at that output's place in the desktop picture."""

import unittest

from test_wayland_capture import BACKGROUND, BLUE, GREEN
from wayland_harness import AREA_OVERLAY, COPIED, WaylandTestCase, png_pixels, png_size, wait_until


class TwoOutputsTest(WaylandTestCase):
    outputs = [(1280, 800), (1024, 768)]
    background = BACKGROUND

    def test_each_output_has_its_overlay_and_a_drag_on_the_second_copies_it(self):
        s = self.session
        s.open_window("green", "#00c040", 1400, 200, 200, 200)
        s.start_quarlo()
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
        overlays = wait_until(lambda: len(s.find_windows(AREA_OVERLAY)) == 2 and s.find_windows(AREA_OVERLAY), 10,
                              "an overlay on each output")
        self.assertEqual(sorted((o["rect"]["x"], o["rect"]["width"], o["rect"]["height"]) for o in overlays),
                         [(0, 1280, 800), (1280, 1024, 768)])
        # The person moves the pointer about on the second output until its overlay follows it
        # with a crosshair over the dimmed desktop.
        moves = iter(range(1000))

        def crosshair_follows():
            s.input.move(1800 + next(moves) % 2, 600)
            return min(s.screen_pixel(1700, 600)) > 150

        wait_until(crosshair_follows, 5, "the crosshair on the second output")
        s.input.drag(1500, 300, 1700, 450)
        s.wait_window(COPIED)
        png = s.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (200, 150))
        _, _, rows = png_pixels(png)
        self.assertEqual(rows[0][0][:3], GREEN)       # (1500, 300): the window
        self.assertEqual(rows[149][199][:3], BLUE)    # (1699, 449): the desktop below it
        self.assertEqual(rows[99][99][:3], GREEN)     # (1599, 399): the window's last pixel


if __name__ == "__main__":
    unittest.main()
