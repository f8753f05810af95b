#!/usr/bin/env python3
"""A clipboard manager that speaks the ICCCM protocol and nothing more: it owns CLIPBOARD_MANAGER,
answers a SAVE_TARGETS request by fetching the targets the requestor names in the request's
property (image/png here) from the CLIPBOARD owner, then takes CLIPBOARD over, serves what it
saved and confirms to the requestor. For scenarios where no real manager answers the protocol
(Debian's xfce4-clipman 1.6.2 owns the selection headless but answers no request on it).

    fake_clipboard_manager.py        prints "ready" once it owns CLIPBOARD_MANAGER, then serves
    fake_clipboard_manager.py --silent
                                     owns CLIPBOARD_MANAGER like that but answers nothing, ever
    fake_clipboard_manager.py --owner-of SELECTION
                                     prints the window owning SELECTION (0: none) and exits

Talks to libxcb through ctypes, so it needs only Python's standard library and libxcb.
"""
import ctypes
import sys
import time

xcb = ctypes.CDLL("libxcb.so.1")
SELECTION_REQUEST, SELECTION_NOTIFY = 30, 31
ATOM_ATOM, ANY = 4, 0


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class AtomReply(ctypes.Structure):
    _fields_ = [("response_type", ctypes.c_uint8), ("pad0", ctypes.c_uint8), ("sequence", ctypes.c_uint16),
                ("length", ctypes.c_uint32), ("atom", ctypes.c_uint32)]


class PropertyReply(ctypes.Structure):
    _fields_ = [("response_type", ctypes.c_uint8), ("format", ctypes.c_uint8), ("sequence", ctypes.c_uint16),
                ("length", ctypes.c_uint32), ("type", ctypes.c_uint32), ("bytes_after", ctypes.c_uint32),
                ("value_len", ctypes.c_uint32), ("pad", ctypes.c_uint8 * 12)]


class Event(ctypes.Structure):
    # SelectionRequest; a SelectionNotify has the same fields from `time` on, without `owner`.
    _fields_ = [("response_type", ctypes.c_uint8), ("pad0", ctypes.c_uint8), ("sequence", ctypes.c_uint16),
                ("time", ctypes.c_uint32), ("a", ctypes.c_uint32), ("b", ctypes.c_uint32),
                ("c", ctypes.c_uint32), ("d", ctypes.c_uint32), ("e", ctypes.c_uint32), ("pad", ctypes.c_uint8 * 8)]


class ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


xcb.xcb_connect.restype = ctypes.c_void_p
xcb.xcb_intern_atom.restype = Cookie
xcb.xcb_intern_atom_reply.restype = ctypes.POINTER(AtomReply)
xcb.xcb_get_property.restype = Cookie
xcb.xcb_get_property_reply.restype = ctypes.POINTER(PropertyReply)
xcb.xcb_get_property_value.restype = ctypes.c_void_p
xcb.xcb_get_setup.restype = ctypes.c_void_p
xcb.xcb_setup_roots_iterator.restype = ScreenIterator
xcb.xcb_poll_for_event.restype = ctypes.POINTER(Event)
xcb.xcb_generate_id.restype = ctypes.c_uint32


def main():
    c = ctypes.c_void_p(xcb.xcb_connect(None, None))

    def atom(name):
        reply = xcb.xcb_intern_atom_reply(c, xcb.xcb_intern_atom(c, 0, len(name), name.encode()), None)
        return reply.contents.atom

    def get_property(window, prop):
        reply = xcb.xcb_get_property_reply(c, xcb.xcb_get_property(c, 1, window, prop, ANY, 0, 1 << 24), None)
        if not reply:
            return None, b""
        r = reply.contents
        size = r.value_len * (r.format // 8)
        return r.type, ctypes.string_at(xcb.xcb_get_property_value(reply), size)

    def notify(requestor, selection, target, prop, time_):
        event = Event(SELECTION_NOTIFY, 0, 0, time_, requestor, selection, target, prop, 0)
        xcb.xcb_send_event(c, 0, requestor, 0, ctypes.byref(event))
        xcb.xcb_flush(c)

    if sys.argv[1:2] == ["--owner-of"]:
        xcb.xcb_get_selection_owner.restype = Cookie
        xcb.xcb_get_selection_owner_reply.restype = ctypes.POINTER(AtomReply)  # same layout: owner
        reply = xcb.xcb_get_selection_owner_reply(c, xcb.xcb_get_selection_owner(c, atom(sys.argv[2])), None)
        print(reply.contents.atom if reply else 0)
        return

    manager, save_targets, clipboard = atom("CLIPBOARD_MANAGER"), atom("SAVE_TARGETS"), atom("CLIPBOARD")
    targets_atom, png, saved_prop = atom("TARGETS"), atom("image/png"), atom("FAKE_MANAGER_SAVED")
    root = ctypes.cast(xcb.xcb_setup_roots_iterator(ctypes.c_void_p(xcb.xcb_get_setup(c))).data,
                       ctypes.POINTER(ctypes.c_uint32))[0]
    window = xcb.xcb_generate_id(c)
    xcb.xcb_create_window(c, 0, window, root, 0, 0, 1, 1, 0, 2, 0, 0, None)
    xcb.xcb_set_selection_owner(c, window, manager, 0)
    xcb.xcb_flush(c)
    print("ready", flush=True)
    if sys.argv[1:2] == ["--silent"]:
        while True:
            time.sleep(3600)

    saved = None      # the image/png bytes once saved
    pending = None    # (requestor, property, time) of the SAVE_TARGETS request being served
    while True:
        event = xcb.xcb_poll_for_event(c)
        if not event:
            time.sleep(0.005)
            continue
        e = event.contents
        kind = e.response_type & 0x7F
        if kind == SELECTION_REQUEST:
            requestor, selection, target, prop = e.b, e.c, e.d, e.e
            if selection == manager and target == save_targets and pending is None:
                kind_, value = get_property(requestor, prop)
                wanted = [int.from_bytes(value[i:i + 4], sys.byteorder) for i in range(0, len(value), 4)]
                if png in wanted:
                    pending = (requestor, prop, e.time)
                    xcb.xcb_convert_selection(c, window, clipboard, png, saved_prop, 0)
                    xcb.xcb_flush(c)
                else:
                    notify(requestor, selection, target, 0, e.time)
            elif selection == clipboard and saved is not None and target in (targets_atom, png):
                if target == targets_atom:
                    data = (ctypes.c_uint32 * 2)(targets_atom, png)
                    xcb.xcb_change_property(c, 0, requestor, prop, ATOM_ATOM, 32, 2, data)
                else:
                    xcb.xcb_change_property(c, 0, requestor, prop, png, 8, len(saved), saved)
                notify(requestor, selection, target, prop, e.time)
            else:
                notify(requestor, selection, target, 0, e.time)
        elif kind == SELECTION_NOTIFY and pending is not None and e.b == clipboard:
            requestor, prop, time_ = pending
            pending = None
            if e.d:  # the owner delivered image/png into our property
                _, saved = get_property(window, saved_prop)
                xcb.xcb_set_selection_owner(c, window, clipboard, 0)
                notify(requestor, manager, save_targets, prop, time_)
            else:
                notify(requestor, manager, save_targets, 0, time_)


if __name__ == "__main__":
    main()
