"""What quarlo makes of each answer a desktop portal can give, on a Wayland session whose portal is
scripted (fake_portal.py speaks the real interfaces): a picture (cropped in quarlo's own overlay),
a cancelled or denied request (nothing happens), a bad uri or no portal at all (an error toast,
never "Copied"), and a GlobalShortcuts shortcut that fires a capture."""

import os
import unittest

from wayland_harness import (AREA_OVERLAY, COPIED, WINDOW_CAPTURED, WaylandTestCase, english, png_pixels, png_size,
                             wait_until)

GREEN = (0x00, 0xC0, 0x40)
SCREEN = (1280, 800)
# Every failure quarlo may name in its error toast.
FAILURE_IDS = ("error", "capture.unavailable.wayland", "capture.unavailable", "capture.portal.timeout",
               "capture.portal.failed", "capture.portal.badPicture")


class PortalOutcomeChecks:
    def failure_texts(self):
        return [t for t in (english(i) for i in FAILURE_IDS) if t]

    def toasts(self):
        """{window id: title} of quarlo's toasts on screen now."""
        known = {COPIED, WINDOW_CAPTURED} | set(self.failure_texts())
        return {w["id"]: w["name"] for w in self.session.windows() if w["name"] in known}

    def announced(self):
        return sorted(self.toasts().values())

    def assert_nothing_happens(self, action="--capture-area"):
        """The request ends without a toast and leaves the clipboard as it was: the next request
        is served only after this one ended, and by then any toast would be on screen."""
        s = self.session
        self.assertEqual(s.quarlo_command(action).returncode, 0)
        wait_until(lambda: len(s.fake.calls("Screenshot")) >= 1, 5, "the portal request")
        # The answer comes 30 ms after the call; a second request queues behind the first.
        s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"],
                         screenshot={"response": 0, "picture": {"colour": "#00c040", "width": SCREEN[0],
                                                                "height": SCREEN[1]}})
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
        s.wait_window(AREA_OVERLAY)
        self.assertEqual(self.announced(), [])
        self.assertEqual(s.clipboard_bytes("text/plain"), b"what was there before")
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)

    def assert_failure_announced(self):
        s = self.session
        before = self.toasts()
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
        new = wait_until(lambda: {i: t for i, t in self.toasts().items() if i not in before}, 10, "a toast")
        shown = list(new.values())
        self.assertNotIn(COPIED, shown)
        self.assertTrue(set(shown) <= set(self.failure_texts()), shown)
        self.assertEqual(s.clipboard_bytes("text/plain"), b"what was there before")
        self.assertNotIn("image/png", s.clipboard_types())


class FakePortalTest(WaylandTestCase, PortalOutcomeChecks):
    portal = "fake"
    outputs = [SCREEN]

    def setUp(self):
        super().setUp()
        s = self.session
        s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"],
                         screenshot={"response": 0, "picture": {"colour": "#00c040", "width": SCREEN[0],
                                                                "height": SCREEN[1]}})
        s.fake.reset_calls()
        s.set_clipboard_text("what was there before")

    def test_the_area_is_cut_from_the_portal_picture_in_quarlos_own_overlay(self):
        s = self.session
        s.start_quarlo()
        self.assertEqual(s.quarlo_command("--capture-area").returncode, 0)
        overlay = s.wait_window(AREA_OVERLAY)
        self.assertEqual((overlay["rect"]["width"], overlay["rect"]["height"]), SCREEN)
        request = s.fake.calls("Screenshot")[0]["args"][1]
        self.assertFalse(request.get("interactive", False))
        self.assertTrue(request.get("handle_token"))
        s.input.drag(200, 150, 600, 450)
        s.wait_window(COPIED)
        png = s.clipboard_bytes("image/png")
        self.assertEqual(png_size(png), (400, 300))
        _, _, rows = png_pixels(png)
        self.assertEqual(rows[0][0][:3], GREEN)
        self.assertEqual(rows[299][399][:3], GREEN)
        # The portal's file lay in /tmp: taken, then removed.
        wait_until(lambda: not os.path.exists(s.private_tmp("fake-portal-1.png")), 5, "the portal's file to go")

    def test_a_cancelled_or_denied_request_is_a_cancel(self):
        s = self.session
        s.start_quarlo()
        for code in (1, 2):
            with self.subTest(response=code):
                s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"], screenshot={"response": code})
                s.fake.reset_calls()
                self.assert_nothing_happens()
        with self.subTest(mode="window, cancelled in the desktop's picker"):
            s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"], screenshot={"response": 1})
            s.fake.reset_calls()
            self.assert_nothing_happens("--capture-window")
            self.assertTrue(s.fake.calls("Screenshot")[0]["args"][1].get("interactive"))

    def test_a_bad_answer_is_an_error_never_copied(self):
        s = self.session
        s.start_quarlo()
        with open(s.private_tmp("not-a-picture.png"), "wb") as f:
            f.write(b"plain text, not a PNG")
        os.chown(s.private_tmp("not-a-picture.png"), s.uid, s.gid)
        cases = {
            "remote": "https://example.com/shot.png",
            "relative": "shot.png",
            "missing file": "file:///tmp/no-such-shot.png",
            "not a picture": "file:///tmp/not-a-picture.png",
            "a folder": "file:///tmp",
            "empty": "",
        }
        for name, uri in cases.items():
            with self.subTest(uri=name):
                s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"], screenshot={"response": 0, "uri": uri})
                self.assert_failure_announced()
        with self.subTest(uri="no uri in the response"):
            s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"], screenshot={"response": 0})
            self.assert_failure_announced()


