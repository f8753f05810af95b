"""Captures as a user makes them: an area by a real mouse drag, a window by a click (alone, also
when other windows overlap it), cancelling, another program's copy during the pick, and the same
on a desktop with two monitors and on one with two X screens."""

import unittest

from harness import (AREA_OVERLAY, CAPTURED, COPIED, EDITOR, PREFERENCES, WINDOW_CAPTURED, WINDOW_OVERLAY, QuarloTestCase,
                     png_pixels, png_size)

BACKGROUND = "#3366cc"
BACKGROUND_RGB = (0x33, 0x66, 0xCC)
GREEN, RED = (0x00, 0xC0, 0x40), (0xD0, 0x20, 0x20)


class CaptureChecks:
    """Helpers shared by the single- and multi-screen desktops."""

    def request(self, action, overlay):
        d = self.desktop
        self.assertEqual(d.quarlo_command(action).returncode, 0)
        return d.wait_window(overlay)

    def assert_no_toast_after(self, action="--capture-area"):
        """A later action is served only once the capture before it has finished; by the time its
        overlay shows, any toast of the earlier capture would be on screen."""
        d = self.desktop
        self.request(action, AREA_OVERLAY if action == "--capture-area" else WINDOW_OVERLAY)
        self.assertEqual(d.find_windows(COPIED) + d.find_windows(WINDOW_CAPTURED), [])
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)
        d.wait_no_window(WINDOW_OVERLAY)

    def assert_solid(self, png, rgb):
        width, height, rows = png_pixels(png)
        for x, y in ((0, 0), (width - 1, height - 1), (width // 2, height // 2)):
            self.assertEqual(rows[y][x][:3], rgb, "pixel (%d, %d)" % (x, y))

    def assert_window_alone(self, picked, over, at, colour, covering_colour, monitor=(0, 0, 1920, 1080)):
        """Window-captures `picked` by a click at `at` in its frame, while `over` covers part of
        it: the picture is the frame (less what lies off the monitor) in the picked colour only."""
        d = self.desktop
        x, y, w, h = d.frame_geometry(picked)
        self.request("--capture-window", WINDOW_OVERLAY)
        d.click(x + at[0], y + at[1])
        d.wait_window(WINDOW_CAPTURED)
        # Gone again, so the next capture's toast is not mistaken for this one.
        d.wait_no_window(WINDOW_CAPTURED, timeout=10)

        png = d.clipboard_bytes("image/png")
        right_edge = monitor[0] + monitor[2]
        self.assertEqual(png_size(png), (min(x + w, right_edge) - x, h))
        _, _, pixels = png_pixels(png)
        self.assertFalse(any(tuple(p[:3]) == covering_colour for row in pixels for p in row),
                         "the covering window shows")
        # Where the other window was, the picked one shows, undimmed.
        ox, oy, ow, oh = d.frame_geometry(over)
        left, top = max(x, ox), max(y, oy)
        right, bottom = min(x + w, ox + ow, right_edge), min(y + h, oy + oh)
        self.assertEqual(tuple(pixels[(top + bottom) // 2 - y][(left + right) // 2 - x][:3]), colour)
        # Raised for the grab only: the covering window is back on top.
        d.wait_until(lambda: self.stacked_above(over, picked), 5, "the covering window back on top")

    def stacked_above(self, upper, lower):
        text = self.desktop.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).stdout
        order = [int(w, 16) for w in text.split("#", 1)[1].replace(",", " ").split()]  # bottom to top
        return upper in order and lower in order and order.index(upper) > order.index(lower)

    def toast_centre_x(self, toast):
        x, _, w, _ = self.desktop.window_geometry(toast)
        return x + w / 2


class AreaCaptureTest(QuarloTestCase, CaptureChecks):
    sound = False

    def test_a_drag_copies_exactly_the_dragged_area_and_offers_edit(self):
        d = self.desktop
        d.set_background(BACKGROUND)
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.drag(200, 150, 600, 450)
        toast = d.wait_window(COPIED)
        self.assertEqual(d.find_windows(AREA_OVERLAY), [])

        png = d.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (400, 300))
        # The frozen desktop, not the dimmed overlay.
        self.assert_solid(png, BACKGROUND_RGB)
        self.assertIn("image/png", d.clipboard_targets())

        # Centred, 50 points below the top of the screen.
        self.assertAlmostEqual(self.toast_centre_x(toast), 960, delta=1)
        self.assertEqual(d.window_geometry(toast)[1], 50)
        x, y, w, h = d.window_geometry(toast)
        self.assertEqual(d.window_under_pointer_at(x + w // 2, y + h // 2), toast, "the toast takes clicks")

        # Edit, at the toast's right end, opens the editor and dismisses the toast.
        d.click(x + w - 30, y + h // 2)
        d.wait_window(EDITOR)
        d.wait_no_window(COPIED)

        # The picture stays on the clipboard.
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (400, 300))

    def test_a_drag_from_corner_to_corner_takes_the_whole_screen(self):
        d = self.desktop
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.drag(0, 0, 1919, 1079)
        d.wait_window(COPIED)
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (1920, 1080))

    def test_with_copying_off_the_capture_stays_off_the_clipboard_and_edit_remains(self):
        d = self.desktop
        d.write_settings({"copyToClipboard": False})
        d.set_clipboard_text("kept")
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.drag(200, 150, 600, 450)
        toast = d.wait_window(CAPTURED)
        self.assertEqual(d.clipboard_bytes("UTF8_STRING"), b"kept")
        x, y, w, h = d.window_geometry(toast)
        d.click(x + w - 30, y + h // 2)
        d.wait_window(EDITOR)

    def test_the_previous_toast_is_not_in_the_next_capture(self):
        d = self.desktop
        d.set_background(BACKGROUND)
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.drag(200, 600, 300, 700)
        toast = d.wait_window(COPIED)
        x, y, w, h = d.window_geometry(toast)
        # The next capture, while the toast still shows, of the area the toast covers.
        self.request("--capture-area", AREA_OVERLAY)
        self.assertEqual(d.find_windows(COPIED), [], "the toast went before the freeze")
        d.drag(x - 10, y - 10, x + w + 10, y + h + 10)
        d.wait_window(COPIED)
        png = d.clipboard_bytes("image/png")
        _, _, rows = png_pixels(png)
        self.assertEqual({p[:3] for row in rows for p in row}, {BACKGROUND_RGB})

    def test_a_capture_chosen_in_the_tray_menu_shows_the_panel_as_it_was(self):
        d = self.desktop
        d.start_quarlo()
        x, y, w, h = d.window_geometry(d.tray_icon())
        # From left of the icon to the screen's right edge (the last column included), 32 rows.
        area = (x - 8, 0, 1920 - (x - 8), 32)
        before = d.screen_pixels(*area)
        d.open_tray_menu()
        d.choose_menu_item(1)
        d.wait_window(AREA_OVERLAY)
        d.drag(area[0], 0, 1919, 32)
        d.wait_window(COPIED)
        _, _, rows = png_pixels(d.clipboard_bytes("image/png"))
        self.assertEqual([[p[:3] for p in row] for row in rows], before)

    def test_the_toast_goes_by_itself_and_the_picture_stays(self):
        d = self.desktop
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.drag(10, 500, 130, 590)
        d.wait_window(COPIED)
        d.wait_no_window(COPIED, timeout=10)
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (120, 90))

    def test_the_toast_speaks_the_users_language(self):
        d = self.desktop
        d.start_quarlo(extra_env={"LANG": "de_DE.UTF-8", "LANGUAGE": "de"})
        self.request("--capture-area", AREA_OVERLAY)
        d.drag(300, 300, 340, 330)
        d.wait_window("Kopiert")

    def test_escape_or_a_right_click_cancels_without_a_toast(self):
        d = self.desktop
        d.start_quarlo()
        for cancel in ("escape", "right click"):
            with self.subTest(cancel=cancel):
                self.request("--capture-area", AREA_OVERLAY)
                if cancel == "escape":
                    d.mouse_move(700, 700)
                    d.key("Escape")
                else:
                    d.click(700, 700, button=3)
                d.wait_no_window(AREA_OVERLAY)
                self.assert_no_toast_after()
        self.assertNotIn("image/png", d.clipboard_targets())

    def test_text_copied_by_another_program_during_a_cancelled_pick_shows_nothing(self):
        # Only the picker's outcome counts: a cancel is a cancel, whatever else the clipboard saw.
        d = self.desktop
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.set_clipboard_text("typed elsewhere")
        d.mouse_move(700, 700)
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)
        self.assert_no_toast_after()
        self.assertEqual(d.clipboard_bytes("UTF8_STRING"), b"typed elsewhere")

    def test_space_switches_to_window_picking(self):
        d = self.desktop
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.mouse_move(700, 700)
        d.key("space")
        d.wait_window(WINDOW_OVERLAY)
        d.key("space")
        d.wait_window(AREA_OVERLAY)
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)

    def test_window_capture_takes_the_window_under_the_pointer_with_its_frame(self):
        d = self.desktop
        d.start_quarlo()
        self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
        window = d.wait_window(PREFERENCES)
        x, y, w, h = d.frame_geometry(window)
        self.request("--capture-window", WINDOW_OVERLAY)
        d.click(x + w // 2, y + h // 2)
        toast = d.wait_window(WINDOW_CAPTURED)
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (w, h))
        tx, ty, tw, th = d.window_geometry(toast)
        self.assertEqual(d.window_under_pointer_at(tx + tw // 2, ty + th // 2), toast, "Edit is offered")

    def test_a_window_capture_shows_the_window_alone_when_others_overlap_it(self):
        d = self.desktop
        d.start_quarlo()
        # (picked window, the window over it, where to click in the picked frame) as client areas.
        rows = [
            ("a corner covered", (100, 150, 500, 400), (400, 300, 500, 400), (40, 200)),
            ("the middle covered", (200, 200, 600, 400), (300, 300, 300, 150), (30, 380)),
            ("partly off screen", (1600, 500, 500, 300), (1500, 600, 300, 300), (250, 60)),
        ]
        for name, picked_area, over_area, at in rows:
            with self.subTest(name):
                picked = d.open_solid_window("Picked: " + name, "#00c040", *picked_area)
                over = d.open_solid_window("Over: " + name, "#d02020", *over_area)
                try:
                    self.assert_window_alone(picked, over, at, GREEN, RED)
                finally:
                    d.close_window(over)
                    d.close_window(picked)

    def test_a_window_capture_cancelled_with_escape_shows_nothing(self):
        d = self.desktop
        d.start_quarlo()
        self.request("--capture-window", WINDOW_OVERLAY)
        d.mouse_move(700, 700)
        d.key("Escape")
        d.wait_no_window(WINDOW_OVERLAY)
        self.assert_no_toast_after("--capture-window")


class TwoMonitorTest(QuarloTestCase, CaptureChecks):
    """One X screen split into two RandR monitors, as a laptop with an external display."""

    sound = False
    screens = [(3840, 1080)]
    monitors = [(0, 0, 1920, 1080), (1920, 0, 1920, 1080)]

    def test_each_monitor_has_an_overlay_and_a_drag_on_the_second_copies_from_it(self):
        d = self.desktop
        d.set_background(BACKGROUND)
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        overlays = d.wait_until(lambda: len(d.find_windows(AREA_OVERLAY)) == 2 and d.find_windows(AREA_OVERLAY),
                                5, "two overlays")
        self.assertEqual(sorted(d.window_geometry(o) for o in overlays),
                         [(0, 0, 1920, 1080), (1920, 0, 1920, 1080)])
        d.drag(2100, 300, 2400, 500)
        toast = d.wait_window(COPIED)
        self.assertEqual(d.find_windows(AREA_OVERLAY), [])
        png = d.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (300, 200))
        self.assert_solid(png, BACKGROUND_RGB)
        # The toast shows on the monitor of the capture, not on the primary one.
        self.assertAlmostEqual(self.toast_centre_x(toast), 1920 + 960, delta=1)

    def test_a_window_on_the_second_monitor_is_captured_alone(self):
        d = self.desktop
        d.start_quarlo()
        picked = d.open_solid_window("Picked on the second", "#00c040", 2100, 200, 400, 300)
        over = d.open_solid_window("Over on the second", "#d02020", 2300, 350, 400, 300)
        try:
            self.assert_window_alone(picked, over, (30, 200), GREEN, RED, monitor=(1920, 0, 1920, 1080))
        finally:
            d.close_window(over)
            d.close_window(picked)

    def test_a_window_across_both_monitors_is_captured_whole(self):
        d = self.desktop
        d.start_quarlo()
        spanning = d.open_solid_window("Across both", "#00c040", 1720, 200, 600, 300)
        try:
            x, y, w, h = d.frame_geometry(spanning)
            self.assertLess(x, 1920)
            self.assertGreater(x + w, 1920)
            for click_x in (x + 40, x + w - 40):  # from either monitor
                with self.subTest(click_x=click_x):
                    self.request("--capture-window", WINDOW_OVERLAY)
                    d.click(click_x, y + h // 2)
                    d.wait_window(WINDOW_CAPTURED)
                    d.wait_no_window(WINDOW_CAPTURED, timeout=10)
                    png = d.clipboard_bytes("image/png")
                    self.assertEqual(png_size(png), (w, h))
                    _, _, rows = png_pixels(png)
                    # Both monitors' shares: left of the seam and right of it.
                    self.assertEqual(rows[h // 2][1920 - x - 5][:3], GREEN)
                    self.assertEqual(rows[h // 2][1920 - x + 5][:3], GREEN)
        finally:
            d.close_window(spanning)

    def test_escape_on_the_second_monitor_cancels_everywhere(self):
        d = self.desktop
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        d.wait_until(lambda: len(d.find_windows(AREA_OVERLAY)) == 2, 5, "two overlays")
        d.mouse_move(2500, 600)
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)
        self.assert_no_toast_after()


class TwoScreenTest(QuarloTestCase, CaptureChecks):
    """Two X screens of different sizes on one display."""

    sound = False
    screens = [(1920, 1080), (1280, 1024)]

    def test_a_drag_on_the_second_screen_copies_its_own_picture(self):
        d = self.desktop
        d.set_background(BACKGROUND, screen=0)
        d.set_background("#ff8800", screen=1)
        d.start_quarlo()
        self.request("--capture-area", AREA_OVERLAY)
        overlays = d.wait_until(lambda: len(d.find_windows(AREA_OVERLAY)) == 2 and d.find_windows(AREA_OVERLAY),
                                5, "two overlays")
        self.assertEqual(sorted(d.window_geometry(o)[2:] for o in overlays), [(1280, 1024), (1920, 1080)])
        d.drag(100, 100, 350, 260, screen=1)
        d.wait_window(COPIED)
        png = d.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (250, 160))
        self.assert_solid(png, (0xFF, 0x88, 0x00))


if __name__ == "__main__":
    unittest.main()
