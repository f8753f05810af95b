"""An area capture on a Wayland desktop of two outputs of different sizes: quarlo shows one
overlay per output over its part of the frozen desktop, each dimmed from the moment it shows,
the crosshair is drawn only on the output under the pointer, and a drag on the second output,
even one started the moment the overlays appear, copies what was there, at that output's place
in the desktop picture."""

import unittest

from test_wayland_capture import BACKGROUND, BLUE, GREEN
from wayland_harness import AREA_OVERLAY, COPIED, WaylandTestCase, png_pixels, png_size, wait_until

# The desktop blue under the overlay's dimming (black at 110/255).
DIMMED = tuple(round(c * (255 - 110) / 255) for c in BLUE)


def near(colour, expected, tolerance=3):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class TwoOutputsTest(WaylandTestCase):
    outputs = [(1280, 800), (1024, 768)]
    background = BACKGROUND

    def request_overlays(self):
        s = self.session
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
        overlays = wait_until(lambda: len(s.find_windows(AREA_OVERLAY)) == 2 and s.find_windows(AREA_OVERLAY), 10,
                              "an overlay on each output")
        self.assertEqual(sorted((o["rect"]["x"], o["rect"]["width"], o["rect"]["height"]) for o in overlays),
                         [(0, 1280, 800), (1280, 1024, 768)])

    def wait_both_dimmed(self):
        """Without the pointer going near it, each output shows the dimmed desktop within 1.5 s."""
        s = self.session
        seen = []

        def both_dimmed():
            seen[:] = [s.screen_pixel(100, 700), s.screen_pixel(2200, 100)]
            return all(near(colour, DIMMED) for colour in seen)

        try:
            wait_until(both_dimmed, 1.5, "both outputs dimmed")
        except AssertionError:
            self.fail("not both outputs dimmed within 1.5 s: %s" % seen)

    def test_both_overlays_are_dimmed_at_once_and_a_prompt_drag_on_the_second_copies_it(self):
        s = self.session
        s.open_window("green", "#00c040", 1400, 200, 200, 200)
        s.input.move(600, 400)
        s.start_quarlo()
        self.request_overlays()
        self.wait_both_dimmed()
        s.input.drag(1500, 300, 1700, 450)
        s.wait_window(COPIED)
        png = s.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (200, 150))
        _, _, rows = png_pixels(png)
        self.assertEqual(rows[0][0][:3], GREEN)       # (1500, 300): the window
        self.assertEqual(rows[149][199][:3], BLUE)    # (1699, 449): the desktop below it
        self.assertEqual(rows[99][99][:3], GREEN)     # (1599, 399): the window's last pixel

    def test_the_crosshair_is_drawn_only_on_the_output_under_the_pointer(self):
        s = self.session
        s.input.move(600, 400)
        s.start_quarlo()
        self.request_overlays()
        self.wait_both_dimmed()
        s.input.move(601, 400)
        wait_until(lambda: min(s.screen_pixel(100, 400)) > 150, 2, "the crosshair on the first output")
        s.input.move(1800, 600)
        s.input.move(1801, 600)
        wait_until(lambda: min(s.screen_pixel(1700, 600)) > 150, 2, "the crosshair on the second output")
        wait_until(lambda: near(s.screen_pixel(100, 400), DIMMED), 2, "no crosshair left on the first output")
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)


if __name__ == "__main__":
    unittest.main()
