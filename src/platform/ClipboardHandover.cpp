#include "platform/ClipboardHandover.h"

#include "platform/X11Connection.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace quarlo {

namespace {

xcb_connection_t *connectionOf(void *connection) {
    return static_cast<xcb_connection_t *>(connection);
}

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name) {
    return X11Connection::internAtom(connection, std::string_view(name.constData(), size_t(name.size())),
                                     X11Connection::AtomLookup::create);
}

std::vector<xcb_atom_t> internAtoms(xcb_connection_t *connection, const QList<QByteArray> &names) {
    std::vector<xcb_atom_t> atoms;
    for (const QByteArray &name : names) {
        if (const xcb_atom_t atom = internAtom(connection, name); atom != XCB_ATOM_NONE)
            atoms.push_back(atom);
    }
    return atoms;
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

QStringList clipboardFormats() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data ? data->formats() : QStringList();
}

qint64 nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ClipboardHandover::ClipboardHandover() {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection)
        return;
    m_connection = connection;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    // The server gives each client one range of resource ids: a window's id tells its client.
    m_resourceMask = setup->resource_id_mask;
    m_ownClient = setup->resource_id_base & ~m_resourceMask;
    m_clipboard = internAtom(connection, "CLIPBOARD");
    m_targets = internAtom(connection, "TARGETS");
    // What was taken of the previous content does not count for the next.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            m_activity.clear();
    });
    QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
}

ClipboardHandover::~ClipboardHandover() {
    if (m_connection && QAbstractEventDispatcher::instance())
        QAbstractEventDispatcher::instance()->removeNativeEventFilter(this);
}

void ClipboardHandover::noteActivity(std::uint32_t window, std::uint32_t target) {
    const std::uint32_t client = clientOf(window);
    if (client == m_ownClient)
        return;
    Activity &activity = m_activity[client];
    activity.lastMs = nowMs();
    if (target != XCB_ATOM_NONE)
        activity.taken.insert(target);
    if (m_wait && client == m_managerClient)
        updateWait();
}

void ClipboardHandover::updateWait() {
    const auto found = m_activity.constFind(m_managerClient);
    if (found == m_activity.cend())
        return;
    m_wait->lastActivityMs = found->lastMs;
    m_wait->copied = std::all_of(m_copiedTargets.begin(), m_copiedTargets.end(),
                                 [&](std::uint32_t target) { return found->taken.contains(target); });
}

bool ClipboardHandover::answerTargets(const void *message) {
    const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
    if (!QGuiApplication::clipboard()->ownsClipboard())
        return false;
    const QList<QByteArray> names = HandoverRules::advertisedTargets(clipboardFormats());
    if (names.isEmpty())
        return false; // Qt's own answer
    xcb_connection_t *connection = connectionOf(m_connection);
    const std::vector<xcb_atom_t> atoms = internAtoms(connection, names);
    // Obsolete requestors leave the property out: the target names it then.
    const xcb_atom_t property = request->property != XCB_ATOM_NONE ? request->property : request->target;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32,
                        std::uint32_t(atoms.size()), atoms.data());
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request->time;
    notify.requestor = request->requestor;
    notify.selection = request->selection;
    notify.target = request->target;
    notify.property = property;
    xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(connection);
    return true;
}

bool ClipboardHandover::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (!m_connection || eventType != "xcb_generic_event_t")
        return false;
    switch (static_cast<const xcb_generic_event_t *>(message)->response_type & 0x7f) {
    case XCB_SELECTION_REQUEST: {
        const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
        if (request->selection != m_clipboard)
            return false;
        noteActivity(request->requestor, request->target);
        return request->target == m_targets && answerTargets(message);
    }
    case XCB_PROPERTY_NOTIFY: {
        // A requestor deleting what Qt wrote for it: the next step of an INCR transfer.
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->state == XCB_PROPERTY_DELETE && m_activity.contains(clientOf(notify->window)))
            noteActivity(notify->window, XCB_ATOM_NONE);
        return false;
    }
    case XCB_SELECTION_NOTIFY: {
        const auto *notify = static_cast<const xcb_selection_notify_event_t *>(message);
        if (!m_wait || notify->requestor != m_requestor)
            return false;
        // A property of None means the manager refused.
        m_saved = notify->property != XCB_ATOM_NONE;
        m_wait->answered = true;
        return true;
    }
    default:
        return false;
    }
}

bool ClipboardHandover::handOver(int deadlineMs) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!m_connection || !clipboard->ownsClipboard())
        return false;
    xcb_connection_t *connection = connectionOf(m_connection);
    const xcb_atom_t manager = internAtom(connection, "CLIPBOARD_MANAGER");
    const xcb_window_t managerWindow =
        manager == XCB_ATOM_NONE ? XCB_NONE : selectionOwner(connection, manager);
    if (managerWindow == XCB_NONE)
        return false; // nobody would keep it; Qt's exit finds no manager either and does not wait

    const QStringList formats = clipboardFormats();
    m_managerClient = clientOf(managerWindow);
    m_copiedTargets = internAtoms(connection, HandoverRules::copiedTargets(formats));
    const xcb_atom_t saveTargets = internAtom(connection, "SAVE_TARGETS");
    const xcb_atom_t property = internAtom(connection, "QUARLO_SAVE_TARGETS");
    QList<QByteArray> toSave;
    for (const QString &format : formats)
        toSave.append(format.toUtf8());
    const std::vector<xcb_atom_t> targets = internAtoms(connection, toSave);

    m_requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_requestor, X11Connection::firstRoot(connection), 0,
                      0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The targets to save travel in the request's property (ICCCM's SAVE_TARGETS with a parameter).
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_requestor, property, XCB_ATOM_ATOM, 32,
                        std::uint32_t(targets.size()), targets.data());
    xcb_convert_selection(connection, m_requestor, manager, saveTargets, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    HandoverRules::HandoverWait wait;
    wait.requestedMs = nowMs();
    wait.deadlineMs = deadlineMs;
    m_saved = false;
    m_wait = &wait;
    updateWait();
    // Qt serves the manager's requests from this loop; the rule is looked at every few ms.
    QEventLoop loop;
    QTimer tick;
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (wait.finished(nowMs()))
            loop.quit();
    });
    tick.start(10);
    if (!wait.finished(nowMs()))
        loop.exec();
    m_wait = nullptr;
    xcb_destroy_window(connection, m_requestor);
    m_requestor = 0;
    xcb_flush(connection);

    // Whatever the manager did, nothing is left for Qt's hand-over at exit to wait on; an eager
    // manager now offers its copy.
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    return m_saved || wait.copied;
}

} // namespace quarlo
