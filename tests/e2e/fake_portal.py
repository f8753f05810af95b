"""A scripted desktop portal on the session bus, for what no Debian 12 portal backend offers
(GlobalShortcuts) and for the answers a real one gives only on a person's say (cancelled, denied)
or by fault (a bad uri).

It owns org.freedesktop.portal.Desktop and speaks the real interfaces, as xdg-desktop-portal
does: each call returns a Request object path built from the caller's unique name and its
handle_token, and answers later with the Request's Response signal; GlobalShortcuts sessions are
Session objects whose shortcuts fire Activated and Deactivated, sent to the session's owner.

The test steers it through org.quarlo.E2E.FakePortal at / (FakePortalControl below wraps it):
- Configure(s json): {"interfaces": ["Screenshot", "GlobalShortcuts"], "owned": true,
  "screenshot": {"response": 0, "uri": "...", "picture": {"colour": "#rrggbb", "width": w,
  "height": h}, "delay_ms": 30}}. With a picture, a PNG of one colour is written to
  /tmp/fake-portal-<n>.png and its uri returned. Without "owned", the portal name is given up.
- Activate(s shortcut_id): Activated then Deactivated for every session that bound it.
- Calls() -> s: a JSON list of what clients asked ({"method", "args", "time": CLOCK_MONOTONIC seconds}); ResetCalls() forgets them.

Run with Debian's python3 (python3-gi); the test's own interpreter needs neither gi nor dbus.
"""

import json
import struct
import subprocess
import sys
import zlib

NAME = "org.quarlo.E2E.FakePortal"
PORTAL_NAME = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"

INTERFACES = """
<node>
  <interface name="org.freedesktop.portal.Screenshot">
    <method name="Screenshot">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <method name="PickColor">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.portal.GlobalShortcuts">
    <method name="CreateSession">
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <method name="BindShortcuts">
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="a(sa{sv})" name="shortcuts" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="request_handle" direction="out"/>
    </method>
    <method name="ListShortcuts">
      <arg type="o" name="session_handle" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="request_handle" direction="out"/>
    </method>
    <signal name="Activated">
      <arg type="o" name="session_handle"/>
      <arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/>
      <arg type="a{sv}" name="options"/>
    </signal>
    <signal name="Deactivated">
      <arg type="o" name="session_handle"/>
      <arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/>
      <arg type="a{sv}" name="options"/>
    </signal>
    <signal name="ShortcutsChanged">
      <arg type="o" name="session_handle"/>
      <arg type="a(sa{sv})" name="shortcuts"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.portal.Request">
    <method name="Close"/>
    <signal name="Response">
      <arg type="u" name="response"/>
      <arg type="a{sv}" name="results"/>
    </signal>
  </interface>
  <interface name="org.freedesktop.portal.Session">
    <method name="Close"/>
    <signal name="Closed">
      <arg type="a{sv}" name="details"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.quarlo.E2E.FakePortal">
    <method name="Configure">
      <arg type="s" name="config" direction="in"/>
    </method>
    <method name="Activate">
      <arg type="s" name="shortcut_id" direction="in"/>
      <arg type="u" name="sessions" direction="out"/>
    </method>
    <method name="Calls">
      <arg type="s" name="calls" direction="out"/>
    </method>
    <method name="ResetCalls"/>
  </interface>
</node>
"""

VERSIONS = {"org.freedesktop.portal.Screenshot": 2, "org.freedesktop.portal.GlobalShortcuts": 1,
            "org.freedesktop.portal.Session": 1}


def solid_png(rgb, width, height):
    row = b"\0" + bytes(rgb) * width
    raw = zlib.compress(row * height, 6)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))


class FakePortalControl:
    """The test's side: calls the fake through dbus-send, so the test needs no D-Bus module."""

    NAME = NAME

    def __init__(self, env):
        self.env = env

    def _call(self, method, *args):
        r = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=" + NAME, "/",
                            "org.quarlo.E2E.FakePortal." + method, *["string:" + a for a in args]],
                           env=self.env, capture_output=True, text=True, timeout=10)
        if r.returncode != 0:
            raise AssertionError("fake portal %s failed: %s" % (method, r.stderr.strip()))
        return r.stdout.strip()

    def configure(self, **config):
        self._call("Configure", json.dumps(config))

    def activate(self, shortcut_id):
        """Fires a bound shortcut; returns how many sessions it reached."""
        return int(self._call("Activate", shortcut_id).split()[-1])

    def reset_calls(self):
        self._call("ResetCalls")

    def calls(self, method=None):
        found = json.loads(self._call("Calls"))
        return [c for c in found if method is None or c["method"] == method]


