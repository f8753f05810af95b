#!/usr/bin/env python3
"""Measures the tray shell on one private desktop (Xvfb 1920x1080, openbox, trayer), optionally
next to Flameshot started the same way, and prints the medians.

    tools/measure-shell.py [--quarlo build/bin/quarlo] [--runs 5] [--no-flameshot]

Figures, each the median of --runs runs, the programs taking turns on the same X server:
- launch: process start to the tray icon mapped inside the tray (XEmbed);
- idle RSS: VmRSS of the process 5 s after its icon was mapped;
- request -> overlay: `quarlo --capture-area` (`flameshot gui`) run to the full-screen picker
  mapped; for quarlo also the area shortcut pressed (XTEST) to the picker mapped;
- release -> toast: the mouse button released at the end of a drag to the toast mapped (quarlo).

Times come from X events read in this process (MapNotify on the root and inside the tray), not
from polling tools. The machine may be loaded by other work: print `uptime` with the figures.
This is a measuring tool, not a test."""

import argparse
import ctypes
import ctypes.util
import os
import select
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from harness import Desktop, wait_until  # noqa: E402

# ----- a few Xlib calls through ctypes (no third-party Python modules) -----

MAP_NOTIFY = 19
REPARENT_NOTIFY = 21
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
IS_VIEWABLE = 2


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class X:
    """One Xlib connection that records when windows get mapped."""

    def __init__(self, display):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.tst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        lib = self.lib
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        lib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_void_p)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XKeysymToKeycode.restype = ctypes.c_ubyte
        lib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.tst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.tst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                 ctypes.c_ulong]
        # Windows vanish between an event and our question about them: ignore X errors.
        self._handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        lib.XSetErrorHandler(ctypes.cast(self._handler, ctypes.c_void_p))
        self.dpy = lib.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = lib.XDefaultRootWindow(self.dpy)
        self.watch(self.root)
        self.maps = []  # (monotonic time, window)

    def watch(self, window):
        self.lib.XSelectInput(self.dpy, window, SUBSTRUCTURE_NOTIFY_MASK | STRUCTURE_NOTIFY_MASK)

    def pump(self, timeout=0.0):
        """Reads every pending event; waits up to timeout for the first one."""
        self.lib.XFlush(self.dpy)
        if not self.lib.XPending(self.dpy):
            select.select([self.lib.XConnectionNumber(self.dpy)], [], [], timeout)
        event = XEvent()
        while self.lib.XPending(self.dpy):
            self.lib.XNextEvent(self.dpy, ctypes.byref(event))
            now = time.monotonic()
            window = event.pad[5]  # XMapEvent.window / XReparentEvent.window
            if event.type == MAP_NOTIFY:
                self.maps.append((now, window))
            elif event.type == REPARENT_NOTIFY:
                # An icon docking into the tray: follow the window so its MapNotify reaches us.
                # (Window ids come back when a client leaves, so every reparent counts.)
                self.lib.XSelectInput(self.dpy, event.pad[6], SUBSTRUCTURE_NOTIFY_MASK)
                self.watch(window)
                if self.viewable(window):
                    self.maps.append((now, window))

    def attributes(self, window):
        attrs = XWindowAttributes()
        if not self.lib.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)):
            return None
        return attrs

    def viewable(self, window):
        attrs = self.attributes(window)
        return attrs is not None and attrs.map_state == IS_VIEWABLE

    def name(self, window):
        text = ctypes.c_void_p()
        if not self.lib.XFetchName(self.dpy, window, ctypes.byref(text)) or not text.value:
            return ""
        value = ctypes.string_at(text.value).decode(errors="replace")
        self.lib.XFree(text)
        return value

    def wait_map(self, since, accept, timeout=10.0):
        """Monotonic time of the first MapNotify after `since` whose window passes accept()."""
        deadline = time.monotonic() + timeout
        seen = 0
        while time.monotonic() < deadline:
            self.pump(0.05)
            for at, window in self.maps[seen:]:
                if at >= since and accept(window):
                    return at
            seen = len(self.maps)
        raise AssertionError("no matching window was mapped; mapped since: %s" % [
            (round(at - since, 3), hex(w), self.name(w)) for at, w in self.maps if at >= since])

    def key(self, keysyms):
        codes = [self.lib.XKeysymToKeycode(self.dpy, k) for k in keysyms]
        for c in codes:
            self.tst.XTestFakeKeyEvent(self.dpy, c, 1, 0)
        for c in reversed(codes):
            self.tst.XTestFakeKeyEvent(self.dpy, c, 0, 0)
        self.lib.XFlush(self.dpy)

    def move(self, x, y):
        self.tst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.lib.XFlush(self.dpy)

    def button(self, down):
        self.tst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.lib.XFlush(self.dpy)


