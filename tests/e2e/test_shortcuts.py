"""The global shortcuts: Shift+Alt+4 (area) and Shift+Alt+T (window) from any window, exact
modifier matching, Caps Lock not in the way, stored shortcuts picked up at start, and a
combination another program already holds."""

import os
import subprocess
import sys
import unittest

from harness import AREA_OVERLAY, PREFERENCES, WINDOW_OVERLAY, QuarloTestCase

HERE = os.path.dirname(os.path.abspath(__file__))
SHIFT, CONTROL, OPTION = 0x20000, 0x40000, 0x80000
X_SHIFT_ALT = 0x9
X_KEY_4 = 13  # evdev KEY_4 + 8


def settings_with(hotkey, tab_hotkey):
    return {
        "hotkey": {"keyCode": hotkey[0], "modifierFlagsRaw": hotkey[1]},
        "tabCaptureHotkey": {"keyCode": tab_hotkey[0], "modifierFlagsRaw": tab_hotkey[1]},
        "showDockIcon": True,
        "copyToClipboard": True,
        "soundEffectsEnabled": False,
        "soundEffectsVolume": 0.5,
        "captureSound": "Frog",
    }


class OtherProgramGrab:
    """Another X client holding a key combination until closed."""

    def __init__(self, desktop, keycode, mask):
        self.process = subprocess.Popen([sys.executable, os.path.join(HERE, "hold_key_grab.py"), str(keycode),
                                         str(mask)], env=desktop.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)
        self.grabbed = self.process.stdout.readline().strip() == "grabbed"

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()


class ShortcutsTest(QuarloTestCase):
    sound = False

    def other_program_window(self, title="Another program"):
        """A focused window of some other X client."""
        d = self.desktop
        p = subprocess.Popen(["xmessage", "-name", "other", "-title", title, "Typing goes here"], env=d.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (p.terminate(), p.wait()))
        window = d.wait_window(title)
        d.run(["xdotool", "windowactivate", "--sync", str(window)])
        return window

    def hold(self, keycode, mask):
        grab = OtherProgramGrab(self.desktop, keycode, mask)
        self.addCleanup(grab.close)
        self.assertTrue(grab.grabbed, "the other program could not take the combination")
        return grab

    def assert_area_capture_starts(self, *keys):
        d = self.desktop
        d.key(*keys)
        d.wait_window(AREA_OVERLAY)
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)

    def assert_no_area_capture(self, *keys):
        # Key presses are handled in order: once the window capture of the Shift+Alt+T sent after
        # them shows, the earlier ones have been decided.
        d = self.desktop
        d.key(*keys)
        d.key("shift+alt+t")
        d.wait_window(WINDOW_OVERLAY)
        self.assertEqual(d.find_windows(AREA_OVERLAY), [])
        d.key("Escape")
        d.wait_no_window(WINDOW_OVERLAY)

    def test_area_shortcut_from_another_programs_window(self):
        self.desktop.start_quarlo()
        self.other_program_window()
        self.assert_area_capture_starts("shift+alt+4")

    def test_area_shortcut_from_our_own_window(self):
        d = self.desktop
        d.start_quarlo()
        self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
        window = d.wait_window(PREFERENCES)
        d.run(["xdotool", "windowactivate", "--sync", str(window)])
        self.assert_area_capture_starts("shift+alt+4")
        self.assertTrue(d.find_windows(PREFERENCES))

    def test_extra_or_missing_modifiers_do_not_start_it(self):
        self.desktop.start_quarlo()
        self.other_program_window()
        self.assert_no_area_capture("shift+alt+super+4", "shift+4", "alt+4", "4")

    def test_caps_lock_and_num_lock_do_not_block_it(self):
        d = self.desktop
        d.start_quarlo()
        self.other_program_window()
        for lock in ("Caps_Lock", "Num_Lock"):
            with self.subTest(lock=lock):
                d.key(lock)
                try:
                    self.assert_area_capture_starts("shift+alt+4")
                finally:
                    d.key(lock)

    def test_stored_shortcut_replaces_the_default_after_a_restart(self):
        d = self.desktop
        first = d.start_quarlo()
        self.other_program_window()
        self.assert_area_capture_starts("shift+alt+4")
        self.assertEqual(d.quarlo_command("--quit").returncode, 0)
        first.wait()

        d.write_settings(settings_with((20, SHIFT | CONTROL), (17, SHIFT | OPTION)))  # Ctrl+Shift+3
        d.start_quarlo()
        self.other_program_window("Another program, later")
        self.assert_no_area_capture("shift+alt+4")
        self.assert_area_capture_starts("ctrl+shift+3")
        # The old combination is not even grabbed: another program can take it.
        self.hold(X_KEY_4, X_SHIFT_ALT)

    def test_combination_held_by_another_program_is_reported_and_the_other_still_works(self):
        d = self.desktop
        self.hold(X_KEY_4, X_SHIFT_ALT)
        app = d.start_quarlo()
        d.wait_until(lambda: "Shift+Alt+4" in app.stderr(), 5, "the notice on stderr")
        self.other_program_window()
        d.key("shift+alt+t")
        d.wait_window(WINDOW_OVERLAY)
        d.key("Escape")
        d.wait_no_window(WINDOW_OVERLAY)
        notices = [line for line in app.stderr().splitlines() if "Shift+Alt+4" in line]
        self.assertEqual(len(notices), 1, app.stderr())
        self.assertIn("another program", notices[0])
        self.assertNotIn("Shift+Alt+T", app.stderr())


if __name__ == "__main__":
    unittest.main()