class NoScreenshotPortalTest(WaylandTestCase, PortalOutcomeChecks):
    """The portal runs, but without the Screenshot interface (as on weston)."""
    portal = "fake"

    def setUp(self):
        super().setUp()
        self.session.fake.configure(interfaces=["GlobalShortcuts"])
        self.session.set_clipboard_text("what was there before")

    def test_capture_says_what_is_missing(self):
        s = self.session
        s.start_quarlo()
        self.assert_failure_announced()


class NoPortalTest(WaylandTestCase, PortalOutcomeChecks):
    portal = None

    def setUp(self):
        super().setUp()
        self.session.set_clipboard_text("what was there before")

    def test_capture_says_what_to_install(self):
        s = self.session
        q = s.start_quarlo()
        self.assert_failure_announced()
        self.assertIn(english("capture.unavailable.wayland"), self.announced())
        self.assertTrue(q.running())


class GlobalShortcutsTest(WaylandTestCase):
    portal = "fake"
    outputs = [SCREEN]

    def bound_shortcuts(self):
        s = self.session
        binds = wait_until(lambda: s.fake.calls("BindShortcuts"), 10, "the shortcuts to be bound")
        return {shortcut_id: props for shortcut_id, props in binds[-1]["args"][1]}

    def test_the_stored_shortcuts_are_bound_and_fire_captures(self):
        s = self.session
        s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"],
                         screenshot={"response": 0, "picture": {"colour": "#00c040", "width": SCREEN[0],
                                                                "height": SCREEN[1]}})
        s.start_quarlo()
        session_request = s.fake.calls("CreateSession")[0]["args"][0]
        self.assertTrue(session_request.get("handle_token") and session_request.get("session_handle_token"))
        shortcuts = self.bound_shortcuts()
        self.assertEqual(len(shortcuts), 2, shortcuts)
        # The defaults, shift-alt-4 and shift-alt-T, in the portal's accelerator syntax.
        triggers = {i: p.get("preferred_trigger", "") for i, p in shortcuts.items()}
        area = next(i for i, t in triggers.items() if t.upper().endswith("+4"))
        window = next(i for i, t in triggers.items() if t.upper().endswith("+T"))
        for trigger in triggers.values():
            self.assertEqual(sorted(trigger.upper().split("+")[:-1]), ["ALT", "SHIFT"], triggers)
        self.assertTrue(all(p.get("description") for p in shortcuts.values()))

        self.assertEqual(s.fake.activate(area), 1)
        s.wait_window(AREA_OVERLAY)
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)

        s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"], screenshot={"response": 1})
        s.fake.reset_calls()
        self.assertEqual(s.fake.activate(window), 1)
        calls = wait_until(lambda: s.fake.calls("Screenshot"), 5, "the window capture request")
        self.assertTrue(calls[0]["args"][1].get("interactive"))


if __name__ == "__main__":
    unittest.main()
