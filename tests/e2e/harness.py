"""End-to-end harness: runs the built quarlo on a private desktop and drives it like a user.

A scenario file is tests/e2e/test_<topic>.py; CTest picks it up by itself (label "e2e") and runs
it as `python3 test_<topic>.py`. Each file gets its own X display (Xvfb chooses a free number), so
files run in parallel. Python 3 standard library only; the desktop tools are xvfb, openbox,
trayer, xdotool, xclip, pulseaudio (Debian packages in tools/packages-test.txt).

    import unittest
    from harness import Desktop, QuarloTestCase

    class TrayTest(QuarloTestCase):           # one desktop per file (setUpClass)
        screens = [(1920, 1080)]              # or two entries for a second X screen
        sound = True                          # PulseAudio with the null sink "test_sink"

        def test_quit(self):
            app = self.desktop.start_quarlo()           # waits for the tray icon
            self.desktop.open_tray_menu()
            self.desktop.choose_menu_item(6)            # 1 screenshot ... 6 quit
            self.assertEqual(app.wait(timeout=5), 0)

    if __name__ == "__main__":
        unittest.main()

What a Desktop gives (see the methods for details):
- a private HOME, XDG_CONFIG_HOME ($HOME/.config) and XDG_RUNTIME_DIR (mode 0700) in a temporary
  folder; `settings_path`, `write_settings(dict or bytes)`, `read_settings_bytes()`;
- start_quarlo(*args), quarlo_command(*args) (a second process handing over an action), and
  QuarloProcess.wait/stop/stderr;
- windows: find_windows(title), wait_window(title), wait_no_window(title), window_geometry(id);
- input: mouse_move, click, drag (real XTEST events, paced so no move is merged), key;
- clipboard: clipboard_targets(), clipboard_bytes(target), set_clipboard_text(text), png_size(),
  png_pixels();
- desktop: Desktop(monitors=[(x, y, w, h), ...]) splits screen 0 into RandR monitors (class
  attribute `monitors`); Desktop(tray_colour="#1f1f1f") paints the tray panel (class attribute
  `tray_colour`); screen_pixels(x, y, w, h) reads the screen (xwd); set_background(colour, screen), open_solid_window(title, colour, x, y, w, h),
  close_window(window), frame_geometry(window), window_under_pointer_at(x, y);
- screenshot: grab_png(path, x, y, width, height) writes that part of screen 0 as PNG (ffmpeg);
- sound: start_recording() -> SinkRecorder (audio(), seconds(), stop()) and record_sink(seconds),
  raw s16le stereo 44.1 kHz bytes from test_sink.monitor; peak(), sound_span();
- wait_until(condition, timeout, message): polls every 20 ms up to a deadline, never a fixed sleep.
Everything a Desktop starts is stopped when it closes, also when a test fails or raises.
"""

import array
import json
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
QUARLO_BIN = os.environ.get("QUARLO_BIN") or os.path.join(HERE, "..", "..", "build", "bin", "quarlo")

# Titles of quarlo's own windows that scenarios look for.
AREA_OVERLAY = "Quarlo area capture"
WINDOW_OVERLAY = "Quarlo window capture"
PREFERENCES = "Preferences"
EDITOR = "Quarlo"
# Toasts are titled by their message: the English texts of "copied" and "window.captured".
COPIED = "Copied"
# The toast of a capture kept off the clipboard ("Copy captures to the clipboard" off).
CAPTURED = "Captured"
WINDOW_CAPTURED = "Window captured"

# The complete settings document with the default values.
DEFAULT_SETTINGS = {
    "hotkey": {"keyCode": 21, "modifierFlagsRaw": 655360},
    "tabCaptureHotkey": {"keyCode": 17, "modifierFlagsRaw": 655360},
    "showDockIcon": True,
    "copyToClipboard": True,
    "soundEffectsEnabled": True,
    "soundEffectsVolume": 0.5,
    "captureSound": "Frog",
}


