#include "feedback/ToastGeometry.h"

#include <QGuiApplication>

namespace ToastGeometry {

QRect toastRect(const QRect &screen, const QSize &toastSize) {
    const int x = screen.x() + (screen.width() - toastSize.width()) / 2;
    return QRect(QPoint(x, screen.y() + topOffset), toastSize);
}

QRect windowRect(const QRect &screen, const QSize &toastSize, const QMargins &shadowMargins) {
    return toastRect(screen, toastSize).marginsAdded(shadowMargins);
}

QScreen *toastScreen() {
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary;
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? nullptr : screens.first();
}

} // namespace ToastGeometry
