"""What quarlo makes of each answer a desktop portal can give, on a Wayland session whose portal is
scripted (fake_portal.py speaks the real interfaces): a picture (cropped in quarlo's own overlay),
a cancelled or denied request (nothing happens), a bad uri or no portal at all (an error toast,
never "Copied")."""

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

    def request_taken(self, action="--capture-area", attempts=5):
        """Asks for a capture until quarlo takes it (one that comes while the previous capture is
        still ending is dropped): the portal then sees a new request."""
        s = self.session
        for _ in range(attempts):
            before = len(s.fake.calls("Screenshot"))
            self.assertEqual(s.quarlo_command(action).returncode, 0)
            try:
                return wait_until(lambda: s.fake.calls("Screenshot")[before:], 1.5, "the portal request")[0]
            except AssertionError:
                continue
        self.fail("quarlo never took the %s request" % action)

    def assert_nothing_happens(self, action="--capture-area"):
        """The request ends without a toast and leaves the clipboard as it was: the next request
        is taken only after this one ended, and by then any toast would be on screen."""
        s = self.session
        self.request_taken(action)
        s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"],
                         screenshot={"response": 0, "picture": {"colour": "#00c040", "width": SCREEN[0],
                                                                "height": SCREEN[1]}})
        self.request_taken()
        s.wait_window(AREA_OVERLAY)
        self.assertEqual(self.announced(), [])
        self.assertEqual(s.clipboard_bytes("text/plain"), b"what was there before")
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)

    def assert_failure_announced(self, portal_asked=True):
        s = self.session
        before = self.toasts()
        if portal_asked:
            self.request_taken()
        else:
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
        self.assert_failure_announced(portal_asked=False)


class NoPortalTest(WaylandTestCase, PortalOutcomeChecks):
    portal = None

    def setUp(self):
        super().setUp()
        self.session.set_clipboard_text("what was there before")

    def test_capture_says_what_to_install(self):
        s = self.session
        q = s.start_quarlo()
        self.assert_failure_announced(portal_asked=False)
        self.assertIn(english("capture.unavailable.wayland"), self.announced())
        self.assertTrue(q.running())


if __name__ == "__main__":
    unittest.main()
