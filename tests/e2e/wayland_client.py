"""A small Wayland client in pure Python that drives a wlroots compositor like a user.

It speaks the wire protocol itself (no bindings are packaged for Debian 12) and binds:
- zwlr_virtual_pointer_v1 and zwp_virtual_keyboard_v1, created once for the whole session: a
  keyboard that comes and goes (as wtype's does) loses keys in Qt, which sees its keymap change;
- wl_compositor, wl_shm and xdg_wm_base for windows of one colour (something to capture).

Every input step ends with a frame and a round trip, so the compositor has handled it before the
next one is sent. A reader thread answers pings and configures while the test does other things.
"""

import mmap
import os
import socket
import struct
import threading
import time

# evdev codes of the keys scenarios press.
KEYS = {
    "Escape": 1, "1": 2, "2": 3, "3": 4, "4": 5, "5": 6, "BackSpace": 14, "Tab": 15, "q": 16, "w": 17,
    "e": 18, "r": 19, "t": 20, "Return": 28, "Control_L": 29, "a": 30, "s": 31, "Shift_L": 42,
    "c": 46, "v": 47, "Alt_L": 56, "space": 57, "Super_L": 125, "Up": 103, "Left": 105, "Right": 106,
    "Down": 108, "Delete": 111,
}
MODIFIER_KEYS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L", "super": "Super_L"}
# The compositor does not derive modifiers from a virtual keyboard's keys: they are sent as masks
# of the keymap (Shift, Control, Mod1, Mod4 of the "us" keymap).
MODIFIER_MASKS = {"Shift_L": 0x1, "Control_L": 0x4, "Alt_L": 0x8, "Super_L": 0x40}
BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}  # BTN_LEFT, BTN_MIDDLE, BTN_RIGHT

# The compositor compiles this with libxkbcommon and hands the full keymap to its clients.
KEYMAP = b"""xkb_keymap {
    xkb_keycodes { include "evdev+aliases(qwerty)" };
    xkb_types { include "complete" };
    xkb_compat { include "complete" };
    xkb_symbols { include "pc+us+inet(evdev)" };
};
\0"""

WL_SHM_FORMAT_XRGB8888 = 1


class ProtocolError(RuntimeError):
    pass


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def _read_string(payload, pos):
    (length,) = struct.unpack_from("<I", payload, pos)
    text = payload[pos + 4:pos + 4 + length - 1].decode(errors="replace")
    return text, pos + 4 + length + (-length % 4)


class SolidWindow:
    """An xdg toplevel filled with one colour; it redraws itself at every size it is given."""

    def __init__(self, client, title, app_id, rgb, width, height):
        self.client, self.title, self.app_id, self.rgb = client, title, app_id, rgb
        self.size = (width, height)  # asked for until the compositor chooses one
        self.configured = threading.Event()
        self.closed = False
        self.on_close = None  # called with the window once it is closed
        self._pending_size = None
        with client._lock:
            self._create()

    def _create(self):
        c = self.client
        self.surface = c._new_id(self)
        c._send(c.compositor, 0, struct.pack("<I", self.surface))
        self.xdg_surface = c._new_id(self)
        c._send(c.wm_base, 2, struct.pack("<II", self.xdg_surface, self.surface))
        self.toplevel = c._new_id(self)
        c._send(self.xdg_surface, 1, struct.pack("<I", self.toplevel))
        c._send(self.toplevel, 2, _string(self.title))
        c._send(self.toplevel, 3, _string(self.app_id))
        c._send(self.surface, 6)  # the first commit, without a buffer, asks for a configure

    def _event(self, obj, opcode, payload):
        if obj == self.toplevel and opcode == 0:
            w, h = struct.unpack_from("<ii", payload)
            self._pending_size = (w or self.size[0], h or self.size[1])
        elif obj == self.toplevel and opcode == 1:
            self.closed = True
        elif obj == self.xdg_surface and opcode == 0:
            (serial,) = struct.unpack_from("<I", payload)
            if self._pending_size:
                self.size = self._pending_size
            self.client._send(self.xdg_surface, 4, struct.pack("<I", serial))
            self._draw()
            self.configured.set()

    def _draw(self):
        c = self.client
        w, h = self.size
        stride = w * 4
        fd = os.memfd_create("quarlo-e2e-window", os.MFD_CLOEXEC)
        try:
            os.ftruncate(fd, stride * h)
            with mmap.mmap(fd, stride * h) as m:
                r, g, b = self.rgb
                m.write(bytes((b, g, r, 0xFF)) * (w * h))
            pool = c._new_id(None)
            c._send(c.shm, 0, struct.pack("<Ii", pool, stride * h), fds=[fd])
        finally:
            os.close(fd)
        buffer = c._new_id(_Buffer(c))
        c._send(pool, 0, struct.pack("<IiiiiI", buffer, 0, w, h, stride, WL_SHM_FORMAT_XRGB8888))
        c._send(pool, 1)  # the pool may go; the buffer keeps the memory
        c._send(self.surface, 1, struct.pack("<Iii", buffer, 0, 0))
        c._send(self.surface, 2, struct.pack("<iiii", 0, 0, w, h))
        c._send(self.surface, 6)

    def close(self):
        c = self.client
        with c._lock:
            if self.closed:
                return
            self.closed = True
            c._send(self.toplevel, 0)
            c._send(self.xdg_surface, 0)
            c._send(self.surface, 0)
        c.roundtrip()
        if self.on_close:
            self.on_close(self)


