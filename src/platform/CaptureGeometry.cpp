#include "platform/CaptureGeometry.h"

#include <QLocale>
#include <QtMath>
#include <algorithm>

namespace quarlo {

namespace CaptureGeometry {

QRect rectFromDrag(QPoint a, QPoint b) {
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    return QRect(topLeft, QSize(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())));
}

QRect rectFromDrag(QPoint a, QPoint b, QSize bounds) {
    const auto edge = [](int c, int size) {
        c = std::clamp(c, 0, std::max(0, size - 1));
        return c == size - 1 ? size : c;
    };
    const QPoint from(edge(a.x(), bounds.width()), edge(a.y(), bounds.height()));
    const QPoint to(edge(b.x(), bounds.width()), edge(b.y(), bounds.height()));
    return rectFromDrag(from, to);
}

QRect toGrabPixels(const QRect &points, qreal devicePixelRatio, QSize grabSize) {
    // Round the edges, not the size, so neighbouring selections tile without gaps.
    const int left = qRound(points.x() * devicePixelRatio);
    const int top = qRound(points.y() * devicePixelRatio);
    const int right = qRound((points.x() + points.width()) * devicePixelRatio);
    const int bottom = qRound((points.y() + points.height()) * devicePixelRatio);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top)).intersected(QRect(QPoint(), grabSize));
}

QRect desktopPixelsToLocalPoints(const QRect &pixels, const QRect &screenGeometry, qreal devicePixelRatio) {
    const QPoint local = pixels.topLeft() - screenGeometry.topLeft();
    const int left = qFloor(local.x() / devicePixelRatio);
    const int top = qFloor(local.y() / devicePixelRatio);
    const int right = qCeil((local.x() + pixels.width()) / devicePixelRatio);
    const int bottom = qCeil((local.y() + pixels.height()) / devicePixelRatio);
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

std::optional<QRect> windowAt(const std::vector<QRect> &topDown, QPoint point) {
    if (const auto index = windowIndexAt(topDown, point))
        return topDown[*index];
    return std::nullopt;
}

std::optional<std::size_t> windowIndexAt(const std::vector<QRect> &topDown, QPoint point) {
    for (std::size_t i = 0; i < topDown.size(); ++i) {
        if (topDown[i].contains(point))
            return i;
    }
    return std::nullopt;
}

std::vector<std::size_t> windowsCovering(const std::vector<QRect> &topDown, std::size_t index) {
    std::vector<std::size_t> covering;
    if (index >= topDown.size())
        return covering;
    for (std::size_t i = 0; i < index; ++i) {
        if (topDown[i].intersects(topDown[index]))
            covering.push_back(i);
    }
    return covering;
}

std::vector<ScreenPart> partsOnScreens(const QRect &desktopPixels, const std::vector<QRect> &screens,
                                       QSize *pictureSize) {
    QRect visible;
    for (const QRect &screen : screens)
        visible |= desktopPixels.intersected(screen);
    std::vector<ScreenPart> parts;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const QRect shown = desktopPixels.intersected(screens[i]);
        if (shown.isEmpty())
            continue;
        parts.push_back({i, shown.translated(-screens[i].topLeft()), shown.topLeft() - visible.topLeft()});
    }
    if (pictureSize)
        *pictureSize = visible.size();
    return parts;
}

QRect labelRect(const QRect &around, QSize size, QSize bounds) {
    const QRect area(QPoint(), bounds);
    const QRect shown = around.intersected(area).isEmpty() ? around : around.intersected(area);
    QRect box(QPoint(), size);
    box.moveTopLeft(shown.bottomRight() + QPoint(-box.width() + 1, 6));
    // No room below: inside the corner.
    if (box.bottom() > area.bottom())
        box.moveBottom(shown.bottom() - 6);
    box.moveLeft(std::clamp(box.left(), 0, std::max(0, bounds.width() - box.width())));
    box.moveTop(std::clamp(box.top(), 0, std::max(0, bounds.height() - box.height())));
    return box;
}

QString sizeLabel(QSize size) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    //% "%1 × %2"
    return qtTrId("%lld × %lld").arg(locale.toString(size.width()), locale.toString(size.height()));
}

} // namespace CaptureGeometry

} // namespace quarlo
