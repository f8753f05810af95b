#include "platform/WindowActivation.h"

#include <QWidget>

namespace quarlo {

void bringToFront(QWidget *window) {
    if (!window)
        return;
    // Qt learns of a minimise by the window manager from the window's state; clearing the flag
    // maps the window again.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace quarlo
