#!/usr/bin/env python3
"""Another program holding a key combination: grabs it on the X root window, the way a second
shortcut tool would, and keeps it until stdin closes or the process is ended.

    hold_key_grab.py X11_KEYCODE MODIFIER_MASK [--exact]

Grabs in the four Caps Lock / Num Lock states (only the given mask with --exact), prints "grabbed" on stdout (or "failed" and exits
1), then waits. Talks to libxcb through ctypes so it needs nothing beyond Python's standard
library and the X client library itself.
"""
import ctypes
import sys

LOCK, MOD2 = 0x2, 0x10
GRAB_MODE_ASYNC = 1


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


def main():
    keycode, mask = int(sys.argv[1], 0), int(sys.argv[2], 0)
    locks = (0,) if "--exact" in sys.argv[3:] else (0, LOCK, MOD2, LOCK | MOD2)
    xcb = ctypes.CDLL("libxcb.so.1")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_setup.restype = ctypes.c_void_p
    xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
    xcb.xcb_setup_roots_iterator.restype = ScreenIterator
    xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]
    xcb.xcb_grab_key_checked.restype = Cookie
    xcb.xcb_grab_key_checked.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint16,
                                         ctypes.c_uint8, ctypes.c_uint8, ctypes.c_uint8]
    xcb.xcb_request_check.restype = ctypes.c_void_p
    xcb.xcb_request_check.argtypes = [ctypes.c_void_p, Cookie]

    connection = xcb.xcb_connect(None, None)
    if not connection or xcb.xcb_connection_has_error(connection):
        print("failed", flush=True)
        return 1
    screen = xcb.xcb_setup_roots_iterator(xcb.xcb_get_setup(connection)).data
    root = ctypes.c_uint32.from_address(screen).value  # the root window is the screen's first field
    cookies = [xcb.xcb_grab_key_checked(connection, 1, root, mask | lock, keycode, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC)
               for lock in locks]
    if any(xcb.xcb_request_check(connection, cookie) for cookie in cookies):
        print("failed", flush=True)
        return 1
    print("grabbed", flush=True)
    sys.stdin.read()  # hold the grab until our parent lets go
    return 0


if __name__ == "__main__":
    sys.exit(main())
