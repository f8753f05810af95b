#include "platform/ClipboardHandover.h"

#include "platform/X11Connection.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name) {
    return X11Connection::internAtom(connection, std::string_view(name.constData(), size_t(name.size())),
                                     X11Connection::AtomLookup::create);
}

xcb_window_t selectionOwner(xcb_connection_t *connection, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!reply)
        return XCB_NONE;
    const xcb_window_t owner = reply->owner;
    std::free(reply);
    return owner;
}

// Ends the wait when the manager's SelectionNotify reaches our requestor window.
class SelectionNotifyFilter final : public QAbstractNativeEventFilter {
public:
    SelectionNotifyFilter(xcb_window_t requestor, QEventLoop &loop)
        : m_requestor(requestor)
        , m_loop(loop) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_selection_notify_event_t *>(message);
        if (notify->requestor != m_requestor)
            return false;
        // A property of None means the manager refused.
        saved = notify->property != XCB_ATOM_NONE;
        answered = true;
        m_loop.quit();
        return true;
    }

    bool answered = false;
    bool saved = false;

private:
    xcb_window_t m_requestor;
    QEventLoop &m_loop;
};

} // namespace

namespace ClipboardHandover {

bool handOver(int timeoutMs) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!clipboard || !connection || !clipboard->ownsClipboard())
        return false;
    const xcb_atom_t manager = internAtom(connection, "CLIPBOARD_MANAGER");
    if (manager == XCB_ATOM_NONE || selectionOwner(connection, manager) == XCB_NONE)
        return false; // nobody would keep it; Qt's exit finds no manager either and does not wait

    const xcb_atom_t saveTargets = internAtom(connection, "SAVE_TARGETS");
    const xcb_atom_t property = internAtom(connection, "QUARLO_SAVE_TARGETS");
    std::vector<xcb_atom_t> targets;
    if (const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard)) {
        for (const QString &format : data->formats()) {
            if (const xcb_atom_t atom = internAtom(connection, format.toUtf8()); atom != XCB_ATOM_NONE)
                targets.push_back(atom);
        }
    }

    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The targets to save travel in the request's property (ICCCM's SAVE_TARGETS with a parameter).
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                        std::uint32_t(targets.size()), targets.data());
    xcb_convert_selection(connection, requestor, manager, saveTargets, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    // The manager now asks us for the targets and the picture; Qt serves them from this loop.
    QEventLoop loop;
    SelectionNotifyFilter filter(requestor, loop);
    QAbstractEventDispatcher::instance()->installNativeEventFilter(&filter);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!filter.answered)
        loop.exec();
    QAbstractEventDispatcher::instance()->removeNativeEventFilter(&filter);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);

    // Whatever the manager did, nothing is left for Qt's hand-over at exit to wait on.
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    return filter.saved;
}

} // namespace ClipboardHandover
