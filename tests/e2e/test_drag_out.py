"""Dragging the finished picture out of the editor end to end: Ctrl + drag from the canvas drops
it into another program's window as image/png and as the URL of the same PNG file."""

import os
import subprocess
import time
import unittest
from urllib.parse import unquote, urlparse

from harness import QuarloTestCase, png_size, stop_process
from test_open_picture import solid_png

EDITOR = "Quarlo"
DROP_TARGET = "Drop Target"
# Beside the editor (1600 points wide, centred on the 1920-point screen).
TARGET = (1770, 300, 140, 300)


class DragOutTest(QuarloTestCase):
    sound = False

    def client_origin(self, window):
        info = self.desktop.run(["xwininfo", "-id", str(window)]).stdout
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])

    def test_ctrl_drag_from_the_canvas_drops_a_png_and_its_file(self):
        d = self.desktop
        picture = os.path.join(d.root, "drag.png")
        with open(picture, "wb") as f:
            f.write(solid_png(300, 200, (30, 90, 200)))
        d.start_quarlo("--edit", picture)
        editor = d.wait_window(EDITOR, timeout=15)

        received = os.path.join(d.root, "received")
        os.makedirs(received, exist_ok=True)
        target = subprocess.Popen([os.environ["E2E_DROP_TARGET"], received, *map(str, TARGET)], env=d.env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(stop_process, target)
        d.wait_window(DROP_TARGET, timeout=10)

        # The composition sits 150 points right of the editor's centre.
        x, y = self.client_origin(editor)
        _, _, w, h = d.window_geometry(editor)
        start = (x + w // 2 + 150, y + h // 2)
        end = (TARGET[0] + TARGET[2] // 2, TARGET[1] + TARGET[3] // 2)
        d.run(["xdotool", "keydown", "ctrl"])
        try:
            d.drag(*start, *end, steps=20)
        finally:
            d.run(["xdotool", "keyup", "ctrl"])

        formats = os.path.join(received, "formats.txt")
        d.wait_until(lambda: os.path.exists(formats), 10, "the drop")
        with open(formats) as f:
            offered = f.read().split()
        self.assertIn("image/png", offered)
        self.assertIn("text/uri-list", offered)
        with open(os.path.join(received, "image.png"), "rb") as f:
            data = f.read()
        # (300 + 2 x 80) x (200 + 2 x 80) points at two pixels per point.
        self.assertEqual(png_size(data), (920, 720))
        with open(os.path.join(received, "urls.txt")) as f:
            url = urlparse(f.read().split()[0])
        self.assertEqual(url.scheme, "file")
        with open(unquote(url.path), "rb") as f:
            self.assertEqual(f.read(), data, "the file holds the same PNG")
        # The editor stays open: dragging out is not Copy.
        self.assertTrue(d.find_windows(EDITOR))


if __name__ == "__main__":
    unittest.main()
