"""The clipboard after quit: a clipboard manager keeps the last picture as image/png, whether it
answers the ICCCM hand-over (a small manager that speaks only that) or copies each new content on
its own and never answers (Debian's xfce4-clipman); a large picture survives too, and quitting
never waits long on a manager that does neither."""

import os
import subprocess
import sys
import time
import unittest

from harness import AREA_OVERLAY, COPIED, EDITOR, HERE, QuarloTestCase, png_size

FAKE_MANAGER = os.path.join(HERE, "fake_clipboard_manager.py")


class ClipboardHandoverTest(QuarloTestCase):
    sound = False

    def start_manager(self, argv):
        d = self.desktop
        p = subprocess.Popen(argv, env=d.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             stdin=subprocess.DEVNULL)

        def stop():
            p.terminate()
            p.wait(timeout=5)
            p.stdout.close()
            # The next test's manager must not find this one's selection still owned.
            d.wait_until(lambda: not self.manager_owner(), 5, "CLIPBOARD_MANAGER to be free")
        self.addCleanup(stop)
        return p

    def start_clipman(self):
        p = self.start_manager(["xfce4-clipman"])
        self.desktop.wait_until(self.manager_owner, 10, "xfce4-clipman to own CLIPBOARD_MANAGER")
        return p

    def manager_owner(self):
        r = self.desktop.run([sys.executable, FAKE_MANAGER, "--owner-of", "CLIPBOARD_MANAGER"])
        return int(r.stdout.strip() or 0)

    def capture(self, x1=100, y1=100, x2=300, y2=250):
        d = self.desktop
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.drag(x1, y1, x2, y2)
        d.wait_window(COPIED, timeout=10)

    def quit(self, app):
        """Quits quarlo and returns the PNG left on the clipboard once it is gone."""
        self.assertEqual(self.desktop.quarlo_command("--quit").returncode, 0)
        # Qt's own hand-over waited five seconds and kept nothing of a picture.
        self.assertEqual(app.wait(timeout=3), 0)
        return self.desktop.clipboard_bytes("image/png")

    def test_a_manager_that_answers_keeps_the_capture_as_png(self):
        manager = self.start_manager([sys.executable, FAKE_MANAGER])
        self.assertEqual(manager.stdout.readline().strip(), b"ready")
        app = self.desktop.start_quarlo()
        self.capture()
        self.assertEqual(png_size(self.quit(app)), (200, 150))

    def test_xfce4_clipman_keeps_a_capture_quit_at_once(self):
        # It copies every target of each new content and offers the copies, less the first one it
        # copied, once the owner is gone; it never answers SAVE_TARGETS.
        self.start_clipman()
        app = self.desktop.start_quarlo()
        self.capture()
        self.assertEqual(png_size(self.quit(app)), (200, 150))
        self.assertNotIn("clipboard manager", app.stderr())

    def test_xfce4_clipman_keeps_an_editor_export(self):
        d = self.desktop
        self.start_clipman()
        app = d.start_quarlo()
        self.capture(200, 150, 600, 450)
        toast = d.wait_window(COPIED)
        # The Edit button sits at the card's right end, 16 points in from its edge.
        x, y, w, h = d.window_geometry(toast)
        d.click(x + w - 16 - 15, y + h // 2)
        d.wait_window(EDITOR, timeout=15)
        d.wait_no_window(COPIED, timeout=5)
        d.wait_until(lambda: d.run(["xdotool", "getactivewindow"], check=False).stdout.strip() ==
                     str(d.wait_window(EDITOR)), 10, "the editor to be active")
        d.key("ctrl+c")
        d.wait_no_window(EDITOR, timeout=15)
        d.wait_window(COPIED, timeout=10)
        # The default style pads the 400 x 300 points; at two pixels per point it is larger still.
        exported = png_size(d.clipboard_bytes("image/png"))
        self.assertGreater(exported, (800, 600))
        self.assertEqual(png_size(self.quit(app)), exported)

    def test_xfce4_clipman_keeps_a_full_screen_picture(self):
        # Noise makes a PNG of megabytes: the manager serves its copy back in INCR steps.
        d = self.desktop
        noise = os.path.join(d.root, "noise.xwd")
        d.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
               "nullsrc=s=1920x1080,geq=r='random(1)*255':g='random(2)*255':b='random(3)*255'",
               "-frames:v", "1", "-pix_fmt", "bgr0", noise], timeout=60)
        viewer = subprocess.Popen(["xwud", "-in", noise, "-noclick", "-geometry", "+0+0"], env=d.env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (viewer.terminate(), viewer.wait(timeout=5)))
        d.wait_window("xwud: lavcxwdenc", timeout=10)
        clipman = self.start_clipman()
        app = d.start_quarlo()
        self.capture(0, 0, 1919, 1079)
        served = d.clipboard_bytes("image/png")
        self.assertEqual(png_size(served), (1920, 1080))
        self.assertGreater(len(served), 1 << 20)
        # A user quits later than at once: xfce4-clipman first decodes a picture this size for its
        # history, then copies it.
        self.wait_idle(clipman.pid)
        self.assertEqual(self.quit(app), served)

    def wait_idle(self, pid):
        def cpu():
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        samples = [cpu()]

        def settled():
            time.sleep(0.2)
            samples.append(cpu())
            return len(samples) >= 3 and samples[-1] == samples[-3]
        self.desktop.wait_until(settled, 15, "xfce4-clipman to be idle")

    def test_quit_does_not_wait_on_a_manager_that_never_answers(self):
        manager = self.start_manager([sys.executable, FAKE_MANAGER, "--silent"])
        self.assertEqual(manager.stdout.readline().strip(), b"ready")
        app = self.desktop.start_quarlo()
        self.capture()
        self.assertEqual(self.desktop.quarlo_command("--quit").returncode, 0)
        self.assertEqual(app.wait(timeout=3), 0)


if __name__ == "__main__":
    unittest.main()
