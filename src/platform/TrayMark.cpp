#include "platform/TrayMark.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace quarlo {

namespace TrayMark {

QImage render(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (pixels <= 0)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = pixels;
    // A small inset keeps the square off the tray's edges; at 16 px it fills almost everything.
    const qreal inset = std::max(0.5, s * 0.05);
    const QRectF square(inset, inset, s - 2 * inset, s - 2 * inset);
    QPainterPath shape;
    shape.addRoundedRect(square, square.width() * 0.24, square.width() * 0.24);
    p.fillPath(shape, fill);

    // The "q": a ring and a tail to the lower right, stroked thick enough to survive 16 px.
    const qreal w = square.width();
    const QPointF centre = square.topLeft() + QPointF(w * 0.47, w * 0.46);
    const qreal radius = w * 0.21;
    QPen pen(glyph, std::max(1.6, w * 0.115));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    const qreal d = radius * std::sqrt(0.5);
    p.drawLine(centre + QPointF(d, d), square.topLeft() + QPointF(w * 0.76, w * 0.76));
    return image;
}

QIcon icon() {
    QIcon result;
    for (int size : {16, 20, 22, 24, 32, 40, 48, 64, 128, 256})
        result.addPixmap(QPixmap::fromImage(render(size)));
    return result;
}

namespace {
double channel(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor &c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<QPoint> menuPosition(const QRect &icon, const QSize &menu, const QRect &screen,
                                   const QRect &available) {
    if (!icon.isValid() || screen.isEmpty())
        return std::nullopt;
    const int toTop = icon.top() - screen.top();
    const int toBottom = screen.bottom() - icon.bottom();
    const int toLeft = icon.left() - screen.left();
    const int toRight = screen.right() - icon.right();
    const int nearest = std::min({toTop, toBottom, toLeft, toRight});
    QPoint at;
    if (nearest == toTop)
        at = {icon.left(), std::max(icon.bottom() + 1, available.top())};
    else if (nearest == toBottom)
        at = {icon.left(), std::min(icon.top(), available.bottom() + 1) - menu.height()};
    else if (nearest == toLeft)
        at = {std::max(icon.right() + 1, available.left()), icon.top()};
    else
        at = {std::min(icon.left(), available.right() + 1) - menu.width(), icon.top()};
    // Kept whole on the screen: a menu wider than the space right of the icon moves left.
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - menu.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - menu.height())));
    return at;
}

} // namespace TrayMark

} // namespace quarlo
