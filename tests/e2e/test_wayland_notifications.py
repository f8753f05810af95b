"""On a Wayland desktop with a notification server (mako here), a capture is announced as a desktop
notification instead of a toast window the compositor would place anywhere: "Copied" with an Edit
action that opens the editor; a cancelled capture announces nothing."""

import unittest

from wayland_harness import AREA_OVERLAY, COPIED, EDITOR, WaylandTestCase, english, wait_until


class NotificationTest(WaylandTestCase):
    notifications = True

    def quarlos(self):
        return [n for n in self.session.notifications_shown() if n["app_name"].lower() == "quarlo"]

    def test_a_capture_is_a_notification_whose_edit_opens_the_editor(self):
        s = self.session
        s.start_quarlo()
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
        s.wait_window(AREA_OVERLAY)
        s.input.drag(100, 100, 300, 250)
        shown = wait_until(self.quarlos, 10, "quarlo's notification")
        self.assertEqual([n["summary"] for n in shown], [COPIED])
        self.assertEqual(s.find_windows(COPIED), [], "a toast window as well")
        actions = shown[0]["actions"]
        edit = next(key for key, label in actions.items() if label == english("Edit"))
        s.invoke_notification_action(shown[0]["id"], edit)
        s.wait_window(EDITOR)

    def test_escape_announces_nothing(self):
        s = self.session
        s.start_quarlo()
        for _ in range(2):  # the second request is taken once the first has ended
            self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
            s.wait_window(AREA_OVERLAY)
            self.assertEqual(self.quarlos(), [])
            s.input.key("Escape")
            s.wait_no_window(AREA_OVERLAY)


if __name__ == "__main__":
    unittest.main()
