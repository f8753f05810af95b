"""Undo in the editor end to end: a background change undone with Ctrl+Z exports exactly the
picture the untouched style does."""

import unittest

from harness import AREA_OVERLAY, QuarloTestCase, png_pixels

EDITOR = "Quarlo"
CAPTURE_TOAST = "copied"
COPIED_TOAST = "Copied"
TRANSPARENT_TYPE = (52, 138)  # background tab, first of the four type buttons


class EditorHistoryTest(QuarloTestCase):
    sound = False

    def client_origin(self, window):
        info = self.desktop.run(["xwininfo", "-id", str(window)]).stdout
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])

    def capture_and_edit(self):
        d = self.desktop
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.drag(200, 150, 600, 450)
        toast = d.wait_window(CAPTURE_TOAST, timeout=10)
        x, y, w, h = d.window_geometry(toast)
        d.click(x + w - 16 - 15, y + h // 2)
        editor = d.wait_window(EDITOR, timeout=15)
        d.wait_no_window(CAPTURE_TOAST, timeout=5)
        d.wait_until(lambda: d.run(["xdotool", "getactivewindow"], check=False).stdout.strip() == str(editor),
                     10, "the editor to be active")
        return editor

    def copy_export(self):
        d = self.desktop
        d.key("ctrl+c")
        d.wait_no_window(EDITOR, timeout=15)
        d.wait_window(COPIED_TOAST, timeout=10)
        data = d.clipboard_bytes("image/png")
        d.wait_no_window(COPIED_TOAST, timeout=10)  # out of the next capture's way
        return png_pixels(data)

    def test_undo_after_a_background_change_restores_the_export(self):
        d = self.desktop
        d.set_background("#3c6e91")
        d.start_quarlo()
        self.capture_and_edit()
        untouched = self.copy_export()

        editor = self.capture_and_edit()
        x, y = self.client_origin(editor)
        d.click(x + TRANSPARENT_TYPE[0], y + TRANSPARENT_TYPE[1])
        d.key("ctrl+z")
        undone = self.copy_export()
        self.assertEqual(undone[:2], untouched[:2])
        self.assertTrue(undone == untouched, "the undone export differs from the untouched one")

        # Redo brings the change back: the padding is clear again.
        editor = self.capture_and_edit()
        x, y = self.client_origin(editor)
        d.click(x + TRANSPARENT_TYPE[0], y + TRANSPARENT_TYPE[1])
        d.key("ctrl+z")
        d.key("ctrl+shift+z")
        redone = self.copy_export()
        self.assertEqual(redone[2][20][20][3], 0)


if __name__ == "__main__":
    unittest.main()
