#include "shortcuts/LocalKeyMonitor.h"

#include "platform/KeyPress.h"
#include "settings/HotkeyConfiguration.h"
#include "shortcuts/QtKeyEventCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <vector>

namespace quarlo {

LocalKeyMonitor::LocalKeyMonitor(QObject *parent)
    : QObject(parent) {}

LocalKeyMonitor::~LocalKeyMonitor() {
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

std::optional<LocalKeyMonitor::Token> LocalKeyMonitor::add(Handler handler) {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return std::nullopt;
    if (!m_filterInstalled) {
        app->installEventFilter(this);
        m_filterInstalled = true;
    }
    const Token token = m_nextToken++;
    m_handlers.emplace(token, std::move(handler));
    return token;
}

void LocalKeyMonitor::remove(Token token) {
    m_handlers.erase(token);
    if (m_handlers.empty() && m_filterInstalled) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_filterInstalled = false;
    }
}

std::optional<HotkeyEvent> LocalKeyMonitor::hotkeyEvent(const QKeyEvent &event) {
    const std::optional<std::uint16_t> keyCode = virtualKeyFromKeyEvent(event);
    if (!keyCode)
        return std::nullopt;
    std::uint64_t flags = shortcutModifierFlags(event.modifiers());
    if (event.modifiers() & Qt::KeypadModifier)
        flags |= LockFlag::NumericPad;
    return HotkeyEvent{*keyCode, flags};
}

bool LocalKeyMonitor::anyMatches(const HotkeyEvent &event) const {
    for (const auto &[token, handler] : m_handlers) {
        if (handler.matches && handler.matches(event))
            return true;
    }
    return false;
}

bool LocalKeyMonitor::runMatching(const HotkeyEvent &event) {
    // A handler may add or remove handlers (a capture can re-register the shortcuts), so walk a
    // snapshot of the tokens.
    std::vector<Token> tokens;
    for (const auto &entry : m_handlers)
        tokens.push_back(entry.first);
    bool matched = false;
    for (Token token : tokens) {
        const auto it = m_handlers.find(token);
        if (it == m_handlers.end() || !it->second.matches || !it->second.matches(event))
            continue;
        matched = true;
        const std::function<void()> run = it->second.run;
        if (run)
            run();
    }
    return matched;
}

bool LocalKeyMonitor::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const std::optional<HotkeyEvent> shortcut = hotkeyEvent(*static_cast<QKeyEvent *>(event));
    if (!shortcut)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Qt offers a press to its shortcut map before delivering it; claiming the override keeps
        // a menu or widget shortcut from firing on a press that is ours.
        if (!anyMatches(*shortcut))
            return false;
        event->accept();
        return true;
    }
    return runMatching(*shortcut);
}

} // namespace quarlo
