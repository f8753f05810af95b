#include "platform/X11WindowStack.h"

#include "platform/X11Connection.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace quarlo {

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template<typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Only names others set are read here: a missing atom means nobody uses it.
xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    return X11Connection::internAtom(c, name, X11Connection::AtomLookup::existingOnly);
}

xcb_window_t rootOf(xcb_connection_t *c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// Whether the atom list `property` of `window` holds `value`.
bool hasAtom(xcb_connection_t *c, xcb_window_t window, const char *property, const char *value) {
    const xcb_atom_t name = atom(c, property);
    const xcb_atom_t wanted = atom(c, value);
    if (name == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    Reply<xcb_get_property_reply_t> list(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!list || list->format != 32 || list->type != XCB_ATOM_ATOM)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

bool supports(xcb_connection_t *c, xcb_window_t root, const char *feature) {
    return hasAtom(c, root, "_NET_SUPPORTED", feature);
}

// The ancestor of `window` that is a child of the root: the frame a reparenting manager made.
xcb_window_t frameOf(xcb_connection_t *c, xcb_window_t window, xcb_window_t root) {
    for (int depth = 0; depth < 16; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
    return window;
}

// Asks the window manager to restack client relative to sibling (or to all, for none). Source 2
// (a pager): managers take restacking from tools, not only from the window's own program.
void sendRestack(xcb_connection_t *c, xcb_window_t root, xcb_window_t client, xcb_window_t sibling,
                 uint32_t mode) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = client;
    event.type = atom(c, "_NET_RESTACK_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = sibling;
    event.data.data32[2] = mode;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

} // namespace

namespace X11WindowStack {

std::vector<TopLevel> topDown() {
    xcb_connection_t *c = X11Connection::applicationConnection();
    if (!c)
        return {};
    const xcb_window_t root = rootOf(c);
    const xcb_atom_t stacking = atom(c, "_NET_CLIENT_LIST_STACKING");
    if (stacking == XCB_ATOM_NONE)
        return {};
    Reply<xcb_get_property_reply_t> list(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, stacking, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!list || list->format != 32 || list->type != XCB_ATOM_WINDOW)
        return {};
    const auto *clients = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_window_t));

    // The property lists bottom to top.
    std::vector<TopLevel> windows;
    for (int i = count - 1; i >= 0; --i) {
        const xcb_window_t frame = frameOf(c, clients[i], root);
        if (frame == XCB_WINDOW_NONE)
            continue;
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
        if (!geometry || geometry->width == 0 || geometry->height == 0)
            continue;
        // Frames are children of the root, so their position is already in desktop pixels; the
        // border width lies outside the geometry.
        const int border = geometry->border_width;
        windows.push_back(
            {frame, clients[i],
             QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border)});
    }
    return windows;
}

bool requestRaise(const TopLevel &window) {
    xcb_connection_t *c = X11Connection::applicationConnection();
    if (!c)
        return false;
    const xcb_window_t root = rootOf(c);
    if (supports(c, root, "_NET_RESTACK_WINDOW")) {
        sendRestack(c, root, window.client, XCB_WINDOW_NONE, XCB_STACK_MODE_ABOVE);
    } else {
        const uint32_t mode = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, window.client, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    }
    xcb_flush(c);
    return true;
}

bool requestRestackBelow(const TopLevel &window, const TopLevel &sibling) {
    xcb_connection_t *c = X11Connection::applicationConnection();
    if (!c)
        return false;
    const xcb_window_t root = rootOf(c);
    if (!supports(c, root, "_NET_RESTACK_WINDOW"))
        return false;
    sendRestack(c, root, window.client, sibling.client, XCB_STACK_MODE_BELOW);
    xcb_flush(c);
    return true;
}

bool isKeptAbove(quint32 client) {
    xcb_connection_t *c = X11Connection::applicationConnection();
    if (!c)
        return false;
    return hasAtom(c, client, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK") ||
           hasAtom(c, client, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE");
}

Stacking stackingOf(quint32 frame, const std::vector<quint32> &others) {
    xcb_connection_t *c = X11Connection::applicationConnection();
    if (!c)
        return Stacking::gone;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, rootOf(c)), nullptr));
    if (!tree)
        return Stacking::gone;
    // The children come bottom to top.
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const xcb_window_t *end = children + xcb_query_tree_children_length(tree.get());
    const xcb_window_t *position = std::find(children, end, frame);
    if (position == end)
        return Stacking::gone;
    for (const quint32 other : others) {
        if (std::find(position + 1, end, other) != end)
            return Stacking::below;
    }
    return Stacking::above;
}

} // namespace X11WindowStack

} // namespace quarlo