def wait_until(condition, timeout=5.0, message="condition", interval=0.02):
    """Returns the first truthy value of condition() within timeout seconds, else fails."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError("timed out after %.1f s waiting for %s" % (timeout, message))
        time.sleep(interval)


def stop_process(popen):
    """Terminates a child that still runs, killing it when it ignores that for 5 s."""
    if popen.poll() is None:
        popen.terminate()
        try:
            popen.wait(timeout=5)
        except subprocess.TimeoutExpired:
            popen.kill()
            popen.wait()


def png_size(data):
    """(width, height) of PNG bytes, or None when they are no PNG."""
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def _samples(raw):
    samples = array.array("h")
    samples.frombytes(raw[: len(raw) // 2 * 2])
    if sys.byteorder == "big":
        samples.byteswap()
    return samples


def png_pixels(data, max_rows=None):
    """(width, height, rows) of an 8-bit, non-interlaced grey, RGB or RGBA PNG; each row a list of
    (r, g, b, a) tuples. Enough to check the pictures quarlo puts on the clipboard. With max_rows,
    only that many rows from the top are decoded (pure Python is slow on a large export)."""
    size = png_size(data)
    if size is None:
        raise ValueError("not a PNG")
    width, height = size
    depth, colour, interlace = data[24], data[25], data[28]
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError("unsupported PNG layout (depth %d, colour type %d)" % (depth, colour))
    compressed, pos = b"", 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            compressed += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height if max_rows is None else min(height, max_rows)):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        previous = line
        pixels = []
        for x in range(width):
            v = line[x * channels:(x + 1) * channels]
            if channels == 1:
                pixels.append((v[0], v[0], v[0], 255))
            elif channels == 2:
                pixels.append((v[0], v[0], v[0], v[1]))
            elif channels == 3:
                pixels.append((v[0], v[1], v[2], 255))
            else:
                pixels.append(tuple(v))
        rows.append(pixels)
    return width, height, rows


def xwd_area(data, x, y, width, height):
    """Rows of (r, g, b) of an area of a 24/32-bit TrueColor XWD dump."""
    fields = struct.unpack(">25I", data[:100])
    header_size, bits_per_pixel, bytes_per_line = fields[0], fields[11], fields[12]
    byte_order, ncolors = fields[7], fields[19]
    masks = fields[14:17]
    if bits_per_pixel not in (24, 32):
        raise ValueError("unsupported XWD layout (%d bits per pixel)" % bits_per_pixel)
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for row in range(y, y + height):
        line = data[start + row * bytes_per_line:start + (row + 1) * bytes_per_line]
        pixels = []
        for column in range(x, x + width):
            raw = line[column * step:(column + 1) * step]
            v = int.from_bytes(raw, "little" if byte_order == 0 else "big")
            pixels.append(tuple((v & m) >> s for m, s in zip(masks, shifts)))
        rows.append(pixels)
    return rows


def contrast_ratio(a, b):
    """WCAG contrast of two (r, g, b) colours, 1 ... 21."""
    def luminance(colour):
        def channel(c):
            c /= 255.0
            return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
        r, g, b_ = (channel(c) for c in colour)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b_
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def peak(raw):
    """Largest absolute sample of signed 16-bit little-endian audio."""
    samples = _samples(raw)
    return max(max(samples), -min(samples)) if samples else 0


def sound_span(raw, threshold=300, rate=44100, channels=2):
    """(first, last) second at which stereo s16le audio is louder than threshold, or None."""
    samples = _samples(raw)
    loud = [i for i, s in enumerate(samples) if abs(s) > threshold]
    if not loud:
        return None
    return loud[0] / (rate * channels), loud[-1] / (rate * channels)


class SinkRecorder:
    """Records test_sink.monitor into memory from a reader thread until stop().

    The recording stream asks for a short latency: with parec's default (about 2 s) the monitor
    hands out audio in 2-second blocks, and a sound shorter than a block that starts on an idle
    sink is rewound away and never reaches the recording."""

    RATE = 44100
    FRAME = 4  # s16le, 2 channels

    def __init__(self, env):
        self.popen = subprocess.Popen(
            ["parec", "-d", "test_sink.monitor", "--raw", "--format=s16le", "--rate=%d" % self.RATE,
             "--channels=2", "--latency-msec=20"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self._data = bytearray()
        self._lock = threading.Lock()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        while True:
            chunk = self.popen.stdout.read1(65536)
            if not chunk:
                return
            with self._lock:
                self._data += chunk

    def audio(self):
        """What has been recorded so far (whole frames)."""
        with self._lock:
            return bytes(self._data[: len(self._data) // self.FRAME * self.FRAME])

    def seconds(self):
        with self._lock:
            return len(self._data) / (self.RATE * self.FRAME)

    def stop(self):
        stop_process(self.popen)
        self._thread.join(timeout=5)
        self.popen.stdout.close()
        return self.audio()


class QuarloProcess:
    """A running quarlo; its output goes to files in the desktop's folder."""

    def __init__(self, popen, stdout_path, stderr_path):
        self.popen = popen
        self.stdout_path = stdout_path
        self.stderr_path = stderr_path

    @property
    def pid(self):
        return self.popen.pid

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout=10.0):
        return self.popen.wait(timeout=timeout)

    def stop(self):
        stop_process(self.popen)

    def stderr(self):
        with open(self.stderr_path, "r", errors="replace") as f:
            return f.read()

    def stdout(self):
        with open(self.stdout_path, "r", errors="replace") as f:
            return f.read()


