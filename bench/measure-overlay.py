#!/usr/bin/env python3
"""Measures how soon the capture overlay is on screen, next to the floor an X11 overlay can reach,
on one private desktop (Xvfb 1920x1080, openbox), and prints the medians.

    bench/measure-overlay.py [--quarlo build/bin/quarlo] [--floor build/bin/overlay_floor] [--runs 9]
                             [--baseline OTHER/build/bin/quarlo]
    taskset -c 0-3 bench/measure-overlay.py ...      # the same on four cores

Figures, each the median of --runs runs, the programs taking turns on the same X server:
- shortcut -> painted: the area shortcut pressed (XTEST) to the screen showing the dimmed desktop;
- command -> painted: `quarlo --capture-area` started to the same;
- floor: build/bin/overlay_floor (a bare Xlib program that copies the screen into a pixmap, dims it
  with RENDER and maps an override-redirect window with it as the background) measured the same
  way: its own shortcut (Shift+Alt+5) while it runs, and `overlay_floor --now` started;
- "first shortcut": the first pick after the program started (the figures without "first" are
  of the picks after it);
- with --baseline, another build of Quarlo (an earlier commit's) measured the same way, taking
  turns with this one (each run starts each build afresh).
"Painted" is the first moment a read of the root window (XGetImage of one pixel, polled in this
process) shows the dimmed desktop colour away from the crosshair; "mapped" is the MapNotify.
This is a measuring tool, not a test."""

import argparse
import ctypes
import importlib.util
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from harness import Desktop, wait_until  # noqa: E402

_spec = importlib.util.spec_from_file_location("measure_shell", os.path.join(HERE, "..", "tools", "measure-shell.py"))
shell = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(shell)

XK_SHIFT_L, XK_ALT_L, XK_4, XK_5, XK_ESCAPE = 0xFFE1, 0xFFE9, 0x34, 0x35, 0xFF1B
Z_PIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
DESKTOP = "#3c78b4"
PROBE = (300, 300)   # away from the crosshair through the pointer
POINTER = (960, 700)


class Probe:
    """Reads one pixel of the root window."""

    def __init__(self, x):
        self.x = x
        lib = x.lib
        lib.XGetImage.restype = ctypes.c_void_p
        lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        lib.XGetPixel.restype = ctypes.c_ulong
        lib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        lib.XDestroyImage.argtypes = [ctypes.c_void_p]

    def rgb(self):
        lib = self.x.lib
        image = lib.XGetImage(self.x.dpy, self.x.root, PROBE[0], PROBE[1], 1, 1, ALL_PLANES, Z_PIXMAP)
        pixel = lib.XGetPixel(image, 0, 0)
        lib.XDestroyImage(image)
        return (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF

    def wait(self, accept, since, timeout=10.0):
        deadline = since + timeout
        while time.monotonic() < deadline:
            self.x.pump()  # MapNotify is stamped when read
            value = self.rgb()
            now = time.monotonic()
            if accept(value):
                return now
            # A pause between reads, so that the polling does not keep the server (and on four
            # cores a core) busy while it paints what is measured.
            time.sleep(0.0002)
        raise AssertionError("the probe pixel stayed %s" % (self.rgb(),))


def dimmed(rgb):
    # Black at 110/255 over the desktop.
    return tuple((c * 145 + 127) // 255 for c in rgb)


def near(a, b):
    return all(abs(p - q) <= 2 for p, q in zip(a, b))


def measure(x, probe, desktop, trigger, name, results):
    """Runs trigger() and records when the overlay got mapped and when it showed, then closes it."""
    want = dimmed(desktop)
    x.pump()
    t0 = time.monotonic()
    started = trigger()
    painted = probe.wait(lambda rgb: near(rgb, want), t0)
    mapped = x.wait_map(t0, lambda w: shell.full_screen(x, w), 5)
    results.setdefault(name + " painted", []).append((painted - t0) * 1000)
    results.setdefault(name + " mapped", []).append((mapped - t0) * 1000)
    time.sleep(0.2)
    x.key([XK_ESCAPE])
    probe.wait(lambda rgb: near(rgb, desktop), time.monotonic())
    if started is not None:
        started.wait(timeout=10)
    time.sleep(0.3)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quarlo", default=os.path.join(HERE, "..", "build", "bin", "quarlo"))
    parser.add_argument("--floor", default=os.path.join(HERE, "..", "build", "bin", "overlay_floor"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--baseline", help="another quarlo build to measure beside this one")
    args = parser.parse_args()
    quarlo, floor = os.path.abspath(args.quarlo), os.path.abspath(args.floor)

    builds = [("quarlo", quarlo)]
    if args.baseline:
        builds.append(("baseline", os.path.abspath(args.baseline)))
    results = {}
    with Desktop(sound=False) as d:
        d.set_background(DESKTOP)
        x = shell.X(d.display)
        probe = Probe(x)
        log = open(os.path.join(d.root, "bench.log"), "ab")
        resident = subprocess.Popen([floor], env=d.env, stdout=log, stderr=log)
        try:
            time.sleep(1.0)
            x.move(*POINTER)
            desktop = probe.rgb()

            def command(argv):
                return lambda: subprocess.Popen(argv, env=d.env, stdout=log, stderr=log)

            def key(keysym):
                return lambda: x.key([XK_SHIFT_L, XK_ALT_L, keysym])

            for run in range(args.runs):
                for name, binary in builds:
                    d.quarlo_bin = binary
                    running = d.start_quarlo()
                    time.sleep(0.5)
                    # The first pick after start, then the usual case: one after another.
                    measure(x, probe, desktop, key(XK_4), name + " first shortcut", results)
                    measure(x, probe, desktop, key(XK_4), name + " shortcut", results)
                    measure(x, probe, desktop, command([binary, "--capture-area"]), name + " command", results)
                    running.stop()
                    time.sleep(0.5)
                measure(x, probe, desktop, key(XK_5), "floor shortcut", results)
                measure(x, probe, desktop, command([floor, "--now"]), "floor command", results)
                print("run %d: %s" % (run + 1, {k: round(v[-1], 1) for k, v in results.items()}), flush=True)
        finally:
            resident.terminate()
            resident.wait(timeout=10)
            log.close()

    print("\nmedians of %d runs, cores %s, %s" % (
        args.runs, len(os.sched_getaffinity(0)),
        subprocess.run(["uptime"], capture_output=True, text=True).stdout.strip()))
    for key in sorted(results):
        print("  %-26s %7.1f ms" % (key, statistics.median(results[key])))
    for name, _ in builds:
        for how in ("shortcut", "command"):
            ours, base = (statistics.median(results["%s %s painted" % (who, how)]) for who in (name, "floor"))
            print("  %-26s %7.2f x the floor" % ("%s %s painted" % (name, how), ours / base))


if __name__ == "__main__":
    main()
