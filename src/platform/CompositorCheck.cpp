#include "platform/CompositorCheck.h"

#include "platform/X11Connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <xcb/xcb.h>

namespace quarlo {

namespace CompositorCheck {

bool isCompositing() {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection) {
        // Wayland always composites; offscreen and other platforms have nothing below a window.
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }
    // The manager of X screen n owns the selection _NET_WM_CM_Sn. Qt draws on every X screen of
    // the display alike, so any owner counts.
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
        const xcb_atom_t selection =
            X11Connection::internAtom(connection, std::string_view(name.constData(), size_t(name.size())),
                                      X11Connection::AtomLookup::existingOnly);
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

} // namespace quarlo
