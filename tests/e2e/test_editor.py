"""The editor end to end: a capture's Edit opens the editor, its controls change the style, Ctrl+C
puts the rendered picture on the clipboard, closes the editor and confirms with "Copied"."""

import time
import unittest

from harness import AREA_OVERLAY, QuarloTestCase, png_pixels, png_size

EDITOR = "Quarlo"
CAPTURE_TOAST = "copied"
COPIED_TOAST = "Copied"

# Control centres in the editor's content, in points from its top-left corner. The panel column
# is laid out by fixed metrics (300-point column, 44-point toolbar strip), so they stay put for
# any window of the default size.
TRANSPARENT_TYPE = (52, 138)  # background tab, first of the four type buttons
LAYOUT_TAB = (166, 67)  # third of the four tab buttons
PADDING_TRACK = (199, 126)  # layout tab, first slider row
SOCIAL_HEADER = (110, 206)  # layout tab, the social sizes' disclosure row
INSTAGRAM_POST = (82, 305)  # its first preset of the second row, once open
COLOR_TYPE = (116, 138)  # background tab, second of the four type buttons
CUSTOM_COLOR = (243, 184)  # colour type, the custom-colour button after the swatches
BACKDROP = (24, 24, 27)  # the canvas area behind the composition
TOOLBAR_HEIGHT = 44
COLUMN_WIDTH = 300


def png_pixel_alpha(data, x, y):
    """Alpha of one pixel of the PNG quarlo writes."""
    return png_pixels(data, max_rows=y + 1)[2][y][x][3]


