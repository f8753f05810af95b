"""Saved styles end to end: a style saved in the editor and marked for new captures survives a
restart of the program and styles the next capture."""

import json
import os
import unittest

from harness import AREA_OVERLAY, QuarloTestCase, png_size

EDITOR = "Quarlo"
CAPTURE_TOAST = "copied"
COPIED_TOAST = "Copied"
SAVE_DIALOG = "Save Style"
# Control centres in the editor's content (fixed metrics of the 300-point panel column).
LAYOUT_TAB = (166, 67)
STYLES_TAB = (199, 67)
PADDING_TRACK = (199, 126)
FIRST_STYLE_MENU = (270, 176)
SAVE_STYLE_BUTTON = (150, 128)


def read_json(path):
    with open(path) as f:
        return json.load(f)


class SavedStylesTest(QuarloTestCase):
    sound = False

    def client_origin(self, window):
        info = self.desktop.run(["xwininfo", "-id", str(window)]).stdout
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])

    def click_in(self, window, point):
        x, y = self.client_origin(window)
        self.desktop.click(x + point[0], y + point[1])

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

    def test_a_marked_style_survives_a_restart_and_styles_the_next_capture(self):
        d = self.desktop
        app = d.start_quarlo()
        editor = self.capture_and_edit()
        self.click_in(editor, LAYOUT_TAB)
        self.click_in(editor, PADDING_TRACK)
        d.key("End")  # padding 200

        self.click_in(editor, STYLES_TAB)
        self.click_in(editor, SAVE_STYLE_BUTTON)
        d.wait_window(SAVE_DIALOG, timeout=10)
        d.key("ctrl+a")
        d.run(["xdotool", "type", "--delay", "20", "Wide"])
        d.key("Return")
        d.wait_no_window(SAVE_DIALOG, timeout=10)
        styles_path = os.path.join(d.home, ".config", "quarlo", "Styles.json")
        d.wait_until(lambda: os.path.exists(styles_path), 5, "Styles.json")

        self.click_in(editor, FIRST_STYLE_MENU)
        d.key("Down", "Down", "Return")  # "Use for New Captures"
        d.wait_until(lambda: read_json(styles_path).get("forNewCaptures") == 0, 5, "the mark")
        saved = read_json(styles_path)
        self.assertEqual(saved["styles"][0]["name"], "Wide")
        self.assertEqual(saved["styles"][0]["style"]["padding"], 200)
        d.key("Escape")
        d.wait_no_window(EDITOR, timeout=10)

        app.stop()
        d.wait_until(lambda: not d.tray_icon(), 10, "the first instance to go")
        d.start_quarlo()
        self.capture_and_edit()
        d.key("ctrl+c")
        d.wait_window(COPIED_TOAST, timeout=10)
        # (400 + 2 x 200) x (300 + 2 x 200) points at two pixels per point.
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (1600, 1400))


if __name__ == "__main__":
    unittest.main()
