#include "editor/EditorWindowGeometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace quarlo {

namespace EditorWindowGeometry {

QRect contentRect(const std::optional<QRect> &screenFrame) {
    if (!screenFrame || screenFrame->isEmpty())
        return QRect(QPoint(0, 0), noScreenSize);
    const int width = int(std::min(0.9 * screenFrame->width(), 1600.0));
    const int height = int(std::min(0.9 * screenFrame->height(), 1000.0));
    QRect rect(0, 0, width, height);
    rect.moveCenter(screenFrame->center());
    return rect;
}

QScreen *editorScreen() {
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace EditorWindowGeometry

} // namespace quarlo