class Desktop:
    """A private X desktop: Xvfb, openbox, trayer, optionally PulseAudio, all stopped on close()."""

    def __init__(self, screens=((1920, 1080),), sound=True, tray=True, monitors=None, tray_colour=None):
        self.screens = list(screens)
        # RandR monitors (x, y, width, height) splitting X screen 0, the first one primary.
        self.monitors = list(monitors) if monitors else None
        # The program start_quarlo and quarlo_command run (an installed copy, for instance).
        self.quarlo_bin = QUARLO_BIN
        self.sound = sound
        self.tray = tray
        # The panel colour of the tray ("#1f1f1f"); None keeps trayer's own (the theme's) colour.
        self.tray_colour = tray_colour
        self.root = tempfile.mkdtemp(prefix="quarlo-e2e-")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        os.makedirs(os.path.join(self.home, ".config"))
        os.mkdir(self.runtime, 0o700)
        os.chmod(self.runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        }
        for passthrough in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if passthrough in os.environ:
                self.env[passthrough] = os.environ[passthrough]
        self._children = []  # (name, Popen), stopped in reverse order
        self._quarlos = []
        self.display = None

    # ----- lifetime -----

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start(self):
        self._start_dbus()
        self._start_x()
        if self.monitors:
            self._set_monitors()
        self._spawn("openbox", ["openbox", "--sm-disable"])
        wait_until(self._window_manager_running, 10, "openbox")
        if self.tray:
            self.start_tray()
        if self.sound:
            self._start_pulse()

    def start_tray(self):
        """Starts the tray host (done by start() unless tray=False)."""
        colour = ["--transparent", "false"]
        if self.tray_colour:
            colour = ["--transparent", "true", "--alpha", "0", "--tint", "0x" + self.tray_colour.lstrip("#")]
        self._spawn("trayer", ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                               "--height", "32", "--SetDockType", "true", *colour])
        wait_until(lambda: self.find_windows("panel", classname="trayer", visible=False), 10, "trayer")

    def close(self):
        for q in self._quarlos:
            q.stop()
        if self.sound and self.display is not None:
            subprocess.run(["pulseaudio", "--kill"], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=10)
        for name, p in reversed(self._children):
            stop_process(p)
        self._children.clear()
        shutil.rmtree(self.root, ignore_errors=True)

    def _spawn(self, name, argv, **kwargs):
        log = open(os.path.join(self.root, name + ".log"), "wb")
        p = subprocess.Popen(argv, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                             stdin=subprocess.DEVNULL, **kwargs)
        log.close()
        self._children.append((name, p))
        return p

    def _start_dbus(self):
        # Our own session bus, so nothing autolaunches one that would outlive the test.
        p = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self._children.append(("dbus", p))
        address = p.stdout.readline().decode().strip()
        p.stdout.close()
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_x(self):
        read_fd, write_fd = os.pipe()
        argv = ["Xvfb", "-displayfd", str(write_fd), "-nolisten", "tcp", "-noreset"]
        for i, (w, h) in enumerate(self.screens):
            argv += ["-screen", str(i), "%dx%dx24" % (w, h)]
        p = self._spawn("xvfb", argv, pass_fds=(write_fd,))
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read_fd, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        if not number.strip() or p.poll() is not None:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    def _set_monitors(self):
        # The first replaces the monitor of the screen's only output, so it stays the primary.
        for i, (x, y, w, h) in enumerate(self.monitors):
            self.run(["xrandr", "--setmonitor", "monitor%d" % i, "%d/%dx%d/%d+%d+%d" % (w, w // 4, h, h // 4, x, y),
                      "screen" if i == 0 else "none"])
        wait_until(lambda: self.run(["xrandr", "--listmonitors"]).stdout.startswith(
            "Monitors: %d" % len(self.monitors)), 5, "the monitors")

    def _window_manager_running(self):
        r = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return r.returncode == 0 and "window id" in r.stdout

    def _start_pulse(self):
        self.run(["pulseaudio", "--start", "--exit-idle-time=-1", "--disallow-exit", "-n",
                  "--load=module-native-protocol-unix", "--load=module-always-sink"], timeout=20)
        self.run(["pactl", "load-module", "module-null-sink", "sink_name=test_sink"], timeout=10)
        self.run(["pactl", "set-default-sink", "test_sink"], timeout=10)

    # ----- processes -----

    def run(self, argv, check=True, timeout=10, input=None):
        """Runs a tool in the desktop's environment and returns the CompletedProcess (text)."""
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout, input=input)
        if check and r.returncode != 0:
            raise AssertionError("%s failed (%d): %s" % (" ".join(argv), r.returncode, r.stderr.strip()))
        return r

    def start_quarlo(self, *args, wait_for_tray=True, extra_env=None):
        """Starts quarlo; by default returns once its tray icon is visible."""
        index = len(self._quarlos)
        out = os.path.join(self.root, "quarlo-%d.out" % index)
        err = os.path.join(self.root, "quarlo-%d.err" % index)
        env = dict(self.env, **(extra_env or {}))
        with open(out, "wb") as o, open(err, "wb") as e:
            p = subprocess.Popen([self.quarlo_bin, *args], env=env, stdout=o, stderr=e, stdin=subprocess.DEVNULL)
        q = QuarloProcess(p, out, err)
        self._quarlos.append(q)
        if wait_for_tray:
            wait_until(lambda: self.tray_icon() or not q.running(), 10, "the tray icon")
            if not q.running():
                raise AssertionError("quarlo exited early (%s): %s" % (q.popen.returncode, q.stderr()))
        return q

    def quarlo_command(self, *args, timeout=10):
        """Runs a second quarlo (e.g. "--capture-area") and returns its CompletedProcess."""
        return subprocess.run([self.quarlo_bin, *args], env=self.env, capture_output=True, text=True, timeout=timeout)

    # ----- settings -----

    @property
    def settings_path(self):
        return os.path.join(self.home, ".config", "quarlo", "Settings.json")

    def write_settings(self, content):
        """Stores a settings document: raw bytes, or a dict of fields laid over DEFAULT_SETTINGS
        (a stored document must hold every field, or quarlo reads the defaults)."""
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        data = json.dumps(dict(DEFAULT_SETTINGS, **content)).encode() if isinstance(content, dict) else content
        with open(self.settings_path, "wb") as f:
            f.write(data)

    def read_settings_bytes(self):
        with open(self.settings_path, "rb") as f:
            return f.read()

    # ----- windows -----

    def find_windows(self, title=None, classname=None, visible=True):
        """Window ids whose title (exactly) or WM_CLASS name matches."""
        argv = ["xdotool", "search"]
        if visible:
            argv.append("--onlyvisible")
        if title is not None:
            argv += ["--name", "^%s$" % _regex_escape(title)]
        else:
            argv += ["--classname", "^%s$" % _regex_escape(classname)]
        r = self.run(argv, check=False)
        ids = [int(line) for line in r.stdout.split()]
        if title is not None and classname is not None:
            ids = [i for i in ids if self.run(["xprop", "-id", str(i), "WM_CLASS"], check=False).stdout.find(
                '"%s"' % classname) >= 0]
        return ids

    def wait_window(self, title, timeout=5.0):
        return wait_until(lambda: self.find_windows(title), timeout, "a window titled %r" % title)[0]

    def wait_no_window(self, title, timeout=5.0):
        wait_until(lambda: not self.find_windows(title), timeout, "no window titled %r" % title)

    def window_geometry(self, window):
        """(x, y, width, height) of a window, position on its screen."""
        r = self.run(["xdotool", "getwindowgeometry", "--shell", str(window)])
        values = dict(line.split("=", 1) for line in r.stdout.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def window_property(self, window, name):
        return self.run(["xprop", "-id", str(window), name], check=False).stdout

    def tray_icon(self):
        """The id of quarlo's icon docked in the tray, or None."""
        for window in self.find_windows(classname="quarlo"):
            x, y, w, h = self.window_geometry(window)
            if w <= 64 and h <= 64 and y < 32:
                return window
        return None

    def window_under_pointer_at(self, x, y, screen=None):
        """Moves the pointer to (x, y) and returns the top-level window that takes the pointer there
        (a window transparent for input is passed over)."""
        self.mouse_move(x, y, screen)
        r = self.run(["xdotool", "getmouselocation", "--shell"])
        return int(dict(line.split("=", 1) for line in r.stdout.split())["WINDOW"])

    def frame_geometry(self, window):
        """(x, y, width, height) of a managed window including its window-manager frame, in root
        coordinates; waits for the frame extents."""
        extents = wait_until(lambda: self._frame_extents(window), 5, "the frame extents")
        info = self.run(["xwininfo", "-id", str(window)]).stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        w, h = int(values["Width"]), int(values["Height"])
        left, right, top, bottom = extents
        return x - left, y - top, w + left + right, h + top + bottom

    def _frame_extents(self, window):
        text = self.window_property(window, "_NET_FRAME_EXTENTS")
        if "=" not in text:
            return None
        return tuple(int(v) for v in text.split("=", 1)[1].split(","))

    def open_solid_window(self, title, colour, x, y, width, height):
        """Opens a managed window of one colour (xmessage, its text and button in the same colour)
        whose client area is width x height at (x, y); returns its id once it is visible. The X
        server paints the colour itself, so the window shows it whenever it is exposed. Close it
        with close_window(), or it stays for the rest of the file's tests."""
        self._spawn("xmessage-%d" % len(self._children), [
            "xmessage", "-title", title, "-geometry", "%dx%d+%d+%d" % (width, height, x, y),
            "-bg", colour, "-fg", colour, "-bd", colour, "-xrm", "*borderWidth: 0", ""])
        return self.wait_window(title)

    def close_window(self, window):
        """Ends the program of a window (XKillClient) and waits until the window is gone."""
        self.run(["xdotool", "windowkill", str(window)], check=False)
        wait_until(lambda: str(window) not in self.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                                                       check=False).stdout.split(), 5, "the window to close")

    def set_background(self, colour, screen=None):
        """Paints the root window of X screen `screen` (default: the first) in one colour."""
        display = self.display if screen is None else "%s.%d" % (self.display, screen)
        self.run(["xsetroot", "-display", display, "-solid", colour])

    def screen_pixels(self, x, y, width, height, screen=None):
        """The pixels of an area of the root window as rows of (r, g, b) tuples (xwd, decoded here)."""
        display = self.display if screen is None else "%s.%d" % (self.display, screen)
        r = subprocess.run(["xwd", "-root", "-silent", "-display", display], env=self.env, capture_output=True,
                           timeout=20)
        if r.returncode != 0:
            raise AssertionError("xwd failed: %s" % r.stderr.decode(errors="replace"))
        return xwd_area(r.stdout, x, y, width, height)

    def open_tray_menu(self, button=1):
        """Clicks the tray icon and waits for its menu; returns the menu window id."""
        icon = wait_until(self.tray_icon, 5, "the tray icon")
        before = set(self.find_windows(classname="quarlo"))
        x, y, w, h = self.window_geometry(icon)
        self.click(x + w // 2, y + h // 2, button)
        return wait_until(lambda: list(set(self.find_windows(classname="quarlo")) - before), 5, "the tray menu")[0]

    def choose_menu_item(self, position):
        """Picks the n-th entry (1-based) of the open menu with the keyboard."""
        self.key(*(["Down"] * position), "Return")

    # ----- input -----

    def mouse_move(self, x, y, screen=None):
        argv = ["xdotool", "mousemove"]
        if screen is not None:
            argv += ["--screen", str(screen)]
        self.run(argv + [str(x), str(y)])

    def click(self, x, y, button=1, screen=None):
        self.mouse_move(x, y, screen)
        self.run(["xdotool", "click", str(button)])

    def drag(self, x1, y1, x2, y2, steps=8, screen=None):
        """A real left-button drag; moves are paced so that none is merged into the next."""
        self.mouse_move(x1, y1, screen)
        time.sleep(0.02)
        self.run(["xdotool", "mousedown", "1"])
        for i in range(1, steps + 1):
            time.sleep(0.02)
            self.mouse_move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps, screen)
        time.sleep(0.02)
        self.run(["xdotool", "mouseup", "1"])

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "30", *keys])

    # ----- clipboard -----

    def clipboard_targets(self):
        r = self.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], check=False)
        return r.stdout.split() if r.returncode == 0 else []

    def clipboard_bytes(self, target="image/png", timeout=10):
        r = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"], env=self.env,
                           capture_output=True, timeout=timeout)
        return r.stdout if r.returncode == 0 else b""

    def set_clipboard_text(self, text):
        """Another program takes the clipboard with text (xclip keeps serving it until replaced)."""
        p = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"], env=self.env,
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        p.stdin.write(text.encode())
        p.stdin.close()
        self._children.append(("xclip", p))
        wait_until(lambda: self.clipboard_bytes("UTF8_STRING") == text.encode(), 5, "the text on the clipboard")

    # ----- screenshot -----

    def grab_png(self, path, x, y, width, height):
        """Writes the screen's rectangle (x, y, width, height) to path as PNG (ffmpeg's x11grab)."""
        self.run(["ffmpeg", "-v", "error", "-y", "-f", "x11grab", "-draw_mouse", "0", "-video_size",
                  "%dx%d" % (width, height), "-i", "%s+%d,%d" % (self.display, x, y), "-frames:v", "1",
                  "-update", "1", path], timeout=30)

    # ----- sound -----

    def start_recording(self):
        """Starts recording the null sink's monitor; returns a SinkRecorder (stopped on close)."""
        recorder = SinkRecorder(self.env)
        self._children.append(("parec", recorder.popen))
        return recorder

    def record_sink(self, seconds):
        """Raw audio (s16le, 2 channels, 44100 Hz) recorded from the null sink's monitor."""
        recorder = self.start_recording()
        try:
            wait_until(lambda: recorder.seconds() >= seconds, seconds + 20, "%.1f s of audio" % seconds, 0.05)
        finally:
            raw = recorder.stop()
        return raw[: int(seconds * SinkRecorder.RATE) * SinkRecorder.FRAME]

    def wait_until(self, condition, timeout=5.0, message="condition"):
        return wait_until(condition, timeout, message)


