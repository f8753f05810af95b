"""The tray icon, its menu, quitting, single instance, and a damaged settings file."""

import time
import unittest

from harness import AREA_OVERLAY, PREFERENCES, WINDOW_OVERLAY, QuarloTestCase, contrast_ratio


# Positions in the menu for the keyboard: Screenshot, Window Capture, Capture Screen, (Edit Last
# Capture, disabled until there is a capture), Delay, Preferences, Quit.
MENU_PREFERENCES = 5
MENU_QUIT = 6


class TrayTest(QuarloTestCase):
    sound = False

    def test_menu_holds_the_actions_in_order(self):
        d = self.desktop
        app = d.start_quarlo()
        # Each entry shows what it does; "Edit Last Capture" is passed over while there is no
        # capture, so a seventh step down wraps round to the first.
        for position, title in ((1, AREA_OVERLAY), (2, WINDOW_OVERLAY), (7, AREA_OVERLAY)):
            with self.subTest(position=position):
                d.open_tray_menu()
                d.choose_menu_item(position)
                d.wait_window(title)
                d.key("Escape")
                d.wait_no_window(title)
        d.open_tray_menu()
        d.choose_menu_item(MENU_PREFERENCES)
        d.wait_window(PREFERENCES)
        d.open_tray_menu()
        d.choose_menu_item(MENU_QUIT)
        self.assertEqual(app.wait(timeout=10), 0)

    def test_menu_opens_below_the_panel_and_a_second_click_on_the_icon_closes_it(self):
        d = self.desktop
        d.start_quarlo()
        icon = d.window_geometry(d.tray_icon())
        for button in (1, 3):
            with self.subTest(button=button):
                menu = d.open_tray_menu(button)
                x, y, w, h = d.window_geometry(menu)
                self.assertGreaterEqual(y, icon[1] + icon[3], "below the icon")
                self.assertFalse(x < icon[0] + icon[2] and icon[0] < x + w and y < icon[1] + icon[3],
                                 "the menu leaves the icon free")
                self.assertLessEqual(x + w, 1920)
                d.click(icon[0] + icon[2] // 2, icon[1] + icon[3] // 2)
                d.wait_until(lambda: menu not in d.find_windows(classname="quarlo"), 5, "the menu to close")
                # A later click opens it again; the closing click had started nothing.
                menu = d.open_tray_menu()
                self.assertEqual(d.find_windows(AREA_OVERLAY), [])
                d.key("Escape")
                d.wait_until(lambda: menu not in d.find_windows(classname="quarlo"), 5, "the menu to close")

    def test_right_click_opens_the_menu_too(self):
        d = self.desktop
        d.start_quarlo()
        d.open_tray_menu(button=3)
        d.choose_menu_item(1)
        d.wait_window(AREA_OVERLAY)
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)

    def test_quit_from_the_menu_ends_with_status_zero_while_preferences_are_open(self):
        d = self.desktop
        app = d.start_quarlo()
        self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
        d.wait_window(PREFERENCES)
        d.open_tray_menu()
        d.key("Up", "Return")
        self.assertEqual(app.wait(timeout=10), 0)

    def test_a_second_process_hands_over_its_action_and_exits(self):
        d = self.desktop
        app = d.start_quarlo()
        again = d.quarlo_command()
        self.assertEqual(again.returncode, 0)
        self.assertTrue(app.running())
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)
        self.assertEqual(d.quarlo_command("--capture-window").returncode, 0)
        d.wait_window(WINDOW_OVERLAY)
        d.key("Escape")
        d.wait_no_window(WINDOW_OVERLAY)
        self.assertEqual(d.quarlo_command("--quit").returncode, 0)
        self.assertEqual(app.wait(timeout=10), 0)

    def test_help_version_and_a_wrong_option_need_no_running_instance(self):
        d = self.desktop
        for argv, status, text in ((["--help"], 0, "--capture-area"), (["--version"], 0, "quarlo 0."),
                                   (["--bogus"], 2, "unknown option"), (["--quit", "--preferences"], 2, "only one")):
            with self.subTest(argv=argv):
                r = d.quarlo_command(*argv)
                self.assertEqual(r.returncode, status)
                self.assertIn(text, r.stdout + r.stderr)
        self.assertIsNone(d.tray_icon(), "none of them starts quarlo")

    def test_a_killed_instance_does_not_block_the_next_one(self):
        d = self.desktop
        first = d.start_quarlo()
        first.popen.kill()
        first.popen.wait()
        d.wait_until(lambda: not d.tray_icon(), 5, "the old icon to go")
        app = d.start_quarlo()
        self.assertEqual(d.quarlo_command("--quit").returncode, 0)
        self.assertEqual(app.wait(timeout=10), 0)

    def test_preferences_twice_open_one_window(self):
        d = self.desktop
        d.start_quarlo()
        for _ in range(2):
            self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
            d.wait_window(PREFERENCES)
        self.assertEqual(len(d.find_windows(PREFERENCES)), 1)

    def test_a_minimised_preferences_window_comes_back_in_front(self):
        d = self.desktop
        for shown_in_taskbar in (True, False):
            with self.subTest(shown_in_taskbar=shown_in_taskbar):
                d.write_settings({"showDockIcon": shown_in_taskbar})
                app = d.start_quarlo()
                self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
                window = d.wait_window(PREFERENCES)
                for reopen in ("command", "menu"):
                    d.run(["xdotool", "windowminimize", "--sync", str(window)])
                    d.wait_until(lambda: window not in d.find_windows(PREFERENCES), 5, "the window minimised")
                    if reopen == "command":
                        self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
                    else:
                        # The window manager takes the keyboard focus off the window only after
                        # hiding it, and Qt then waits a moment for focus to come back before the
                        # application counts as inactive, which closes any open popup. A click on
                        # the icon inside that moment has its fresh menu closed at once; no one
                        # clicks that fast after minimising, so let the focus change settle.
                        d.wait_until(lambda: "_NET_WM_STATE_HIDDEN" in d.window_property(window, "_NET_WM_STATE")
                                     and d.run(["xdotool", "getwindowfocus"], check=False).stdout.strip()
                                     != str(window), 5, "the focus to leave the minimised window")
                        time.sleep(0.3)
                        d.open_tray_menu()
                        d.choose_menu_item(MENU_PREFERENCES)
                    d.wait_until(lambda: d.find_windows(PREFERENCES) == [window], 5, "the same window back")
                    d.wait_until(lambda: d.run(["xdotool", "getactivewindow"], check=False).stdout.strip()
                                 == str(window), 5, "the window focused")
                app.stop()
                d.wait_until(lambda: not d.tray_icon(), 5, "the icon to go")

    def test_qt_options_stand_beside_quarlos_own(self):
        d = self.desktop
        app = d.start_quarlo("-platform", "xcb", "-style", "Fusion")
        # -display names the instance an action goes to, as DISPLAY does.
        r = d.quarlo_command("-display", d.display, "--quit")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(app.wait(timeout=10), 0)
        r = d.quarlo_command("-display")
        self.assertEqual(r.returncode, 2)
        self.assertIn("-display needs a value", r.stderr)

    def test_a_corrupt_settings_file_starts_with_defaults_and_is_left_as_it_was(self):
        d = self.desktop
        damaged = b'{"showDockIcon": false, "hotkey": {"keyCode": \x00\xff garbage'
        d.write_settings(damaged)
        d.start_quarlo()
        # The defaults show the windows in the taskbar; the damaged file asked for the opposite.
        self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
        window = d.wait_window(PREFERENCES)
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR", d.window_property(window, "_NET_WM_STATE"))
        self.assertEqual(d.read_settings_bytes(), damaged)

    def test_hidden_dock_icon_keeps_windows_out_of_the_taskbar(self):
        d = self.desktop
        d.write_settings({"showDockIcon": False})
        d.start_quarlo()
        self.assertEqual(d.quarlo_command("--preferences").returncode, 0)
        window = d.wait_window(PREFERENCES)
        d.wait_until(lambda: "_NET_WM_STATE_SKIP_TASKBAR" in d.window_property(window, "_NET_WM_STATE"), 5,
                     "the skip-taskbar state")
        self.assertIn("_NET_WM_STATE_SKIP_PAGER", d.window_property(window, "_NET_WM_STATE"))


