#pragma once
// Global key grabs as X11 passive grabs on the root window. Each grab is made four times, plain
// and with Caps Lock, Num Lock and both, so the lock states never block it. Presses arrive
// through a native event filter on the application's X connection; the filter takes only
// events aimed at the root window, so a press in one of our own windows is not seen twice.
//
// Two grabs of the same combination share one X grab, which is released with the last of them.
// A combination another client holds (BadAccess) fails as HeldByOtherProgram and leaves nothing
// grabbed.
#include "platform/KeyGrabber.h"
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <map>
#include <memory>

struct xcb_connection_t;

namespace quarlo {

class X11KeyGrabber final : public QObject, public KeyGrabber, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // The grabber on Qt's own X connection, or null when Qt does not run on X11.
    static std::unique_ptr<X11KeyGrabber> fromApplication();

    X11KeyGrabber(xcb_connection_t *connection, std::uint32_t rootWindow);
    ~X11KeyGrabber() override;

    bool isAvailable() const override { return true; }
    bool grabsAtOnce() const override { return true; }
    Result grab(int evdevCode, std::uint64_t modifierFlags, Callback callback) override;
    void ungrab(Token token) override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Entry {
        std::uint8_t keycode;
        std::uint16_t mask;
        Callback callback;
    };
    bool holdsCombination(std::uint8_t keycode, std::uint16_t mask, Token except) const;
    Failure grabAllVariants(std::uint8_t keycode, std::uint16_t mask);
    void ungrabAllVariants(std::uint8_t keycode, std::uint16_t mask);
    void deliver(std::uint8_t keycode, const KeyPress &press);

    xcb_connection_t *m_connection;
    std::uint32_t m_root;
    std::map<Token, Entry> m_entries;
    Token m_nextToken = 1;
};

} // namespace quarlo