def main():
    from gi.repository import Gio, GLib

    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    info = {i.name: i for i in node.interfaces}
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    state = {"config": {"interfaces": ["Screenshot", "GlobalShortcuts"], "owned": True,
                        "screenshot": {"response": 0, "picture": {"colour": "#00c040", "width": 1280, "height": 800}}},
             "registrations": [], "owned": False, "calls": [], "sessions": {}, "pictures": 0}

    def sender_path(kind, sender, token):
        return "%s/%s/%s/%s" % (PORTAL_PATH, kind, sender[1:].replace(".", "_"), token)

    def get_property(conn, sender, path, interface, name):
        return GLib.Variant("u", VERSIONS.get(interface, 1))

    def respond_later(sender, path, code, results, delay_ms):
        reg = bus.register_object(path, info["org.freedesktop.portal.Request"], request_call, None, None)

        def fire():
            bus.emit_signal(sender, path, "org.freedesktop.portal.Request", "Response",
                            GLib.Variant("(ua{sv})", (code, results)))
            bus.unregister_object(reg)
            return False

        GLib.timeout_add(delay_ms, fire)

    def request_call(conn, sender, path, interface, method, params, invocation):
        invocation.return_value(None)  # a closed request just never answers

    def session_call(conn, sender, path, interface, method, params, invocation):
        session = state["sessions"].pop(path, None)
        if session:
            bus.unregister_object(session["registration"])
        state["calls"].append({"method": "Session.Close", "args": [path]})
        invocation.return_value(None)

    def screenshot_results(options):
        script = state["config"].get("screenshot", {})
        results = {}
        if "uri" in script:
            results["uri"] = GLib.Variant("s", script["uri"])
        elif script.get("picture"):
            p = script["picture"]
            state["pictures"] += 1
            path = "/tmp/fake-portal-%d.png" % state["pictures"]
            with open(path, "wb") as f:
                colour = p.get("colour", "#00c040")
                f.write(solid_png(tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)), p.get("width", 1280),
                                  p.get("height", 800)))
            results["uri"] = GLib.Variant("s", "file://" + path)
        return script.get("response", 0), results, script.get("delay_ms", 30)

    def portal_call(conn, sender, path, interface, method, params, invocation):
        args = params.unpack()
        state["calls"].append({"method": method, "args": _jsonable(args), "time": GLib.get_monotonic_time() / 1e6})
        if method in ("Screenshot", "PickColor"):
            options = args[1]
            request = sender_path("request", sender, options.get("handle_token", "t%d" % len(state["calls"])))
            invocation.return_value(GLib.Variant("(o)", (request,)))
            if method == "Screenshot":
                respond_later(sender, request, *screenshot_results(options))
            else:
                respond_later(sender, request, 0, {"color": GLib.Variant("(ddd)", (0.0, 0.75, 0.25))}, 30)
        elif method == "CreateSession":
            options = args[0]
            request = sender_path("request", sender, options.get("handle_token", "t%d" % len(state["calls"])))
            session = sender_path("session", sender, options.get("session_handle_token", "s%d" % len(state["calls"])))
            reg = bus.register_object(session, info["org.freedesktop.portal.Session"], session_call, get_property,
                                      None)
            state["sessions"][session] = {"owner": sender, "registration": reg, "shortcuts": {}}
            invocation.return_value(GLib.Variant("(o)", (request,)))
            # The handle comes back as a string, as xdg-desktop-portal sends it.
            respond_later(sender, request, 0, {"session_handle": GLib.Variant("s", session)}, 30)
        elif method in ("BindShortcuts", "ListShortcuts"):
            session_path = args[0]
            options = args[3] if method == "BindShortcuts" else args[1]
            request = sender_path("request", sender, options.get("handle_token", "t%d" % len(state["calls"])))
            session = state["sessions"].get(session_path)
            if session is None or session["owner"] != sender:
                invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "No such session")
                return
            invocation.return_value(GLib.Variant("(o)", (request,)))
            if method == "BindShortcuts":
                for shortcut_id, props in args[1]:
                    trigger = props.get("preferred_trigger", "")
                    session["shortcuts"][shortcut_id] = {
                        "description": props.get("description", ""),
                        "trigger_description": trigger}
            bound = [(sid, {"description": GLib.Variant("s", v["description"]),
                            "trigger_description": GLib.Variant("s", v["trigger_description"])})
                     for sid, v in session["shortcuts"].items()]
            respond_later(sender, request, 0, {"shortcuts": GLib.Variant("a(sa{sv})", bound)}, 30)
        else:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)

    def control_call(conn, sender, path, interface, method, params, invocation):
        if method == "Configure":
            state["config"] = json.loads(params.unpack()[0])
            apply_config()
            invocation.return_value(None)
        elif method == "Activate":
            shortcut_id = params.unpack()[0]
            reached = 0
            now = GLib.get_monotonic_time() // 1000
            for path, session in state["sessions"].items():
                if shortcut_id in session["shortcuts"]:
                    reached += 1
                    for signal in ("Activated", "Deactivated"):
                        bus.emit_signal(session["owner"], PORTAL_PATH, "org.freedesktop.portal.GlobalShortcuts",
                                        signal, GLib.Variant("(osta{sv})", (path, shortcut_id, now, {})))
            invocation.return_value(GLib.Variant("(u)", (reached,)))
        elif method == "Calls":
            invocation.return_value(GLib.Variant("(s)", (json.dumps(state["calls"]),)))
        elif method == "ResetCalls":
            state["calls"] = []
            invocation.return_value(None)

    def apply_config():
        for reg in state["registrations"]:
            bus.unregister_object(reg)
        state["registrations"] = []
        for name in state["config"].get("interfaces", []):
            interface = info["org.freedesktop.portal." + name]
            state["registrations"].append(bus.register_object(PORTAL_PATH, interface, portal_call, get_property, None))
        owned = state["config"].get("owned", True)
        if owned != state["owned"]:
            method = "RequestName" if owned else "ReleaseName"
            args = GLib.Variant("(su)", (PORTAL_NAME, 4)) if owned else GLib.Variant("(s)", (PORTAL_NAME,))
            bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, args,
                          None, 0, 5000, None)
            state["owned"] = owned

    bus.register_object("/", info[NAME], control_call, None, None)
    apply_config()
    # The control name last: once it is there, the portal is in place.
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                  GLib.Variant("(su)", (NAME, 4)), None, 0, 5000, None)
    GLib.MainLoop().run()


def _jsonable(value):
    if isinstance(value, dict):
        return {k: _jsonable(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_jsonable(v) for v in value]
    if isinstance(value, (str, int, float, bool)) or value is None:
        return value
    return str(value)


if __name__ == "__main__":
    sys.exit(main())