class _Buffer:
    def __init__(self, client):
        self.client = client

    def _event(self, obj, opcode, payload):
        if opcode == 0:  # release: this size is drawn anew when needed
            self.client._send(obj, 0)


class WaylandClient:
    """One connection to the compositor; see the module's description."""

    def __init__(self, socket_path, timeout=10.0):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(socket_path)
        self.timeout = timeout
        # Held by whoever creates objects: new ids must reach the compositor in ascending order.
        self._lock = threading.RLock()
        self._send_lock = threading.Lock()
        self._next_id = 2  # 1 is wl_display
        self._objects = {}
        self._callbacks = {}
        self._globals = {}
        self.error = None
        self._alive = True
        self._reader = threading.Thread(target=self._read_events, daemon=True)
        self._reader.start()

        with self._lock:
            self.registry = self._new_id(self)
            self._send(1, 1, struct.pack("<I", self.registry))
        self.roundtrip()
        self.seat = self._bind("wl_seat", 1)
        self.compositor = self._bind("wl_compositor", 4)
        self.shm = self._bind("wl_shm", 1)
        self.wm_base = self._bind("xdg_wm_base", 1)
        pointers = self._bind("zwlr_virtual_pointer_manager_v1", 1)
        keyboards = self._bind("zwp_virtual_keyboard_manager_v1", 1)
        with self._lock:
            self.pointer = self._new_id(None)
            self._send(pointers, 0, struct.pack("<II", self.seat, self.pointer))
            self.keyboard = self._new_id(None)
            self._send(keyboards, 0, struct.pack("<II", self.seat, self.keyboard))
        fd = os.memfd_create("quarlo-e2e-keymap", os.MFD_CLOEXEC)
        try:
            os.write(fd, KEYMAP)
            self._send(self.keyboard, 0, struct.pack("<I", 1) + struct.pack("<I", len(KEYMAP)), fds=[fd])
        finally:
            os.close(fd)
        self.roundtrip()
        self.extent = (1, 1)
        self._modifiers = 0

    # ----- wire -----

    def _new_id(self, handler):
        with self._lock:
            oid = self._next_id
            self._next_id += 1
            self._objects[oid] = handler
            return oid

    def _send(self, obj, opcode, payload=b"", fds=()):
        # Arguments are in order except an fd, which travels beside the message.
        header = struct.pack("<II", obj, ((8 + len(payload)) << 16) | opcode)
        with self._send_lock:
            if fds:
                self.sock.sendmsg([header + payload], [(socket.SOL_SOCKET, socket.SCM_RIGHTS,
                                                        struct.pack("<%di" % len(fds), *fds))])
            else:
                self.sock.sendall(header + payload)

    def _bind(self, interface, version):
        if interface not in self._globals:
            raise ProtocolError("the compositor offers no %s" % interface)
        name, offered = self._globals[interface]
        with self._lock:
            oid = self._new_id(None)
            self._send(self.registry, 0, struct.pack("<I", name) + _string(interface) +
                       struct.pack("<II", min(version, offered), oid))
        return oid

    def _read_events(self):
        buffer = b""
        try:
            while True:
                data, _, _, _ = self.sock.recvmsg(65536, socket.CMSG_SPACE(16 * 4))
                if not data:
                    break
                buffer += data
                while len(buffer) >= 8:
                    obj, word = struct.unpack_from("<II", buffer)
                    size, opcode = word >> 16, word & 0xFFFF
                    if len(buffer) < size:
                        break
                    payload, buffer = buffer[8:size], buffer[size:]
                    self._dispatch(obj, opcode, payload)
        except OSError:
            pass
        finally:
            self._alive = False
            for event in list(self._callbacks.values()):
                event.set()

    def _dispatch(self, obj, opcode, payload):
        if obj == 1:
            if opcode == 0:
                oid, code = struct.unpack_from("<II", payload)
                message, _ = _read_string(payload, 8)
                self.error = "protocol error on object %d (code %d): %s" % (oid, code, message)
            elif opcode == 1:
                (oid,) = struct.unpack_from("<I", payload)
                with self._lock:
                    self._objects.pop(oid, None)
            return
        if obj == self.registry:
            if opcode == 0:
                (name,) = struct.unpack_from("<I", payload)
                interface, pos = _read_string(payload, 4)
                (version,) = struct.unpack_from("<I", payload, pos)
                self._globals[interface] = (name, version)
            return
        if obj in self._callbacks:
            self._callbacks.pop(obj).set()
            return
        if obj == getattr(self, "wm_base", None) and opcode == 0:
            self._send(self.wm_base, 3, payload[:4])  # pong
            return
        with self._lock:
            handler = self._objects.get(obj)
            if handler is not None and handler is not self:
                handler._event(obj, opcode, payload)

    def roundtrip(self):
        """Returns once the compositor has handled everything sent so far."""
        done = threading.Event()
        with self._lock:
            callback = self._new_id(None)
            self._callbacks[callback] = done
            self._send(1, 0, struct.pack("<I", callback))
        if not done.wait(self.timeout):
            raise ProtocolError("the compositor did not answer within %.0f s" % self.timeout)
        if self.error or not self._alive:
            raise ProtocolError(self.error or "the compositor closed the connection")

    def close(self):
        try:
            self.sock.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.sock.close()
        self._reader.join(timeout=2)

    # ----- input -----

    @staticmethod
    def _now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def move(self, x, y):
        """Puts the pointer at (x, y) of the output layout (of size self.extent)."""
        w, h = self.extent
        x, y = max(0, min(int(x), w - 1)), max(0, min(int(y), h - 1))
        self._send(self.pointer, 1, struct.pack("<IIIII", self._now(), x, y, w, h))
        self._send(self.pointer, 4, struct.pack("<I", self._now()))
        self.roundtrip()

    def button(self, button, pressed):
        self._send(self.pointer, 2, struct.pack("<III", self._now(), BUTTONS[button], 1 if pressed else 0))
        self._send(self.pointer, 4, struct.pack("<I", self._now()))
        self.roundtrip()

    def click(self, x, y, button=1):
        self.move(x, y)
        self.button(button, True)
        self.button(button, False)

    def drag(self, x1, y1, x2, y2, steps=8, pause=0.02):
        """A left-button drag; each step waits for the compositor and pauses so the client sees
        every move on its own."""
        self.move(x1, y1)
        time.sleep(pause)
        self.button(1, True)
        for i in range(1, steps + 1):
            time.sleep(pause)
            self.move(x1 + (x2 - x1) * i // steps, y1 + (y2 - y1) * i // steps)
        time.sleep(pause)
        self.button(1, False)

    def key(self, *combos, pause=0.03):
        """Types keys like xdotool: "Escape", "space", "shift+alt+4"."""
        for combo in combos:
            names = [MODIFIER_KEYS.get(n.lower(), n) for n in combo.split("+")]
            for name in names:
                self._key(name, True)
            for name in reversed(names):
                self._key(name, False)
            time.sleep(pause)

    def _key(self, name, pressed):
        if name not in KEYS:
            raise ValueError("no evdev code known for key %r" % name)
        self._send(self.keyboard, 1, struct.pack("<III", self._now(), KEYS[name], 1 if pressed else 0))
        mask = MODIFIER_MASKS.get(name, 0)
        if mask:
            self._modifiers = self._modifiers | mask if pressed else self._modifiers & ~mask
            self._send(self.keyboard, 2, struct.pack("<IIII", self._modifiers, 0, 0, 0))
        self.roundtrip()

    # ----- windows -----

    def open_window(self, title, rgb, width=400, height=300, app_id="quarlo-e2e-solid"):
        window = SolidWindow(self, title, app_id, rgb, width, height)
        self.roundtrip()
        if not window.configured.wait(self.timeout):
            raise ProtocolError("window %r was never configured" % title)
        self.roundtrip()
        return window
