"""End-to-end harness for Wayland: a private headless sway session, driven like a user.

    import unittest
    from wayland_harness import WaylandTestCase

    class AreaTest(WaylandTestCase):          # one session per class (setUpClass)
        portal = "wlr"                        # real xdg-desktop-portal + its wlr backend;
                                              # "fake": fake_portal.py; None: no portal at all
        xwayland = False                      # True: Xwayland, and quarlo runs on xcb

        def test_drag(self):
            s = self.session
            s.start_quarlo()
            s.quarlo_command("--capture-area")
            s.wait_window("Quarlo area capture")
            s.input.drag(100, 100, 300, 200)
            png = s.clipboard_bytes()

What a session is (see WaylandSession.start):
- a mount namespace with its own /tmp (a tmpfs: xdg-desktop-portal-wlr always writes
  /tmp/out.png, and Xwayland its sockets); every process of the session, quarlo too, runs in it;
- sway on the headless backend with the pixman renderer, as the unprivileged user "nobody" (sway
  refuses root), with its own XDG_RUNTIME_DIR and HOME, a background colour painted by swaybg,
  swaybar as StatusNotifierItem host;
- a private session bus (dbus-daemon) that admits root and nobody; on it pipewire,
  xdg-desktop-portal-wlr and xdg-desktop-portal (portal="wlr"), or the scripted fake portal;
- `input`: a wayland_client.WaylandClient with a virtual pointer and keyboard (move, click, drag,
  key) that also opens windows of one colour (open_window);
- with notifications=True, mako as the notification server (notifications_shown(),
  invoke_notification_action());
- quarlo, as the session user, on wayland, or on xcb through sway's Xwayland (xhost also admits
  root, for X tools run from the test).
Everything is stopped and removed when the session closes, also when a test fails
(QUARLO_E2E_KEEP=1 keeps the folder with every program's log). A machine without sway or the
portals skips these tests at once instead of waiting for them.
"""

import json
import os
import pwd
import shutil
import stat
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree

from harness import (_regex_escape, AREA_OVERLAY, COPIED, DEFAULT_SETTINGS, EDITOR, PREFERENCES, QUARLO_BIN, WINDOW_CAPTURED,
                     WINDOW_OVERLAY, QuarloProcess, png_pixels, png_size, stop_process, wait_until)
from wayland_client import WaylandClient

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION_USER = "nobody"
TOOLS = ("sway", "swaybg", "swaybar", "swaymsg", "wl-paste", "wl-copy", "dbus-daemon", "unshare", "nsenter",
         "setpriv")
PORTAL_TOOLS = ("pipewire", "grim", "/usr/libexec/xdg-desktop-portal", "/usr/libexec/xdg-desktop-portal-wlr")
XWAYLAND_TOOLS = ("Xwayland", "xhost", "xdotool", "xclip")

__all__ = ["WaylandSession", "WaylandTestCase", "png_pixels", "png_size", "wait_until", "missing_tools", "english",
           "AREA_OVERLAY", "WINDOW_OVERLAY", "PREFERENCES", "EDITOR", "COPIED", "WINDOW_CAPTURED"]

# A client of org.freedesktop.portal.Screenshot as an application is one (python3-gi): prints the
# Response's code and uri.
PORTAL_CLIENT = r"""
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
token = "e2e%d" % GLib.random_int()
path = "/org/freedesktop/portal/desktop/request/%s/%s" % (bus.get_unique_name()[1:].replace(".", "_"), token)
loop, result = GLib.MainLoop(), []
def response(conn, sender, obj, iface, signal, params):
    code, results = params.unpack()
    result.append("%d %s" % (code, results.get("uri", "")))
    loop.quit()
bus.signal_subscribe(None, "org.freedesktop.portal.Request", "Response", path, None, 0, response)
bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Screenshot",
              "Screenshot", GLib.Variant("(sa{sv})", ("", {"handle_token": GLib.Variant("s", token),
              "interactive": GLib.Variant("b", sys.argv[1] == "interactive")})), None, 0, 10000, None)
GLib.timeout_add(20000, loop.quit)
loop.run()
print(result[0] if result else "timeout")
"""



