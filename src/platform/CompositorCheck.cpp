#include "platform/CompositorCheck.h"

#include <QByteArray>
#include <QGuiApplication>
#include <xcb/xcb.h>

namespace CompositorCheck {

bool isCompositing() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The interface exists whenever Qt was built with X11 support; only the xcb platform fills it.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        // Wayland always composites; offscreen and other platforms have nothing below a window.
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }
    // The manager of X screen n owns the selection _NET_WM_CM_Sn. Qt draws on every X screen of
    // the display alike, so any owner counts.
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
        if (!atom)
            continue;
        const xcb_atom_t selection = atom->atom;
        free(atom);
        if (selection == XCB_ATOM_NONE)
            continue;
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
        free(owner);
        if (owned)
            return true;
    }
    return false;
}

} // namespace CompositorCheck
