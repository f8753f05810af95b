#include "platform/TrayIcon.h"

#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QPalette>
#include <QSystemTrayIcon>

#include <cstdio>

TrayIcon::TrayIcon(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
    , m_icon(new QSystemTrayIcon(this)) {
    m_icon->setToolTip(QStringLiteral("Quarlo"));
    m_icon->setContextMenu(menu);
    updateIcon();
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A click soon after the previous one arrives as a double click; it opens the menu all the same.
        if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) && m_menu &&
            !m_menu->isVisible())
            m_menu->popup(QCursor::pos());
    });
    // The menu, like every widget, hears when the application palette changes.
    menu->installEventFilter(this);
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::show() {
    m_icon->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        std::fputs("quarlo: no system tray found; the shortcuts keep working\n", stderr);
}

QString TrayIcon::iconPathFor(int panelLightness) {
    return panelLightness < 128 ? QStringLiteral(":/icons/tray/quarlo-light.svg")
                                : QStringLiteral(":/icons/tray/quarlo-dark.svg");
}

void TrayIcon::updateIcon() {
    // Panels follow the desktop theme, which the application palette mirrors.
    const int lightness = QApplication::palette().color(QPalette::Window).lightness();
    m_icon->setIcon(QIcon(iconPathFor(lightness)));
}

bool TrayIcon::eventFilter(QObject *watched, QEvent *event) {
    // The type first: while the menu is being destroyed, m_menu must not be looked at.
    if (event->type() == QEvent::PaletteChange && watched == m_menu)
        updateIcon();
    return QObject::eventFilter(watched, event);
}
