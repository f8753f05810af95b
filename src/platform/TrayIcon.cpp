#include "platform/TrayIcon.h"

#include "platform/TrayMark.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

namespace quarlo {

TrayIcon::TrayIcon(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_icon(new QSystemTrayIcon(this)) {
    m_icon->setToolTip(QStringLiteral("Quarlo"));
    m_icon->setIcon(TrayMark::icon());
    // Trays that draw their own menus (StatusNotifierItem hosts) take it from here.
    m_icon->setContextMenu(menu);
    menu->installEventFilter(this);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
        case QSystemTrayIcon::DoubleClick:
            // A click soon after the previous one arrives as a double click; it acts the same.
            openMenu();
            break;
        case QSystemTrayIcon::Context:
            // On an XEmbed tray Qt has opened the context menu at the pointer already: move it
            // beside the panel. A StatusNotifierItem host that does not draw menus itself
            // (swaybar) asks for one with a right click, and nothing has opened it yet.
            if (m_menu && m_menu->isVisible())
                placeMenu();
            else
                openMenu();
            break;
        default:
            break;
        }
    });
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::show() {
    m_icon->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        std::fputs("quarlo: no system tray found; the shortcuts keep working\n", stderr);
}

void TrayIcon::openMenu() {
    if (!m_menu)
        return;
    if (m_menu->isVisible()) {
        m_menu->hide();
        return;
    }
    if (m_closingPress) {
        m_closingPress = false;
        return;
    }
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A Wayland popup needs a parent surface that took the click; the click went to the
        // panel, another program, so the menu shows as a window of its own. A fixed size keeps
        // it a small floating window instead of one the compositor tiles over the whole screen.
        m_menu->setMinimumSize(0, 0);
        m_menu->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_menu->setFixedSize(m_menu->sizeHint());
    }
    m_menu->popup(besidePanel(m_menu->sizeHint()).value_or(QCursor::pos()));
}

void TrayIcon::placeMenu() {
    if (!m_menu || !m_menu->isVisible())
        return;
    if (const std::optional<QPoint> at = besidePanel(m_menu->size()))
        m_menu->move(*at);
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event) {
    // The menu shows its entries' shortcuts (Ctrl+Q beside "Quit"); pressed while it is open,
    // they do what the entry does.
    if (event->type() == QEvent::KeyPress && watched == m_menu) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction *action : m_menu->actions()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed && action->isEnabled()) {
                m_menu->hide();
                action->trigger();
                return true;
            }
        }
    }
    // A press outside the open menu closes it; when that press is on the icon, the icon may hear
    // it too and must not open the menu again.
    if (event->type() == QEvent::MouseButtonPress && watched == m_menu) {
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (!m_menu->rect().contains(m_menu->mapFromGlobal(at)) && m_icon->geometry().contains(at)) {
            // Qt hands such a press on (when it does) before the event loop turns again.
            m_closingPress = true;
            QTimer::singleShot(0, this, [this] { m_closingPress = false; });
        }
    }
    return QObject::eventFilter(watched, event);
}

std::optional<QPoint> TrayIcon::besidePanel(const QSize &menuSize) const {
    const QRect icon = m_icon->geometry();
    const QScreen *screen = QGuiApplication::screenAt(icon.center());
    if (!screen)
        return std::nullopt;
    return TrayMark::menuPosition(icon, menuSize, screen->geometry(), screen->availableGeometry());
}

bool TrayIcon::isHosted() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace quarlo
