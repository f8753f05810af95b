"""The settings window: a shortcut recorded there is stored at once and replaces the old one
system-wide; while a recording runs the current shortcut is recorded instead of starting a
capture; Escape cancels; closing the window ends a recording. "Start Quarlo at login" writes and
removes the autostart entry and stores nothing else."""

import configparser
import json
import os
import unittest

from harness import AREA_OVERLAY, PREFERENCES, WINDOW_OVERLAY, QuarloTestCase

SHIFT, OPTION = 0x20000, 0x80000
SHIFT_OPTION = SHIFT | OPTION  # 655360
KEY_4, KEY_5, KEY_T = 21, 23, 17
MENU_PREFERENCES = 5  # after the captures and the Delay submenu

# Where the shortcut boxes sit inside the window (client area): right of the 200-point sidebar,
# in the first and second sections of the form. The boxes span the detail column's full width.
AREA_BOX = (0.6, 105)
WINDOW_BOX = (0.6, 255)
# The "Start Quarlo at login" switch, in points from the content's top-left corner: the second row
# of the section after "Show in the taskbar", with the form scrolled to its top.
LOGIN_SWITCH = (269, 516)


class PreferencesTest(QuarloTestCase):
    sound = False

    def stored(self):
        try:
            return json.loads(self.desktop.read_settings_bytes())
        except (OSError, ValueError):
            return None

    def stored_shortcut(self, name):
        record = self.stored()
        return None if record is None else (record[name]["keyCode"], record[name]["modifierFlagsRaw"])

    def open_preferences(self):
        d = self.desktop
        d.open_tray_menu()
        d.choose_menu_item(MENU_PREFERENCES)
        window = d.wait_window(PREFERENCES)
        d.run(["xdotool", "windowactivate", "--sync", str(window)])
        return window

    def click_box(self, window, box):
        d = self.desktop
        x, y, width, _ = d.window_geometry(window)
        d.click(x + int(width * box[0]), y + box[1])

    def close(self, window):
        d = self.desktop
        d.run(["xdotool", "windowactivate", "--sync", str(window)])
        d.key("alt+F4")  # the window manager asks the window to close
        d.wait_no_window(PREFERENCES)

    def click_in_content(self, window, point):
        info = self.desktop.run(["xwininfo", "-id", str(window)]).stdout
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        self.desktop.click(x + point[0], y + point[1])

    def assert_capture_starts(self, keys, overlay=AREA_OVERLAY):
        d = self.desktop
        d.key(keys)
        d.wait_window(overlay)
        d.key("Escape")
        d.wait_no_window(overlay)

    def assert_no_area_capture(self, keys):
        # Presses are handled in order: once the window capture of the later Shift+Alt+T shows,
        # the earlier press has been decided.
        d = self.desktop
        d.key(keys)
        self.assert_capture_starts("shift+alt+t", WINDOW_OVERLAY)
        self.assertEqual(d.find_windows(AREA_OVERLAY), [])

    def test_recorded_shortcut_is_stored_and_replaces_the_old_one(self):
        d = self.desktop
        d.start_quarlo()
        window = self.open_preferences()
        self.click_box(window, AREA_BOX)
        d.key("shift+alt+5")
        d.wait_until(lambda: self.stored_shortcut("hotkey") == (KEY_5, SHIFT_OPTION), 5, "the new shortcut stored")
        self.assertEqual(self.stored_shortcut("tabCaptureHotkey"), (KEY_T, SHIFT_OPTION))
        self.assertEqual(d.find_windows(AREA_OVERLAY), [], "the recorded press starts nothing")
        self.close(window)

        self.assertEqual(self.stored_shortcut("hotkey"), (KEY_5, SHIFT_OPTION))
        self.assert_capture_starts("shift+alt+5")
        self.assert_no_area_capture("shift+alt+4")

    def test_current_shortcut_is_recorded_not_fired_and_escape_cancels(self):
        d = self.desktop
        d.start_quarlo()
        window = self.open_preferences()

        self.click_box(window, WINDOW_BOX)
        d.key("Escape")
        self.click_box(window, AREA_BOX)
        d.key("shift+alt+t")  # the window shortcut, pressed while the area section records
        d.wait_until(lambda: self.stored_shortcut("hotkey") == (KEY_T, SHIFT_OPTION), 5, "Shift+Alt+T recorded")
        self.assertEqual(d.find_windows(WINDOW_OVERLAY), [], "no capture while recording")
        self.assertEqual(self.stored_shortcut("tabCaptureHotkey"), (KEY_T, SHIFT_OPTION))
        before = d.read_settings_bytes()

        self.click_box(window, AREA_BOX)
        d.key("Escape")
        self.close(window)
        self.assertEqual(d.read_settings_bytes(), before, "Escape changed nothing")

    def test_a_bare_typing_key_is_refused_and_the_recording_goes_on(self):
        d = self.desktop
        d.start_quarlo()
        window = self.open_preferences()
        self.click_box(window, AREA_BOX)
        d.key("BackSpace", "k", "shift+4")
        d.key("shift+alt+5")
        d.wait_until(lambda: self.stored_shortcut("hotkey") == (KEY_5, SHIFT_OPTION), 5, "the later shortcut stored")
        self.close(window)
        self.assert_capture_starts("shift+alt+5")

    def test_the_caps_follow_a_keyboard_layout_switch(self):
        d = self.desktop
        d.start_quarlo()
        window = self.open_preferences()
        x, y, width, _ = d.window_geometry(window)
        box = (x + 220, y + 80, width - 240, 60)

        def repainted_box():
            # A resize repaints the whole window without changing where the box sits.
            d.run(["xdotool", "windowsize", "--sync", str(window), str(width), "700"])
            d.run(["xdotool", "windowsize", "--sync", str(window), str(width), "701"])
            return d.screen_pixels(*box)

        us = d.wait_until(repainted_box, 5, "the box")
        try:
            d.run(["setxkbmap", "fr"])
            # On a French layout the 4 key prints an apostrophe: the last cap changes.
            d.wait_until(lambda: repainted_box() != us, 5, "the caps to change")
        finally:
            d.run(["setxkbmap", "us"])
        d.wait_until(lambda: repainted_box() == us, 5, "the US caps back")

    def test_ctrl_w_closes_the_window_and_ctrl_q_in_the_menu_quits(self):
        d = self.desktop
        app = d.start_quarlo()
        window = self.open_preferences()
        d.key("ctrl+w")
        d.wait_no_window(PREFERENCES)
        d.open_tray_menu()
        d.key("ctrl+q")
        self.assertEqual(app.wait(timeout=10), 0)

    def test_closing_mid_recording_brings_the_shortcuts_back(self):
        d = self.desktop
        d.start_quarlo()
        window = self.open_preferences()
        self.click_box(window, AREA_BOX)
        self.close(window)
        self.assertIsNone(self.stored(), "nothing recorded")
        self.assert_capture_starts("shift+alt+4")

    def test_start_at_login_writes_and_removes_the_autostart_entry(self):
        d = self.desktop
        entry = os.path.join(d.home, ".config", "autostart", "org.quarlo.quarlo.desktop")
        self.addCleanup(lambda: os.path.exists(entry) and os.remove(entry))
        d.start_quarlo()
        window = self.open_preferences()
        self.click_in_content(window, LOGIN_SWITCH)
        d.wait_until(lambda: os.path.isfile(entry), 5, "the autostart entry")
        desktop = configparser.ConfigParser(interpolation=None)
        desktop.optionxform = str
        desktop.read(entry)
        fields = desktop["Desktop Entry"]
        self.assertEqual((fields["Type"], fields["X-GNOME-Autostart-enabled"]), ("Application", "true"))
        self.assertEqual(fields["Exec"], os.path.abspath(d.quarlo_bin))  # not on PATH: by its full path
        self.assertIsNone(self.stored(), "nothing goes into the settings")
        self.close(window)

        # Opened again, the switch shows the entry: the same click now switches it off.
        window = self.open_preferences()
        self.click_in_content(window, LOGIN_SWITCH)
        d.wait_until(lambda: not os.path.exists(entry), 5, "the entry removed")
        self.assertIsNone(self.stored())
        self.close(window)


if __name__ == "__main__":
    unittest.main()
