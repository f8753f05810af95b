"""The capture preferences of Preferences.json end to end: "Copy captures with my style" puts the
capture composed with the marked style on the clipboard, and "Also save captures to
Pictures/Screenshots" writes the capture there under a dated name; the toast says both."""

import json
import os
import unittest

from harness import AREA_OVERLAY, QuarloTestCase, png_size

PICTURES = "Pictures"


class CapturePreferencesTest(QuarloTestCase):
    sound = False

    def write_config(self, name, document):
        folder = os.path.join(self.desktop.home, ".config", "quarlo")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, name), "w") as f:
            json.dump(document, f)

    def toast_titles(self):
        r = self.desktop.run(["xdotool", "search", "--onlyvisible", "--name", "saved in"], check=False)
        return [self.desktop.run(["xdotool", "getwindowname", w]).stdout.strip() for w in r.stdout.split()]

    def test_a_capture_is_copied_in_the_marked_style_and_saved_to_the_screenshots_folder(self):
        d = self.desktop
        self.write_config("Styles.json", {
            "styles": [{"name": "Tight", "style": {"padding": 20, "backgroundType": "color"}}],
            "forNewCaptures": 0})
        self.write_config("Preferences.json",
                          {"copyCapturesWithStyle": True, "saveCapturesToScreenshots": True, "captureDelay": 0})
        d.start_quarlo()
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.drag(200, 150, 600, 450)
        titles = d.wait_until(self.toast_titles, 10, "the toast")
        self.assertIn("~/Pictures/Screenshots", titles[0])
        # (400 + 2 x 20) x (300 + 2 x 20) points at two pixels per point.
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (880, 680))

        folder = os.path.join(d.home, PICTURES, "Screenshots")
        saved = os.listdir(folder)
        self.assertEqual(len(saved), 1)
        self.assertRegex(saved[0], r"^Screenshot \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.png$")
        with open(os.path.join(folder, saved[0]), "rb") as f:
            self.assertEqual(png_size(f.read()), (400, 300))


if __name__ == "__main__":
    unittest.main()
