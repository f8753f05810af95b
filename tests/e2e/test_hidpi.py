"""Symbol icons at a scale factor of 2: the toast's clipboard symbol is drawn whole, twice as
large in device pixels as at 1, not as a corner of it."""

import unittest

from harness import AREA_OVERLAY, COPIED, QuarloTestCase


class HiDpiTest(QuarloTestCase):
    sound = False

    def toast_symbol(self, scale):
        """(width, height) in device pixels of the light symbol at the toast's left end."""
        d = self.desktop
        app = d.start_quarlo(extra_env={"QT_SCALE_FACTOR": str(scale)})
        self.assertEqual(d.quarlo_command("--capture-area").returncode, 0)
        d.wait_window(AREA_OVERLAY)
        d.drag(100, 600, 300, 700)
        toast = d.wait_window(COPIED)
        x, y, w, h = d.window_geometry(toast)

        def symbol():
            rows = d.screen_pixels(x, y, w, h)
            ink = [[min(p) > 200 for p in row] for row in rows]
            columns = [any(row[c] for row in ink) for c in range(w)]
            if True not in columns:
                return None
            first = last = columns.index(True)
            # The symbol ends where three empty columns part it from the message.
            while last + 1 < w and any(columns[last + 1:last + 4]):
                last += 1
            lit = [r for r, row in enumerate(ink) if any(row[first:last + 1])]
            return last - first + 1, lit[-1] - lit[0] + 1

        # Measured once the fade-in is over: two readings in a row agree.
        readings = []

        def steady():
            readings.append(symbol())
            return len(readings) > 1 and readings[-1] and readings[-1] == readings[-2] and readings[-1]

        size = d.wait_until(steady, 5, "the toast's symbol drawn steadily")
        app.stop()
        d.wait_until(lambda: not d.tray_icon(), 5, "the tray icon to go")
        return size

    def test_the_toast_symbol_is_whole_at_scale_two(self):
        w1, h1 = self.toast_symbol(1)
        w2, h2 = self.toast_symbol(2)
        self.assertAlmostEqual(w2 / w1, 2, delta=0.3)
        self.assertAlmostEqual(h2 / h1, 2, delta=0.3)


if __name__ == "__main__":
    unittest.main()
