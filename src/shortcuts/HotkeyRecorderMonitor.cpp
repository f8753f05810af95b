#include "shortcuts/HotkeyRecorderMonitor.h"

#include "settings/HotkeyConfiguration.h"
#include "shortcuts/QtKeyEventCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quarlo {

namespace {

// The shortcut bit a modifier key itself stands for, by the physical key where it has one: with
// Shift held the left Alt key reports Meta_L, which is not Super. AltGr selects characters here,
// not Alt.
std::optional<std::uint64_t> modifierKeyFlag(int key, std::optional<std::uint16_t> virtualKey) {
    if (key == Qt::Key_AltGr)
        return 0;
    if (virtualKey) {
        switch (*virtualKey) {
        case 56: // Shift, right Shift
        case 60:
            return ModifierFlag::Shift;
        case 59: // Control, right Control
        case 62:
            return ModifierFlag::Control;
        case 58: // Alt, right Alt
        case 61:
            return ModifierFlag::Alt;
        case 55: // Super, right Super
        case 54:
            return ModifierFlag::Super;
        case 57: // Caps Lock, Fn
        case 63:
            return 0;
        default:
            break;
        }
    }
    switch (key) {
    case Qt::Key_Shift:
        return ModifierFlag::Shift;
    case Qt::Key_Control:
        return ModifierFlag::Control;
    case Qt::Key_Alt:
        return ModifierFlag::Alt;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return ModifierFlag::Super;
    case Qt::Key_AltGr:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace

HotkeyRecorderMonitor::HotkeyRecorderMonitor(Handler handler)
    : m_handler(std::move(handler)) {
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_installed = true;
    }
}

HotkeyRecorderMonitor::~HotkeyRecorderMonitor() {
    uninstall();
}

void HotkeyRecorderMonitor::uninstall() {
    if (!m_installed)
        return;
    m_installed = false;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

std::vector<RecorderEvent> HotkeyRecorderMonitor::translate(const QKeyEvent &event) {
    const bool press = event.type() == QEvent::KeyPress;
    if (!press && event.type() != QEvent::KeyRelease)
        return {};
    const std::optional<std::uint16_t> key = virtualKeyFromKeyEvent(event);
    std::vector<RecorderEvent> events;
    if (const std::optional<std::uint64_t> bit = modifierKeyFlag(event.key(), key)) {
        // QKeyEvent::modifiers() flips the bit of the modifier it names itself (Meta for the left
        // Alt key pressed under Shift); the window system's state from before the key, with the
        // bit of the physical key applied here, is what is held.
        std::uint64_t flags = shortcutModifierFlags(static_cast<const QInputEvent &>(event).modifiers());
        flags = press ? (flags | *bit) : (flags & ~*bit);
        events.push_back({RecorderEvent::Type::flagsChanged, key.value_or(0), flags});
        if (press)
            events.push_back(
                {key ? RecorderEvent::Type::keyDown : RecorderEvent::Type::other, key.value_or(0), flags});
        return events;
    }
    const std::uint64_t flags = shortcutModifierFlags(event.modifiers());
    if (press) {
        if (key)
            events.push_back({RecorderEvent::Type::keyDown, *key, flags});
        else
            events.push_back({RecorderEvent::Type::other, 0, flags});
    }
    return events;
}

bool HotkeyRecorderMonitor::eventFilter(QObject *watched, QEvent *event) {
    if (!m_installed)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Claim the key before any QShortcut of ours can take it; the press itself follows.
        const auto *key = static_cast<QKeyEvent *>(event);
        const std::optional<std::uint16_t> code = virtualKeyFromKeyEvent(*key);
        if (code && !HotkeyRecorder::isPassThroughKey(*code) &&
            modifierKeyFlag(key->key(), code) == std::nullopt) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key event reaches the window first and then each widget up the parent chain; deciding
        // at the window sees every press exactly once.
        if (!watched->isWindowType())
            return false;
        bool swallow = false;
        for (const RecorderEvent &recorderEvent : translate(*static_cast<QKeyEvent *>(event))) {
            if (!m_installed)
                break;
            if (m_handler(recorderEvent))
                swallow = true;
        }
        return swallow;
    }
    default:
        return false;
    }
}

} // namespace quarlo
