#include "platform/TaskbarVisibility.h"

#include "platform/X11Connection.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace quarlo {

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    return X11Connection::internAtom(c, name, X11Connection::AtomLookup::create);
}

bool isOrdinaryWindow(const QWidget *widget) {
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return (type == Qt::Window || type == Qt::Dialog) &&
           !widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

} // namespace

TaskbarVisibility::TaskbarVisibility(QObject *parent)
    : QObject(parent) {}

void TaskbarVisibility::setWindowsShown(bool shown) {
    if (!m_installed && qApp) {
        qApp->installEventFilter(this);
        m_installed = true;
    }
    if (shown == m_shown)
        return;
    m_shown = shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (isOrdinaryWindow(window) && window->isVisible())
            apply(window);
    }
}

bool TaskbarVisibility::eventFilter(QObject *watched, QEvent *event) {
    // Show reaches a widget just before its window is mapped. Qt rewrites the state property as it
    // maps, so the state is asked of the window manager once the map request has gone out; the
    // manager reads its requests in order, so it knows the window by then.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (isOrdinaryWindow(widget) && !m_shown) {
            QTimer::singleShot(0, widget, [this, widget] {
                if (widget->isVisible())
                    apply(widget);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void TaskbarVisibility::apply(QWidget *window) const {
    xcb_connection_t *c = X11Connection::applicationConnection();
    if (!c || !window->windowHandle())
        return;
    const xcb_window_t id = xcb_window_t(window->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t marks[2] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    // A mapped window's state belongs to the window manager: ask it.
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    if (!geometry)
        return;
    const xcb_window_t root = geometry->root; // the window's own screen
    std::free(geometry);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = state;
    message.data.data32[0] = m_shown ? 0 : 1; // _NET_WM_STATE_REMOVE / _ADD
    message.data.data32[1] = marks[0];
    message.data.data32[2] = marks[1];
    message.data.data32[3] = 1; // from a normal application
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

} // namespace quarlo