def _regex_escape(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)


class QuarloTestCase(unittest.TestCase):
    """One Desktop for all tests of a file; quarlo processes end with each test."""

    screens = [(1920, 1080)]
    sound = True
    tray = True
    monitors = None
    tray_colour = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(cls.screens, sound=cls.sound, tray=cls.tray, monitors=cls.monitors,
                              tray_colour=cls.tray_colour)
        try:
            cls.desktop.start()
        except BaseException:
            cls.desktop.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.close()

    def setUp(self):
        # Each test starts from no settings and its own clipboard owner.
        shutil.rmtree(os.path.join(self.desktop.home, ".config", "quarlo"), ignore_errors=True)
        self.addCleanup(self._stop_quarlos)

    def _stop_quarlos(self):
        for q in self.desktop._quarlos:
            q.stop()
        self.desktop._quarlos.clear()
        try:
            self.desktop.wait_until(lambda: not self.desktop.tray_icon(), 5, "the tray icon to go")
        except AssertionError:
            pass


if __name__ == "__main__":
    # A smoke run: start a desktop and quarlo, print what is there.
    signal.signal(signal.SIGINT, signal.default_int_handler)
    with Desktop() as d:
        q = d.start_quarlo()
        print("display", d.display, "tray icon", d.tray_icon())
