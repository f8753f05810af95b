"""The metainfo's screenshots come from tools/make-screenshots.py; it keeps working: both pictures
are made, at the sizes the metainfo states, and show more than one colour."""

import os
import shutil
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from harness import png_pixels, png_size

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
make_screenshots = __import__("make-screenshots").make_screenshots


@unittest.skipUnless(shutil.which("ffmpeg"), "needs ffmpeg")
class ScreenshotsTest(unittest.TestCase):
    def test_the_toast_and_the_editor_are_taken_at_the_stated_sizes(self):
        folder = tempfile.mkdtemp(prefix="quarlo-screenshots-")
        self.addCleanup(shutil.rmtree, folder)
        made = {os.path.basename(path): path for path in make_screenshots(folder)}
        metainfo = ET.parse(os.path.join(ROOT, "resources", "org.quarlo.quarlo.metainfo.xml")).getroot()
        for image in metainfo.iter("image"):
            with open(made[os.path.basename(image.text)], "rb") as f:
                data = f.read()
            self.assertEqual(png_size(data), (int(image.get("width")), int(image.get("height"))), image.text)
            top = png_pixels(data, max_rows=120)[2]
            self.assertGreater(len({pixel for row in top for pixel in row}), 10, image.text)


if __name__ == "__main__":
    unittest.main()
