#include "feedback/ToastGeometry.h"

#include <QCursor>
#include <QGuiApplication>

namespace quarlo {

namespace ToastGeometry {

QRect toastRect(const QRect &screen, const QSize &toastSize) {
    const int x = screen.x() + (screen.width() - toastSize.width()) / 2;
    return QRect(QPoint(x, screen.y() + topOffset), toastSize);
}

QRect windowRect(const QRect &screen, const QSize &toastSize, const QMargins &shadowMargins) {
    return toastRect(screen, toastSize).marginsAdded(shadowMargins);
}

QScreen *toastScreen() {
    // The pointer is where the capture ended (the release of a drag, the click on a window) or
    // where the person is working; the toast shows on that monitor.
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

} // namespace ToastGeometry

} // namespace quarlo
