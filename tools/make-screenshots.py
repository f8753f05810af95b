#!/usr/bin/env python3
"""Makes the screenshots of the AppStream metainfo (doc/screenshots/) with the end-to-end harness:
a private Xvfb desktop runs the built quarlo, captures its own preferences window, and the
pictures are taken of the toast that announces the capture and of the editor it opens.

    tools/make-screenshots.py [OUTPUT_FOLDER]     (default doc/screenshots; QUARLO_BIN as for tests)
"""

import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from harness import AREA_OVERLAY, PREFERENCES, Desktop  # noqa: E402

CAPTURE_TOAST = "copied"
EDITOR = "Quarlo"
TOAST_SHOT = (1280, 720)


def client_origin(desktop, window):
    info = desktop.run(["xwininfo", "-id", str(window)]).stdout
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])


def make_screenshots(folder):
    """Writes toast.png and editor.png into folder; returns their paths."""
    os.makedirs(folder, exist_ok=True)
    toast_path, editor_path = os.path.join(folder, "toast.png"), os.path.join(folder, "editor.png")
    with Desktop(screens=[(1920, 1080)], sound=False) as d:
        d.set_background("#33415c")
        d.start_quarlo()
        # Something worth dressing up: Quarlo's own preferences, in the middle of the screen.
        assert d.quarlo_command("--preferences").returncode == 0
        preferences = d.wait_window(PREFERENCES)
        d.run(["xdotool", "windowmove", "--sync", str(preferences), "660", "200"])
        d.wait_until(lambda: d.frame_geometry(preferences)[:2] == (660, 200), 5, "the moved window")
        x, y, w, h = d.frame_geometry(preferences)

        assert d.quarlo_command("--capture-area").returncode == 0
        d.wait_window(AREA_OVERLAY)
        d.drag(x - 40, y - 40, x + w + 40, min(y + h + 40, 1040))
        toast = d.wait_window(CAPTURE_TOAST, timeout=10)
        tx, ty, tw, th = d.window_geometry(toast)
        left = max(0, min(1920 - TOAST_SHOT[0], tx + tw // 2 - TOAST_SHOT[0] // 2))
        d.grab_png(toast_path, left, 0, *TOAST_SHOT)

        # Edit sits at the card's right end, 16 points in from its edge.
        d.click(tx + tw - 16 - 15, ty + th // 2)
        editor = d.wait_window(EDITOR, timeout=15)
        d.run(["xdotool", "windowactivate", "--sync", str(editor)])
        d.wait_no_window(CAPTURE_TOAST, timeout=5)
        ex, ey = client_origin(d, editor)
        _, _, ew, eh = d.window_geometry(editor)
        # The background picture loads off the main thread: give the canvas a moment to show it.
        d.run(["sleep", "1.5"])
        d.mouse_move(0, 1079)
        d.grab_png(editor_path, ex, ey, ew, eh)
    return toast_path, editor_path


if __name__ == "__main__":
    for path in make_screenshots(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "doc", "screenshots")):
        print(path)
