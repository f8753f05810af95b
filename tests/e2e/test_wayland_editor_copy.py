"""Ctrl+C in the editor on a native Wayland session (headless sway): the editor goes, and a paste
asked for as soon as the offer is there waits for the picture still being made and gets it whole."""

import os
import unittest

from test_open_picture import solid_png
from wayland_harness import EDITOR, WaylandTestCase, png_pixels, png_size, wait_until

RED = (0xD0, 0x20, 0x20)


class EditorCopyTest(WaylandTestCase):
    portal = "fake"

    def test_a_paste_right_after_copy_gets_the_whole_picture(self):
        s = self.session
        s.start_quarlo()
        with open(s.private_tmp("picture.png"), "wb") as f:
            f.write(solid_png(200, 150, RED))
        os.chmod(s.private_tmp("picture.png"), 0o644)
        self.assertEqual(s.quarlo_command("--edit", "/tmp/picture.png").returncode, 0)
        editor = s.wait_window(EDITOR)
        x, y = editor["rect"]["x"], editor["rect"]["y"]
        s.input.click(x + editor["rect"]["width"] // 2, y + editor["rect"]["height"] // 2)
        s.set_clipboard_text("before")

        s.input.key("ctrl+c")
        wait_until(lambda: "image/png" in s.clipboard_types(), 5, "the picture offered")
        png = s.clipboard_bytes("image/png")
        s.wait_no_window(EDITOR)
        # (200 + 2 x 80) x (150 + 2 x 80) points at two pixels per point, the picture in the middle.
        self.assertEqual(png_size(png), (720, 620))
        _, _, rows = png_pixels(png)
        self.assertEqual(rows[310][360][:3], RED)


if __name__ == "__main__":
    unittest.main()
