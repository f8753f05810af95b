#pragma once
// The X11 connection of the running application and atom lookups on it, for every X11 piece of
// the platform layer, so each asks and fails the same way.
//
// Guarantees:
// - applicationConnection() is the application's live connection, or null when there is no
//   application, it runs on another platform (Wayland, offscreen), or the connection has failed.
//   A caller needs no other check.
// - internAtom gives XCB_ATOM_NONE when the server does not answer, or, with existingOnly, when no
//   one has created the name yet; the reply is always freed.
#include <string_view>
#include <xcb/xcb.h>

namespace quarlo {

namespace X11Connection {

xcb_connection_t *applicationConnection();

// The root window of the connection's first screen (XCB_WINDOW_NONE when there is none).
xcb_window_t firstRoot(xcb_connection_t *connection);

enum class AtomLookup {
    create,      // the atom is made when missing (names this program writes)
    existingOnly // a missing atom means nobody uses the name (names the program only reads)
};
xcb_atom_t internAtom(xcb_connection_t *connection, std::string_view name, AtomLookup lookup);

} // namespace X11Connection

} // namespace quarlo
