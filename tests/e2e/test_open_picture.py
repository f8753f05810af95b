"""Any picture into the editor end to end: `quarlo --edit FILE` and `--edit -` (standard input),
with and without a running instance; Ctrl+V in the editor; "Edit Last Capture" in the tray menu."""

import os
import subprocess
import struct
import unittest
import zlib

from harness import QuarloTestCase, png_size, stop_process

EDITOR = "Quarlo"
COPIED_TOAST = "Copied"
LAYOUT_TAB = (166, 67)
PADDING_TRACK = (199, 126)
MENU_EDIT_LAST_CAPTURE = 4  # after the three captures


def solid_png(width, height, rgb):
    """A small opaque PNG, written without any imaging library."""
    row = b"\x00" + bytes(rgb) * width
    raw = row * height

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


class OpenPictureTest(QuarloTestCase):
    sound = False

    def client_origin(self, window):
        info = self.desktop.run(["xwininfo", "-id", str(window)]).stdout
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])

    def wait_editor(self):
        d = self.desktop
        editor = d.wait_window(EDITOR, timeout=15)
        d.wait_until(lambda: d.run(["xdotool", "getactivewindow"], check=False).stdout.strip() == str(editor),
                     10, "the editor to be active")
        return editor

    def copied_size(self):
        """Ctrl+C in the editor; the size of the PNG it puts on the clipboard."""
        d = self.desktop
        d.key("ctrl+c")
        d.wait_no_window(EDITOR, timeout=15)
        d.wait_window(COPIED_TOAST, timeout=10)
        return png_size(d.clipboard_bytes("image/png"))

    def picture(self, name, width, height, rgb=(200, 40, 40)):
        path = os.path.join(self.desktop.root, name)
        with open(path, "wb") as f:
            f.write(solid_png(width, height, rgb))
        return path

    def test_edit_opens_the_editor_on_a_file_without_and_with_a_running_instance(self):
        d = self.desktop
        path = self.picture("shot one.png", 300, 200)
        app = d.start_quarlo("--edit", path)
        self.wait_editor()
        # (300 + 2 x 80) x (200 + 2 x 80) points at two pixels per point.
        self.assertEqual(self.copied_size(), (920, 720))

        with open(self.picture("piped.png", 100, 50), "rb") as f:
            piped = subprocess.run([d.quarlo_bin, "--edit", "-"], env=d.env, stdin=f, capture_output=True,
                                   timeout=30)
        self.assertEqual(piped.returncode, 0, piped.stderr)
        self.wait_editor()
        self.assertEqual(self.copied_size(), (520, 420))
        # No copy of standard input is left behind.
        runtime = d.env["XDG_RUNTIME_DIR"]
        self.assertEqual([n for n in os.listdir(runtime) if n.startswith("quarlo-edit-")], [])

        bad = d.quarlo_command("--edit", os.path.join(d.root, "missing.png"), timeout=30)
        self.assertEqual(bad.returncode, 1)
        self.assertIn("missing.png", bad.stderr)
        self.assertTrue(app.running())

    def test_a_picture_that_cannot_be_read_ends_a_first_instance_at_once(self):
        d = self.desktop
        notes = os.path.join(d.root, "notes.png")
        with open(notes, "w") as f:
            f.write("not a picture")
        r = subprocess.run([d.quarlo_bin, "--edit", notes], env=d.env, capture_output=True, text=True, timeout=30)
        self.assertEqual(r.returncode, 1)
        self.assertIn("notes.png", r.stderr)
        self.assertFalse(d.tray_icon())

    def test_ctrl_v_pastes_a_picture_and_edit_last_capture_reopens_it_with_its_style(self):
        d = self.desktop
        d.start_quarlo("--edit", self.picture("first.png", 300, 200))
        self.wait_editor()
        clip = self.picture("clip.png", 240, 120, (20, 160, 60))
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-t", "image/png", "-i", clip], env=d.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(stop_process, owner)
        d.wait_until(lambda: "image/png" in d.clipboard_targets(), 5, "the picture on the clipboard")
        d.key("ctrl+v")
        editor = self.wait_editor()
        x, y = self.client_origin(editor)
        d.click(x + LAYOUT_TAB[0], y + LAYOUT_TAB[1])
        d.click(x + PADDING_TRACK[0], y + PADDING_TRACK[1])
        d.key("Home")  # padding 0
        d.key("Escape")
        d.wait_no_window(EDITOR, timeout=10)

        d.open_tray_menu()
        d.choose_menu_item(MENU_EDIT_LAST_CAPTURE)
        self.wait_editor()
        # The pasted 240 x 120 picture with no padding.
        self.assertEqual(self.copied_size(), (480, 240))


if __name__ == "__main__":
    unittest.main()