class DarkPanelTest(QuarloTestCase):
    sound = False
    tray_colour = "#1f1f1f"

    def test_the_icon_stands_out_from_a_dark_panel(self):
        d = self.desktop
        d.start_quarlo()
        x, y, w, h = d.window_geometry(d.tray_icon())

        def distinct_share():
            pixels = [p for row in d.screen_pixels(x, y, w, h) for p in row]
            panel = max(set(pixels), key=pixels.count)
            self.assertLess(max(panel), 64, "the panel is dark")
            return sum(1 for p in pixels if contrast_ratio(p, panel) >= 3.0) / len(pixels)

        # The icon is painted shortly after it docks.
        d.wait_until(lambda: distinct_share() > 0.3, 5, "most of the icon to stand out from the panel")


class NoTrayTest(QuarloTestCase):
    sound = False
    tray = False

    def test_runs_without_a_tray_and_says_so_once(self):
        d = self.desktop
        app = d.start_quarlo(wait_for_tray=False)
        d.wait_until(lambda: "no system tray" in app.stderr(), 5, "the message on stderr")
        self.assertTrue(app.running())
        self.assertEqual(app.stderr().count("no system tray"), 1)
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.key("Escape")
        d.wait_no_window(AREA_OVERLAY)
        # A tray that comes later gets the icon, without a second message.
        d.start_tray()
        d.wait_until(d.tray_icon, 10, "the icon in the late tray")
        self.assertEqual(app.stderr().count("no system tray"), 1)
        self.assertEqual(d.quarlo_command("--quit").returncode, 0)
        self.assertEqual(app.wait(timeout=10), 0)


if __name__ == "__main__":
    unittest.main()
