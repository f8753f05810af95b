#include "platform/X11KeyGrabber.h"

#include "platform/X11Connection.h"

#include "platform/X11Modifiers.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace quarlo {

namespace {
// X11 keycodes are evdev codes plus 8 and fit in one byte.
constexpr int kEvdevOffset = 8;
constexpr std::uint8_t kBadAccess = 10;
} // namespace

std::unique_ptr<X11KeyGrabber> X11KeyGrabber::fromApplication() {
    xcb_connection_t *connection = X11Connection::applicationConnection();
    if (!connection)
        return nullptr;
    const xcb_window_t root = X11Connection::firstRoot(connection);
    if (root == XCB_WINDOW_NONE)
        return nullptr;
    return std::make_unique<X11KeyGrabber>(connection, root);
}

X11KeyGrabber::X11KeyGrabber(xcb_connection_t *connection, std::uint32_t rootWindow)
    : m_connection(connection)
    , m_root(rootWindow) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11KeyGrabber::~X11KeyGrabber() {
    // Without the application its X connection is closed already, and the server dropped our
    // grabs with it.
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    while (!m_entries.empty())
        ungrab(m_entries.begin()->first);
}

bool X11KeyGrabber::holdsCombination(std::uint8_t keycode, std::uint16_t mask, Token except) const {
    for (const auto &[token, entry] : m_entries) {
        if (token != except && entry.keycode == keycode && entry.mask == mask)
            return true;
    }
    return false;
}

KeyGrabber::Result X11KeyGrabber::grab(int evdevCode, std::uint64_t modifierFlags, Callback callback) {
    const int x11Keycode = evdevCode + kEvdevOffset;
    if (evdevCode < 0 || x11Keycode > 255)
        return {std::nullopt, Failure::UnknownKey};
    const auto keycode = static_cast<std::uint8_t>(x11Keycode);
    const std::uint16_t mask = x11ModifiersFromFlags(modifierFlags);

    if (!holdsCombination(keycode, mask, 0)) {
        const Failure failure = grabAllVariants(keycode, mask);
        if (failure != Failure::None)
            return {std::nullopt, failure};
    }
    const Token token = m_nextToken++;
    m_entries.emplace(token, Entry{keycode, mask, std::move(callback)});
    return {token, Failure::None};
}

KeyGrabber::Failure X11KeyGrabber::grabAllVariants(std::uint8_t keycode, std::uint16_t mask) {
    std::array<xcb_void_cookie_t, x11LockVariants.size()> cookies{};
    for (std::size_t i = 0; i < x11LockVariants.size(); ++i) {
        cookies[i] = xcb_grab_key_checked(m_connection, 1, m_root, mask | x11LockVariants[i], keycode,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    Failure failure = Failure::None;
    std::vector<std::uint16_t> granted;
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookies[i])) {
            if (failure == Failure::None)
                failure = error->error_code == kBadAccess ? Failure::HeldByOtherProgram : Failure::Failed;
            std::free(error);
        } else {
            granted.push_back(x11LockVariants[i]);
        }
    }
    if (failure != Failure::None) {
        // All or nothing: a half-held combination would fire only in some lock states.
        for (std::uint16_t variant : granted)
            xcb_ungrab_key(m_connection, keycode, m_root, mask | variant);
        xcb_flush(m_connection);
    }
    return failure;
}

void X11KeyGrabber::ungrabAllVariants(std::uint8_t keycode, std::uint16_t mask) {
    for (std::uint16_t variant : x11LockVariants)
        xcb_ungrab_key(m_connection, keycode, m_root, mask | variant);
    xcb_flush(m_connection);
}

void X11KeyGrabber::ungrab(Token token) {
    const auto it = m_entries.find(token);
    if (it == m_entries.end())
        return;
    const Entry entry = std::move(it->second);
    m_entries.erase(it);
    if (!holdsCombination(entry.keycode, entry.mask, 0))
        ungrabAllVariants(entry.keycode, entry.mask);
}

bool X11KeyGrabber::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
    if (press->event != m_root)
        return false;

    bool grabbed = false;
    for (const auto &[token, entry] : m_entries)
        grabbed = grabbed || entry.keycode == press->detail;
    if (!grabbed)
        return false;

    // Callbacks may open windows or run event loops; they run once Qt has finished with this
    // event instead of inside its native event handling.
    const KeyPress keyPress{press->detail - kEvdevOffset, modifierFlagsFromX11State(press->state)};
    const std::uint8_t keycode = press->detail;
    QMetaObject::invokeMethod(
        this, [this, keycode, keyPress] { deliver(keycode, keyPress); }, Qt::QueuedConnection);
    return true;
}

void X11KeyGrabber::deliver(std::uint8_t keycode, const KeyPress &press) {
    // Collected first: a callback may grab or ungrab and so change the map.
    std::vector<Token> tokens;
    for (const auto &[token, entry] : m_entries) {
        if (entry.keycode == keycode)
            tokens.push_back(token);
    }
    QPointer<X11KeyGrabber> alive(this);
    for (Token token : tokens) {
        const auto it = m_entries.find(token);
        if (it == m_entries.end() || !it->second.callback)
            continue;
        const Callback callback = it->second.callback;
        callback(press);
        if (!alive)
            return;
    }
}

} // namespace quarlo
