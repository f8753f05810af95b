"""Scripted captures end to end: `quarlo --capture-area --output -|FILE [--style] [--clipboard]`
captures in its own process, with or without a running instance, writes the picture and exits
0 when captured, 1 when cancelled; the clipboard is left alone unless --clipboard is given."""

import json
import os
import subprocess
import unittest

from harness import AREA_OVERLAY, QuarloTestCase, png_size, stop_process


class ScriptingTest(QuarloTestCase):
    sound = False

    def scripted(self, *args):
        d = self.desktop
        p = subprocess.Popen([d.quarlo_bin, "--capture-area", *args], env=d.env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE)
        self.addCleanup(stop_process, p)
        d.wait_window(AREA_OVERLAY, timeout=10)
        return p

    def keep_text_on_clipboard(self):
        d = self.desktop
        d.set_clipboard_text("kept")
        d.wait_until(lambda: "UTF8_STRING" in d.clipboard_targets() or "TEXT" in d.clipboard_targets(), 5,
                     "the text on the clipboard")

    def test_output_to_standard_output_without_an_instance_leaves_the_clipboard_alone(self):
        d = self.desktop
        self.keep_text_on_clipboard()
        p = self.scripted("--output", "-")
        d.drag(200, 150, 600, 450)
        out, err = p.communicate(timeout=30)
        self.assertEqual(p.returncode, 0, err)
        self.assertEqual(png_size(out), (400, 300))
        self.assertNotIn("image/png", d.clipboard_targets())
        self.assertFalse(d.tray_icon(), "no instance was started")

    def test_a_style_file_composes_the_picture_beside_a_running_instance(self):
        d = self.desktop
        d.start_quarlo()
        style = os.path.join(d.root, "style.json")
        with open(style, "w") as f:
            json.dump({"padding": 20, "backgroundType": "color"}, f)
        output = os.path.join(d.root, "styled.png")
        p = self.scripted("--output", output, "--style", style)
        d.drag(200, 150, 600, 450)
        _, err = p.communicate(timeout=30)
        self.assertEqual(p.returncode, 0, err)
        with open(output, "rb") as f:
            # (400 + 2 x 20) x (300 + 2 x 20) points at two pixels per point.
            self.assertEqual(png_size(f.read()), (880, 680))

    def test_escape_exits_with_one_and_a_bad_style_with_two(self):
        d = self.desktop
        p = self.scripted("--output", os.path.join(d.root, "never.png"))
        d.mouse_move(700, 700)
        d.key("Escape")
        p.communicate(timeout=30)
        self.assertEqual(p.returncode, 1)
        self.assertFalse(os.path.exists(os.path.join(d.root, "never.png")))
        r = subprocess.run([d.quarlo_bin, "--capture-area", "--output", "-", "--style",
                            os.path.join(d.root, "missing.json")], env=d.env, capture_output=True, timeout=30)
        self.assertEqual(r.returncode, 2)
        self.assertIn(b"missing.json", r.stderr)

    def test_clipboard_puts_the_picture_on_the_clipboard_through_the_instance(self):
        d = self.desktop
        d.start_quarlo()
        p = self.scripted("--output", os.path.join(d.root, "copied.png"), "--clipboard")
        d.drag(200, 150, 600, 450)
        _, err = p.communicate(timeout=30)
        self.assertEqual(p.returncode, 0, err)
        d.wait_until(lambda: "image/png" in d.clipboard_targets(), 5, "the picture on the clipboard")
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (400, 300))


if __name__ == "__main__":
    unittest.main()