class EditorTest(QuarloTestCase):
    sound = False

    def client_origin(self, window):
        """The content's top-left on the screen (xdotool's geometry counts the title bar twice
        under a decorating window manager; xwininfo's absolute corner does not)."""
        info = self.desktop.run(["xwininfo", "-id", str(window)]).stdout
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])

    def click_in(self, window, point):
        x, y = self.client_origin(window)
        self.desktop.click(x + point[0], y + point[1])

    def wait_active(self, window):
        d = self.desktop
        d.wait_until(lambda: d.run(["xdotool", "getactivewindow"], check=False).stdout.strip() == str(window), 10,
                     "window %d to be active" % window)

    def capture_and_edit(self):
        """An area capture of 400 x 300 points, then Edit on its toast; returns the editor window."""
        d = self.desktop
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.drag(200, 150, 600, 450)
        toast = d.wait_window(CAPTURE_TOAST, timeout=10)
        # The Edit button sits at the card's right end, 16 points in from its edge.
        x, y, w, h = d.window_geometry(toast)
        d.click(x + w - 16 - 15, y + h // 2)
        editor = d.wait_window(EDITOR, timeout=15)
        d.wait_no_window(CAPTURE_TOAST, timeout=5)
        return editor

    def test_edit_style_and_copy(self):
        d = self.desktop
        d.start_quarlo()
        editor = self.capture_and_edit()

        # 90 % of the 1920 x 1080 screen, capped at 1600 x 1000, the content centred.
        _, _, w, h = d.window_geometry(editor)
        x, y = self.client_origin(editor)
        self.assertEqual((w, h), (1600, 972))
        self.assertLessEqual(abs(x + w // 2 - 960), 2)
        self.assertLessEqual(abs(y + h // 2 - 540), 2)
        # The editor takes the focus (Ctrl+C below relies on it).
        self.wait_active(editor)

        self.click_in(editor, TRANSPARENT_TYPE)
        self.click_in(editor, LAYOUT_TAB)
        self.click_in(editor, PADDING_TRACK)  # focuses the padding slider
        d.key("End")  # padding 200, the slider's maximum

        sent = time.monotonic()
        d.key("ctrl+c")
        d.wait_no_window(EDITOR, timeout=15)
        copied = d.wait_window(COPIED_TOAST, timeout=10)
        shown = time.monotonic()
        self.assertIn('"%s"' % COPIED_TOAST, d.window_property(copied, "WM_NAME"))
        self.assertGreaterEqual(shown - sent, 0.25, "the confirmation waits 0.3 s")

        self.assertIn("image/png", d.clipboard_targets())
        data = d.clipboard_bytes("image/png")
        # (400 + 2 x 200) x (300 + 2 x 200) points at two pixels per point.
        self.assertEqual(png_size(data), (1600, 1400))
        # Transparent background: the padding is clear (the default picture would be opaque).
        self.assertEqual(png_pixel_alpha(data, 40, 700), 0)
        self.assertEqual(png_pixel_alpha(data, 800, 700), 255)

    def test_fit_shows_a_social_size_whole_below_the_toolbar(self):
        d = self.desktop
        d.start_quarlo()
        editor = self.capture_and_edit()
        self.wait_active(editor)
        self.click_in(editor, LAYOUT_TAB)
        self.click_in(editor, SOCIAL_HEADER)
        self.click_in(editor, INSTAGRAM_POST)  # 1080 x 1080 points: taller than the window
        d.key("ctrl+0")
        time.sleep(0.6)  # the fit runs 0.1 s later

        x, y = self.client_origin(editor)
        _, _, w, h = d.window_geometry(editor)
        cx, cy = (w + COLUMN_WIDTH) // 2, (h + TOOLBAR_HEIGHT) // 2

        def extent(line):
            inside = [i for i, colour in enumerate(line) if max(abs(a - b) for a, b in zip(colour, BACKDROP)) > 6]
            return (inside[0], inside[-1]) if inside else None

        column = [row[0] for row in d.screen_pixels(x + cx, y + TOOLBAR_HEIGHT, 1, h - TOOLBAR_HEIGHT)]
        row = d.screen_pixels(x + COLUMN_WIDTH, y + cy, w - COLUMN_WIDTH, 1)[0]
        vertical, horizontal = extent(column), extent(row)
        self.assertIsNotNone(vertical)
        # Backdrop above and below the canvas: nothing of it under the toolbar or past the window.
        self.assertGreater(vertical[0], 0)
        self.assertLess(vertical[1], len(column) - 1)
        self.assertGreater(horizontal[0], 0)
        self.assertLess(horizontal[1], len(row) - 1)
        # A square canvas, shown whole.
        height = vertical[1] - vertical[0] + 1
        width = horizontal[1] - horizontal[0] + 1
        self.assertLessEqual(abs(width - height), 3, (width, height))
        self.assertLess(height, h - TOOLBAR_HEIGHT)

    def test_the_colour_dialog_stays_above_the_editor(self):
        d = self.desktop
        d.start_quarlo()
        editor = self.capture_and_edit()
        self.wait_active(editor)
        self.click_in(editor, COLOR_TYPE)
        self.click_in(editor, CUSTOM_COLOR)
        dialog = d.wait_window("Color", timeout=10)
        # A transient window of the editor: the window manager keeps it above its editor.
        transient = d.window_property(dialog, "WM_TRANSIENT_FOR")
        self.assertIn("0x%x" % editor, transient.lower())

        # After one click in the editor's canvas the dialog still lies above the editor.
        ex, ey = self.client_origin(editor)
        d.click(ex + 1200, ey + 900)
        time.sleep(0.5)
        stacking = d.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout.split("#", 1)[1]
        order = [int(w.strip(), 16) for w in stacking.split(",")]
        self.assertGreater(order.index(dialog), order.index(editor), "the dialog above the editor")

    def test_hidden_dock_icon_keeps_the_editor_out_of_the_taskbar_and_escape_closes_it(self):
        d = self.desktop
        d.write_settings({"showDockIcon": False})
        app = d.start_quarlo()
        editor = self.capture_and_edit()
        d.wait_until(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in d.window_property(editor, "_NET_WM_STATE"), 5,
                     "the skip-taskbar state")
        self.assertIn("_NET_WM_STATE_SKIP_PAGER", d.window_property(editor, "_NET_WM_STATE"))
        self.wait_active(editor)
        d.key("Escape")
        d.wait_no_window(EDITOR, timeout=10)
        self.assertTrue(app.running(), "closing the editor never quits")


if __name__ == "__main__":
    unittest.main()