def missing_tools(portal="wlr", xwayland=False, notifications=False):
    """The programs a session of this kind needs that are not installed."""
    needed = (list(TOOLS) + (list(PORTAL_TOOLS) if portal == "wlr" else []) + (list(XWAYLAND_TOOLS) if xwayland else [])
              + (["mako", "makoctl"] if notifications else []))
    return [t for t in needed if not (os.access(t, os.X_OK) if t.startswith("/") else shutil.which(t))]


_ENGLISH = {}


def english(message_id):
    """The English text of one of quarlo's shown texts (its id in the translation table), or None."""
    if not _ENGLISH:
        path = os.path.join(HERE, "..", "..", "resources", "translations", "quarlo_en.ts")
        for message in xml.etree.ElementTree.parse(path).iter("message"):
            text = message.findtext("translation") or message.findtext("source")
            _ENGLISH[message.get("id")] = text
    return _ENGLISH.get(message_id)


def hex_rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


class WaylandSession:
    def __init__(self, outputs=((1280, 800),), portal="wlr", xwayland=False, bar=True, background="#3366cc",
                 notifications=False):
        self.outputs = list(outputs)
        self.portal = portal
        self.xwayland = xwayland
        self.bar = bar
        self.background = background
        self.notifications = notifications  # mako as the notification server
        self.quarlo_bin = QUARLO_BIN
        user = pwd.getpwnam(SESSION_USER)
        self.uid, self.gid = user.pw_uid, user.pw_gid
        # Not under /tmp: the session's own /tmp hides the host's.
        self.root = tempfile.mkdtemp(prefix="quarlo-wl-e2e-", dir="/var/tmp" if os.path.isdir("/var/tmp") else None)
        os.chmod(self.root, 0o755)
        self.sway_home = self._private_dir("sway-home", self.uid)
        self.sway_runtime = self._private_dir("sway-runtime", self.uid)
        self.home = self._private_dir("home", self.uid)
        os.makedirs(os.path.join(self.home, ".config"))
        os.chown(os.path.join(self.home, ".config"), self.uid, self.gid)
        self.bus_socket = os.path.join(self.sway_runtime, "bus")
        self.bus_address = "unix:path=" + self.bus_socket
        self._children = []  # (name, Popen), stopped in reverse order
        self._quarlos = []
        self._namespace = None
        self.input = None
        self.wayland_socket = None
        self.sway_socket = None
        self.x_display = None
        self.fake = None
        self.timings = {}
        self.input_windows = []  # windows of one colour still open

    def _private_dir(self, name, owner):
        path = os.path.join(self.root, name)
        os.mkdir(path, 0o700)
        os.chmod(path, 0o700)
        os.chown(path, owner, self.gid)
        return path

    # ----- environments -----

    def _base_env(self):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
               "DBUS_SESSION_BUS_ADDRESS": self.bus_address, "XDG_CURRENT_DESKTOP": "sway",
               "XDG_SESSION_TYPE": "wayland"}
        for passthrough in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if passthrough in os.environ:
                env[passthrough] = os.environ[passthrough]
        return env

    @property
    def sway_env(self):
        """The environment of the session user's programs (sway, the portals)."""
        env = dict(self._base_env(), HOME=self.sway_home, XDG_RUNTIME_DIR=self.sway_runtime,
                   XDG_CONFIG_HOME=os.path.join(self.sway_home, ".config"))
        if self.wayland_socket:
            env["WAYLAND_DISPLAY"] = os.path.basename(self.wayland_socket)
            env["SWAYSOCK"] = self.sway_socket
        if self.x_display:
            env["DISPLAY"] = self.x_display
        return env

    @property
    def env(self):
        """The environment of quarlo: the session user's (xdg-desktop-portal serves only clients it
        can inspect, i.e. of its own user), with its own HOME."""
        env = dict(self.sway_env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"))
        if self.wayland_socket:
            env["QT_QPA_PLATFORM"] = "wayland"
        if self.xwayland and self.x_display:
            env["QT_QPA_PLATFORM"] = "xcb"
        return env

    @property
    def tool_env(self):
        """The environment of the test's own tools (wl-paste, swaymsg, dbus-send), run as root
        outside the session: the compositor's socket by its full path."""
        return dict(self.env, WAYLAND_DISPLAY=self.wayland_socket or "")

    # ----- lifetime -----

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def start(self):
        missing = missing_tools(self.portal, self.xwayland, self.notifications)
        if missing or os.geteuid() != 0:
            self.close()
            raise unittest.SkipTest("not installed: " + ", ".join(missing) if missing else
                                    "the Wayland session needs root (a mount namespace, and sway as %s)" % SESSION_USER)
        try:
            t0 = time.monotonic()
            self._start_namespace()
            self._start_bus()
            self._start_sway()
            self.timings["sway"] = time.monotonic() - t0
            if self.portal == "wlr":
                self._start_portals()
            elif self.portal == "fake":
                self._start_fake_portal()
            self.timings["portal"] = time.monotonic() - t0
            if self.notifications:
                mako = self.spawn("mako", ["mako"])
                wait_until(lambda: self.bus_has("org.freedesktop.Notifications") or mako.poll() is not None, 10,
                           "mako")
            self.input = WaylandClient(self.wayland_socket)
            self.input.extent = self.layout_size()
            if self.bar:
                wait_until(lambda: self.bus_has("org.kde.StatusNotifierWatcher"), 10, "swaybar's tray")
            self.timings["ready"] = time.monotonic() - t0
        except BaseException:
            self.close()
            raise

    def close(self):
        for q in self._quarlos:
            q.stop()
        self._quarlos.clear()
        if self.input is not None:
            self.input.close()
            self.input = None
        for name, p in reversed(self._children):
            stop_process(p)
        self._children.clear()
        if os.environ.get("QUARLO_E2E_KEEP"):
            print("session folder kept:", self.root)
        else:
            shutil.rmtree(self.root, ignore_errors=True)

    def _in_namespace(self, argv, user=True):
        prefix = ["nsenter", "--mount=/proc/%d/ns/mnt" % self._namespace.pid, "--", "setpriv", "--pdeathsig", "TERM"]
        if user:
            prefix += ["--reuid=%d" % self.uid, "--regid=%d" % self.gid, "--clear-groups"]
        return prefix + ["--"] + list(argv)

    def spawn(self, name, argv, user=True, env=None, stdout=None):
        """Starts a program of the session in its namespace (as the session user unless user=False);
        its output goes to <name>.log in the session folder."""
        log = open(os.path.join(self.root, name + ".log"), "ab")
        env = env if env is not None else self.sway_env
        p = subprocess.Popen(self._in_namespace(argv, user), env=env, stdout=stdout or log, stderr=log,
                             stdin=subprocess.DEVNULL, cwd=self.root)
        log.close()
        self._children.append((name, p))
        return p

    def log(self, name):
        try:
            with open(os.path.join(self.root, name + ".log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def _start_namespace(self):
        # The holder keeps the namespace alive; every other process joins it with nsenter.
        script = ["mount -t tmpfs -o mode=1777,size=256m quarlo-tmp /tmp"] + self._reachable_script()
        p = subprocess.Popen(["setpriv", "--pdeathsig", "KILL", "--", "unshare", "--mount", "--propagation", "private",
                              "--", "sh", "-ec", " && ".join(script) + " && echo ready && exec sleep infinity"],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
        self._children.append(("namespace", p))
        if p.stdout.readline().strip() != b"ready":
            raise RuntimeError("no private /tmp: %s" % p.stderr.read().decode(errors="replace"))
        p.stdout.close()
        self._namespace = p

    def _reachable_script(self):
        """Shell steps that let the session user reach the sources and quarlo inside the namespace
        when they lie below a folder it may not enter (a checkout in /root): that folder is replaced
        there by an empty one the user may pass, with only the needed trees bound back in."""
        steps, hidden = [], {}
        for needed in {os.path.realpath(os.path.join(HERE, "..", "..")),
                       os.path.dirname(os.path.realpath(self.quarlo_bin))}:
            blocked = None
            parent = os.path.dirname(needed)
            while parent != os.path.dirname(parent):
                if not os.stat(parent).st_mode & 0o001:
                    blocked = parent
                parent = os.path.dirname(parent)
            if blocked:
                hidden.setdefault(blocked, set()).add(needed)
        for i, (blocked, trees) in enumerate(sorted(hidden.items())):
            saved = "/tmp/.quarlo-host-%d" % i
            steps += ["mkdir %s" % saved, "mount --bind %s %s" % (blocked, saved),
                      "mount -t tmpfs -o mode=755 quarlo-pass %s" % blocked]
            for tree in sorted(trees):
                relative = os.path.relpath(tree, blocked)
                steps += ["mkdir -p %s/%s" % (blocked, relative),
                          "mount --bind %s/%s %s/%s" % (saved, relative, blocked, relative)]
        return steps

    def _start_bus(self):
        config = os.path.join(self.root, "bus.conf")
        with open(config, "w") as f:
            f.write("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""" % self.bus_address)
        self.spawn("dbus", ["dbus-daemon", "--config-file=" + config, "--nofork"])
        wait_until(lambda: os.path.exists(self.bus_socket), 10, "the session bus")

    def bus_has(self, name):
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                           env=self.tool_env, capture_output=True, text=True, timeout=5)
        return r.returncode == 0 and "boolean true" in r.stdout

    def _sway_config(self):
        ready = os.path.join(self.sway_runtime, "sway.env")
        lines = ["xwayland %s" % ("force" if self.xwayland else "disable"),
                 "default_border none", "default_floating_border none", "focus_follows_mouse no",
                 "for_window [app_id=\"quarlo-e2e-solid\"] floating enable"]
        x = 0
        for i, output in enumerate(self.outputs):
            # (width, height) in pixels, and optionally a scale: logical size = pixels / scale.
            w, h, scale = (tuple(output) + (1,))[:3]
            lines.append("output HEADLESS-%d mode %dx%d position %d 0 scale %s bg %s solid_color"
                         % (i + 1, w, h, x, scale, self.background))
            x += int(w / scale)
        if self.bar:
            lines.append("bar {\n  position top\n  tray_output *\n}")
        if self.xwayland:
            # sway's Xwayland admits only its own user until told otherwise.
            lines.append("exec sh -c 'until xhost +si:localuser:root; do sleep 0.05; done >/dev/null 2>&1; "
                         "env > %s.tmp && mv %s.tmp %s'" % (ready, ready, ready))
        else:
            lines.append("exec sh -c 'env > %s.tmp && mv %s.tmp %s'" % (ready, ready, ready))
        path = os.path.join(self.root, "sway.conf")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        return path, ready

    def _start_sway(self):
        config, ready = self._sway_config()
        env = dict(self.sway_env, WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_HEADLESS_OUTPUTS=str(len(self.outputs)))
        sway = self.spawn("sway", ["sway", "--config", config], env=env)
        wait_until(lambda: os.path.exists(ready) or sway.poll() is not None, 20, "sway")
        if sway.poll() is not None:
            raise RuntimeError("sway exited: " + self.log("sway")[-2000:])
        values = {}
        with open(ready) as f:
            for line in f:
                key, _, value = line.rstrip("\n").partition("=")
                values[key] = value
        self.wayland_socket = os.path.join(self.sway_runtime, values["WAYLAND_DISPLAY"])
        self.sway_socket = values["SWAYSOCK"]
        self.x_display = values.get("DISPLAY") if self.xwayland else None
        wait_until(lambda: len(self.outputs_info()) == len(self.outputs), 10, "the outputs")

    def _start_portals(self):
        pipewire = self.spawn("pipewire", ["pipewire"])
        # xdg-desktop-portal-wlr gives up when pipewire is not listening yet.
        wait_until(lambda: os.path.exists(os.path.join(self.sway_runtime, "pipewire-0")) or pipewire.poll() is not None,
                   10, "pipewire")
        self.spawn("portal-wlr", ["/usr/libexec/xdg-desktop-portal-wlr", "-l", "INFO"])
        wait_until(lambda: self.bus_has("org.freedesktop.impl.portal.desktop.wlr"), 10, "xdg-desktop-portal-wlr")
        self.spawn("portal", ["/usr/libexec/xdg-desktop-portal", "--replace"])
        wait_until(lambda: self.bus_has("org.freedesktop.portal.Desktop"), 10, "xdg-desktop-portal")

    def _start_fake_portal(self):
        from fake_portal import FakePortalControl
        fake = self.spawn("fake-portal", ["/usr/bin/python3", os.path.join(HERE, "fake_portal.py")])
        wait_until(lambda: self.bus_has(FakePortalControl.NAME) or fake.poll() is not None, 10, "the fake portal")
        if fake.poll() is not None:
            raise RuntimeError("the fake portal exited: " + self.log("fake-portal")[-2000:])
        self.fake = FakePortalControl(self.tool_env)

    # ----- compositor -----

    def swaymsg(self, *args, kind=None):
        argv = ["swaymsg", "-s", self.sway_socket] + (["-t", kind] if kind else []) + ["--", *args]
        r = subprocess.run(argv, env=self.tool_env, capture_output=True, text=True, timeout=10)
        if r.returncode != 0:
            raise AssertionError("swaymsg %s failed: %s %s" % (" ".join(args), r.stdout, r.stderr))
        return json.loads(r.stdout) if kind else r.stdout

    def outputs_info(self):
        return [o for o in self.swaymsg(kind="get_outputs") if o.get("active")]

    def layout_size(self):
        rects = [o["rect"] for o in self.outputs_info()]
        return (max(r["x"] + r["width"] for r in rects), max(r["y"] + r["height"] for r in rects))

    def windows(self):
        """Every mapped view of the tree: dicts with name, app_id (None on X11), pid, rect, focused,
        fullscreen_mode, shell ("xdg_shell" or "xwayland")."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and (node.get("pid") or node.get("shell")):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.swaymsg(kind="get_tree"))
        return found

    def find_windows(self, title=None, pid=None):
        found = [w for w in self.windows() if (title is None or w.get("name") == title)
                 and (pid is None or w.get("pid") == pid)]
        if self.xwayland and title is not None and pid is None:
            # X11 windows that bypass the window manager (overlays, toasts) are not in sway's tree.
            known = {w.get("window") for w in found}
            found += [w for w in self.x_windows(title) if w["window"] not in known]
        return found

    def x_windows(self, title):
        """Visible X11 windows on sway's Xwayland titled `title`: dicts like windows() gives, with
        the X window id as "window" and shell "xwayland"."""
        r = self.x_tool(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % _regex_escape(title)])
        found = []
        for window in (int(w) for w in r.stdout.split()):
            g = self.x_tool(["xdotool", "getwindowgeometry", "--shell", str(window)])
            values = dict(line.split("=", 1) for line in g.stdout.split() if "=" in line)
            if "X" not in values:
                continue  # gone meanwhile
            pid = self.x_tool(["xdotool", "getwindowpid", str(window)]).stdout.strip()
            found.append({"id": "x%d" % window, "window": window, "name": title, "shell": "xwayland",
                          "pid": int(pid) if pid.isdigit() else None, "rect": {
                "x": int(values["X"]), "y": int(values["Y"]), "width": int(values["WIDTH"]),
                "height": int(values["HEIGHT"])}})
        return found

    def wait_window(self, title, timeout=10.0):
        return wait_until(lambda: self.find_windows(title), timeout, "a window titled %r" % title)[0]

    def wait_no_window(self, title, timeout=5.0):
        wait_until(lambda: not self.find_windows(title), timeout, "no window titled %r" % title)

    def open_window(self, title, colour, x, y, width, height):
        """A floating window of one colour whose content is width x height at (x, y) of the layout."""
        window = self.input.open_window(title, hex_rgb(colour), width, height)
        self.input_windows.append(window)
        window.on_close = self.input_windows.remove
        self.swaymsg('[title="^%s$"] resize set %d %d, move absolute position %d %d' % (title, width, height, x, y))
        wait_until(lambda: self._window_at(title, x, y, width, height), 5, "window %r in place" % title)
        self.input.roundtrip()
        return window

    def screen_pixel(self, x, y):
        """The colour on screen at (x, y) of the layout, as the compositor shows it (grim)."""
        r = subprocess.run(self._in_namespace(["grim", "-g", "%d,%d 1x1" % (x, y), "-"]), env=self.sway_env,
                           capture_output=True, timeout=10)
        if r.returncode != 0:
            raise AssertionError("grim failed: %s" % r.stderr.decode(errors="replace"))
        return png_pixels(r.stdout)[2][0][0][:3]

    def picker_running(self):
        """Whether the desktop's area picker (slurp, run by xdg-desktop-portal-wlr) runs in this session."""
        mine = os.readlink("/proc/%d/ns/mnt" % self._namespace.pid)
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/comm" % pid) as f:
                    if f.read().strip() == "slurp" and os.readlink("/proc/%s/ns/mnt" % pid) == mine:
                        return True
            except OSError:
                pass
        return False

    def wait_picker(self, probe=(5, None), timeout=10.0):
        """Waits until the desktop's picker shows: it runs and has dimmed the screen at `probe`
        (default: the bottom-left corner, which should show the desktop)."""
        x, y = probe[0], probe[1] if probe[1] is not None else self.layout_size()[1] - 5
        wait_until(self.picker_running, timeout, "the desktop's picker")
        plain = hex_rgb(self.background)
        wait_until(lambda: self.screen_pixel(x, y) != plain, timeout, "the picker's dimmed screen")

    def _window_at(self, title, x, y, w, h):
        for node in self.find_windows(title):
            r = node["rect"]
            return (r["x"], r["y"], r["width"], r["height"]) == (x, y, w, h)
        return False

    # ----- quarlo -----

    def run(self, argv, check=True, timeout=10, input=None):
        """Runs a tool inside the session, in quarlo's environment, and returns the CompletedProcess."""
        r = subprocess.run(self._in_namespace(argv), env=self.env,
                           capture_output=True, text=True, timeout=timeout, input=input)
        if check and r.returncode != 0:
            raise AssertionError("%s failed (%d): %s" % (" ".join(argv), r.returncode, r.stderr.strip()))
        return r

    def start_quarlo(self, *args, wait_for_tray=True, extra_env=None):
        """Starts quarlo in the session; by default returns once its tray item is registered."""
        index = len(self._quarlos)
        out = os.path.join(self.root, "quarlo-%d.out" % index)
        err = os.path.join(self.root, "quarlo-%d.err" % index)
        env = dict(self.env, **(extra_env or {}))
        with open(out, "wb") as o, open(err, "wb") as e:
            p = subprocess.Popen(self._in_namespace([self.quarlo_bin, *args]), env=env, stdout=o,
                                 stderr=e, stdin=subprocess.DEVNULL, cwd=self.home)
        q = QuarloProcess(p, out, err)
        self._quarlos.append(q)
        if wait_for_tray:
            wait_until(lambda: self.tray_items() or not q.running(), 10, "the tray item")
            if not q.running():
                raise AssertionError("quarlo exited early (%s): %s" % (q.popen.returncode, q.stderr()))
        return q

    def quarlo_command(self, *args, timeout=10):
        """Runs a second quarlo (e.g. "--capture-area") and returns its CompletedProcess."""
        return subprocess.run(self._in_namespace([self.quarlo_bin, *args]), env=self.env,
                              capture_output=True, text=True, timeout=timeout, cwd=self.home)

    def instance_socket(self):
        """The socket through which a running quarlo takes actions from a second start, or None."""
        for name in os.listdir(self.sway_runtime):
            path = os.path.join(self.sway_runtime, name)
            if "quarlo" in name and stat.S_ISSOCK(os.lstat(path).st_mode):
                return path
        return None

    def stop_quarlos(self):
        for q in self._quarlos:
            q.stop()
        self._quarlos.clear()

    def tray_items(self):
        """The StatusNotifierItems registered with swaybar's watcher."""
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.StatusNotifierWatcher",
                            "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
                            "string:org.kde.StatusNotifierWatcher", "string:RegisteredStatusNotifierItems"],
                           env=self.tool_env, capture_output=True, text=True, timeout=5)
        return [line.split('"')[1] for line in r.stdout.splitlines() if line.strip().startswith("string")]

    @property
    def settings_path(self):
        return os.path.join(self.home, ".config", "quarlo", "Settings.json")

    def write_settings(self, content):
        os.makedirs(os.path.dirname(self.settings_path), exist_ok=True)
        data = json.dumps(dict(DEFAULT_SETTINGS, **content)).encode() if isinstance(content, dict) else content
        with open(self.settings_path, "wb") as f:
            f.write(data)
        for path in (os.path.dirname(self.settings_path), self.settings_path):
            os.chown(path, self.uid, self.gid)

    # ----- notifications (mako) -----

    def notifications_shown(self):
        """The notifications on screen: dicts with id, app_name, summary, body, actions ({key: label})."""
        r = subprocess.run(self._in_namespace(["makoctl", "list"]), env=self.sway_env, capture_output=True,
                           text=True, timeout=10)
        if r.returncode != 0:
            return []
        shown = []
        for n in json.loads(r.stdout).get("data", [[]])[0]:
            shown.append({"id": n["id"]["data"], "app_name": n["app-name"]["data"], "summary": n["summary"]["data"],
                          "body": n["body"]["data"], "actions": n["actions"]["data"]})
        return shown

    def dismiss_notifications(self):
        subprocess.run(self._in_namespace(["makoctl", "dismiss", "--all"]), env=self.sway_env, capture_output=True,
                       timeout=10)

    def invoke_notification_action(self, notification_id, action="default"):
        """Clicks an action of a notification, as a person does."""
        subprocess.run(self._in_namespace(["makoctl", "invoke", "-n", str(notification_id), action]),
                       env=self.sway_env, capture_output=True, timeout=10, check=True)

    # ----- clipboard -----

    def x_clipboard_bytes(self, target="image/png", timeout=10):
        """What an X11 program on sway's Xwayland pastes."""
        r = subprocess.run(self._in_namespace(["xclip", "-selection", "clipboard", "-t", target, "-o"], user=False),
                           env=dict(self.tool_env, DISPLAY=self.x_display), capture_output=True, timeout=timeout)
        return r.stdout if r.returncode == 0 else b""

    def clipboard_types(self):
        r = subprocess.run(["wl-paste", "--list-types"], env=self.tool_env, capture_output=True, text=True, timeout=10)
        return r.stdout.split() if r.returncode == 0 else []

    def clipboard_bytes(self, mime="image/png", timeout=10):
        r = subprocess.run(["wl-paste", "--no-newline", "-t", mime], env=self.tool_env, capture_output=True,
                           timeout=timeout)
        return r.stdout if r.returncode == 0 else b""

    def set_clipboard_text(self, text):
        """Another program owns the clipboard with text (wl-copy serves it until replaced)."""
        subprocess.run(["wl-copy", "--", text], env=self.tool_env, timeout=10, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.clipboard_bytes("text/plain") == text.encode(), 5, "the text on the clipboard")

    def portal_screenshot(self, interactive=False):
        """Asks the session's Screenshot portal for a picture as an application does; returns the
        PNG bytes (and leaves the file where the portal put it)."""
        r = self.run(["/usr/bin/python3", "-c", PORTAL_CLIENT, "interactive" if interactive else "plain"], timeout=30)
        code, _, uri = r.stdout.strip().partition(" ")
        if code != "0" or not uri.startswith("file:///tmp/"):
            raise AssertionError("the portal answered %r" % r.stdout)
        with open(self.private_tmp(uri[len("file:///tmp/"):]), "rb") as f:
            return f.read()

    def x_tool(self, argv, timeout=10):
        """Runs an X client as root on sway's Xwayland."""
        return subprocess.run(self._in_namespace(argv, user=False), env=dict(self.tool_env, DISPLAY=self.x_display),
                              capture_output=True, text=True, timeout=timeout)

    def private_tmp(self, *parts):
        """A path of the session's own /tmp as seen from outside."""
        return os.path.join("/proc/%d/root/tmp" % self._namespace.pid, *parts)

    def wait_until(self, condition, timeout=5.0, message="condition"):
        return wait_until(condition, timeout, message)


class WaylandTestCase(unittest.TestCase):
    """One session for all tests of a file; quarlo processes end with each test."""

    outputs = [(1280, 800)]
    portal = "wlr"
    xwayland = False
    bar = True
    background = "#3366cc"
    notifications = False

    @classmethod
    def setUpClass(cls):
        cls.session = WaylandSession(cls.outputs, portal=cls.portal, xwayland=cls.xwayland, bar=cls.bar,
                                     background=cls.background, notifications=cls.notifications)
        cls.session.start()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        shutil.rmtree(os.path.join(self.session.home, ".config", "quarlo"), ignore_errors=True)
        if self.notifications:
            self.session.dismiss_notifications()
        self.addCleanup(self._stop_quarlos)

    def _stop_quarlos(self):
        self.session.stop_quarlos()
        try:
            wait_until(lambda: not self.session.tray_items(), 5, "the tray item to go")
        except AssertionError:
            pass


if __name__ == "__main__":
    with WaylandSession() as s:
        print("started in", {k: round(v, 2) for k, v in s.timings.items()}, "socket", s.wayland_socket)
