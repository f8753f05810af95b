#pragma once
// Key-downs aimed at the program's own windows, seen before any widget: an application event
// filter that offers each key press, in virtual key terms, to every installed handler. A press
// some handler matches runs that handler and is swallowed: it never reaches a widget, and no
// menu or widget shortcut acts on it either.
#include "shortcuts/HotkeyEvent.h"
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QKeyEvent;

namespace quarlo {

class LocalKeyMonitor : public QObject {
    Q_OBJECT
public:
    using Token = std::uint64_t;
    struct Handler {
        std::function<bool(const HotkeyEvent &)> matches; // decides only, no side effects
        std::function<void()> run;                        // may be empty
    };

    explicit LocalKeyMonitor(QObject *parent = nullptr);
    ~LocalKeyMonitor() override;

    // Installs a handler; none without an application object.
    std::optional<Token> add(Handler handler);
    void remove(Token token);
    std::size_t count() const { return m_handlers.size(); }

    // A Qt key event in virtual key terms (X key code = evdev + 8 on X11 and Wayland alike); none
    // for a key without a native code or outside the key-code table.
    static std::optional<HotkeyEvent> hotkeyEvent(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool anyMatches(const HotkeyEvent &event) const;
    bool runMatching(const HotkeyEvent &event);

    std::map<Token, Handler> m_handlers;
    Token m_nextToken = 1;
    bool m_filterInstalled = false;
};

} // namespace quarlo