XK_SHIFT_L, XK_ALT_L, XK_4, XK_ESCAPE = 0xFFE1, 0xFFE9, 0x34, 0xFF1B


def vm_rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def in_tray(x, window):
    """A small window docked inside the tray (so not a child of the root)."""
    attrs = x.attributes(window)
    return attrs is not None and attrs.width <= 64 and attrs.height <= 64 and _parent_is_not_root(x, window)


def _parent_is_not_root(x, window):
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x.lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
    if not x.lib.XQueryTree(x.dpy, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                            ctypes.byref(count)):
        return False
    if children:
        x.lib.XFree(children)
    return parent.value != x.root


def full_screen(x, window):
    attrs = x.attributes(window)
    return attrs is not None and attrs.width >= 1920 and attrs.height >= 1080


class Program:
    def __init__(self, name, start_argv, capture_argv):
        self.name, self.start_argv, self.capture_argv = name, start_argv, capture_argv


def measure_once(d, x, program, results, quarlo):
    env = dict(d.env)
    log = open(os.path.join(d.root, program.name + ".log"), "ab")
    x.pump()
    t0 = time.monotonic()
    p = subprocess.Popen(program.start_argv, env=env, stdout=log, stderr=log, stdin=subprocess.DEVNULL)
    try:
        mapped = x.wait_map(t0, lambda w: in_tray(x, w), 20)
        results.setdefault("launch", []).append((mapped - t0) * 1000)
        time.sleep(5)
        results.setdefault("rss", []).append(vm_rss_kib(p.pid) / 1024)

        x.move(960, 700)
        t1 = time.monotonic()
        # `flameshot gui` waits for the pick to end; `quarlo --capture-area` returns at once.
        request = subprocess.Popen(program.capture_argv, env=env, stdout=log, stderr=log)
        shown = x.wait_map(t1, lambda w: full_screen(x, w), 20)
        results.setdefault("request", []).append((shown - t1) * 1000)
        time.sleep(0.5)
        x.key([XK_ESCAPE])
        request.wait(timeout=20)
        time.sleep(1.0)
        x.pump()

        if quarlo:
            t2 = time.monotonic()
            x.key([XK_SHIFT_L, XK_ALT_L, XK_4])
            shown = x.wait_map(t2, lambda w: full_screen(x, w), 20)
            results.setdefault("shortcut", []).append((shown - t2) * 1000)
            time.sleep(0.3)
            x.move(200, 150)
            time.sleep(0.05)
            x.button(True)
            for i in range(1, 9):
                time.sleep(0.03)
                x.move(200 + 400 * i // 8, 150 + 300 * i // 8)
            time.sleep(0.05)
            x.pump()
            t3 = time.monotonic()
            x.button(False)
            shown = x.wait_map(t3, lambda w: x.name(w) == "Copied", 20)
            results.setdefault("toast", []).append((shown - t3) * 1000)
            time.sleep(3.5)
    finally:
        p.terminate()
        try:
            p.wait(timeout=10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
        log.close()
    # Let the tray forget the icon before the next start.
    time.sleep(1.0)
    x.pump()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quarlo", default=os.path.join(HERE, "..", "build", "bin", "quarlo"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--no-flameshot", action="store_true")
    args = parser.parse_args()
    quarlo = os.path.abspath(args.quarlo)

    programs = [Program("quarlo", [quarlo], [quarlo, "--capture-area"])]
    if not args.no_flameshot:
        programs.append(Program("flameshot", ["flameshot"], ["flameshot", "gui"]))

    results = {p.name: {} for p in programs}
    with Desktop(sound=False) as d:
        x = X(d.display)
        wait_until(lambda: d.find_windows("panel", classname="trayer", visible=False), 10, "trayer")
        for run in range(args.runs):
            for program in programs:
                measure_once(d, x, program, results[program.name], program.name == "quarlo")
                print("run %d %s: %s" % (run + 1, program.name, {k: round(v[-1], 1)
                                                                 for k, v in results[program.name].items()}),
                      flush=True)

    labels = [("launch", "launch to tray icon mapped", "ms"), ("rss", "VmRSS after 5 s idle", "MiB"),
              ("request", "capture command to overlay mapped", "ms"),
              ("shortcut", "area shortcut to overlay mapped", "ms"),
              ("toast", "mouse release to toast mapped", "ms")]
    print("\nmedians of %d runs, %s" % (args.runs, subprocess.run(["uptime"], capture_output=True,
                                                                  text=True).stdout.strip()))
    for key, label, unit in labels:
        row = "  %-36s" % label
        for program in programs:
            values = results[program.name].get(key)
            row += "  %-10s %8s" % (program.name, "%.1f %s" % (statistics.median(values), unit) if values else "-")
        print(row)


if __name__ == "__main__":
    main()
