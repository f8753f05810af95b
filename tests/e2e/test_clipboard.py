"""The clipboard after quit: a clipboard manager that answers the ICCCM hand-over keeps the last
capture as image/png, and quitting never waits on a manager that does not answer."""

import os
import subprocess
import sys
import unittest

from harness import AREA_OVERLAY, COPIED, HERE, QuarloTestCase, png_size


class ClipboardHandoverTest(QuarloTestCase):
    sound = False

    def start_manager(self, argv):
        d = self.desktop
        p = subprocess.Popen(argv, env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             stdin=subprocess.DEVNULL)
        self.addCleanup(lambda: (p.terminate(), p.wait(timeout=5), p.stdout.close()))
        return p

    def manager_owner(self):
        r = self.desktop.run([sys.executable, os.path.join(HERE, "fake_clipboard_manager.py"), "--owner-of",
                              "CLIPBOARD_MANAGER"])
        return int(r.stdout.strip() or 0)

    def capture(self):
        d = self.desktop
        app = d.start_quarlo()
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.drag(100, 100, 300, 250)
        d.wait_window(COPIED)
        return app

    def test_a_manager_keeps_the_capture_as_png_after_quit(self):
        d = self.desktop
        manager = self.start_manager([sys.executable, os.path.join(HERE, "fake_clipboard_manager.py")])
        self.assertEqual(manager.stdout.readline().strip(), b"ready")
        app = self.capture()
        self.assertEqual(d.quarlo_command("--quit").returncode, 0)
        # Qt's own hand-over waited five seconds and kept nothing of a picture.
        self.assertEqual(app.wait(timeout=3), 0)
        self.assertIn("image/png", d.clipboard_targets())
        self.assertEqual(png_size(d.clipboard_bytes("image/png")), (200, 150))

    def test_quit_does_not_wait_on_a_manager_that_does_not_answer(self):
        # xfce4-clipman owns CLIPBOARD_MANAGER here but answers no request on it.
        d = self.desktop
        self.start_manager(["xfce4-clipman"])
        d.wait_until(self.manager_owner, 10, "xfce4-clipman to own CLIPBOARD_MANAGER")
        app = self.capture()
        self.assertEqual(d.quarlo_command("--quit").returncode, 0)
        self.assertEqual(app.wait(timeout=3), 0)
        self.assertNotIn("clipboard manager", app.stderr())


if __name__ == "__main__":
    unittest.main()
