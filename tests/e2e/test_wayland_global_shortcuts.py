"""Global shortcuts on Wayland through org.freedesktop.portal.GlobalShortcuts, which no Debian 12
portal backend offers: the scripted portal (fake_portal.py) takes the session and the bound
shortcuts, as xdg-desktop-portal would, and fires them."""

import unittest

from test_wayland_portal_outcomes import SCREEN
from wayland_harness import AREA_OVERLAY, WaylandTestCase, wait_until


class GlobalShortcutsTest(WaylandTestCase):
    portal = "fake"
    outputs = [SCREEN]

    def bound_shortcuts(self):
        s = self.session
        binds = wait_until(lambda: s.fake.calls("BindShortcuts"), 10, "the shortcuts to be bound")
        return {shortcut_id: props for shortcut_id, props in binds[-1]["args"][1]}

    def test_the_stored_shortcuts_are_bound_and_fire_captures(self):
        s = self.session
        s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"],
                         screenshot={"response": 0, "picture": {"colour": "#00c040", "width": SCREEN[0],
                                                                "height": SCREEN[1]}})
        q = s.start_quarlo()
        session_request = wait_until(lambda: s.fake.calls("CreateSession"), 10, "the session")[0]["args"][0]
        self.assertTrue(session_request.get("handle_token") and session_request.get("session_handle_token"))
        shortcuts = self.bound_shortcuts()
        self.assertEqual(len(shortcuts), 2, shortcuts)
        # The defaults, shift-alt-4 and shift-alt-T, in the portal's accelerator syntax.
        triggers = {i: p.get("preferred_trigger", "") for i, p in shortcuts.items()}
        area = next(i for i, t in triggers.items() if t.upper().endswith("+4"))
        window = next(i for i, t in triggers.items() if t.upper().endswith("+T"))
        for trigger in triggers.values():
            self.assertEqual(sorted(trigger.upper().split("+")[:-1]), ["ALT", "SHIFT"], triggers)
        self.assertTrue(all(p.get("description") for p in shortcuts.values()))
        # The notice for desktops without the portal stays away.
        self.assertNotIn("not available", q.stderr())

        self.assertEqual(s.fake.activate(area), 1)
        s.wait_window(AREA_OVERLAY)
        s.input.key("Escape")
        s.wait_no_window(AREA_OVERLAY)

        s.fake.configure(interfaces=["Screenshot", "GlobalShortcuts"], screenshot={"response": 1})
        s.fake.reset_calls()
        self.assertEqual(s.fake.activate(window), 1)
        calls = wait_until(lambda: s.fake.calls("Screenshot"), 5, "the window capture request")
        self.assertTrue(calls[0]["args"][1].get("interactive"))



class NoGlobalShortcutsTest(WaylandTestCase):
    """A portal without GlobalShortcuts (every Debian 12 backend): the desktop owns the binding."""
    portal = "fake"

    def test_quarlo_names_the_commands_to_bind(self):
        s = self.session
        s.fake.configure(interfaces=["Screenshot"])
        q = s.start_quarlo()
        wait_until(lambda: "quarlo --capture-area" in q.stderr(), 10, "the notice")
        self.assertEqual(s.fake.calls("CreateSession"), [])
        self.assertTrue(q.running())


if __name__ == "__main__":
    unittest.main()
