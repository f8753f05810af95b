#include "feedback/GlassEffectModifier.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace quarlo {

namespace {

constexpr int kShadowBlur = 10;
constexpr int kShadowOffsetY = 5;
constexpr double kShadowAlpha = 0.2;

// Three box blurs of the alpha channel approximate a Gaussian of about half the shadow radius.
void boxBlurAlpha(QImage &image, int radius) {
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(std::max(w, h));
    auto pass = [&](int count, int length, auto pixel) {
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j)
                line[j] = *pixel(i, j);
            int sum = 0;
            for (int j = -radius; j <= radius; ++j)
                sum += line[std::clamp(j, 0, length - 1)];
            for (int j = 0; j < length; ++j) {
                *pixel(i, j) = uchar(sum / (2 * radius + 1));
                sum += line[std::min(j + radius + 1, length - 1)] - line[std::max(j - radius, 0)];
            }
        }
    };
    // Format_Alpha8: one byte per pixel.
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x) { return image.scanLine(y) + x; });
        pass(w, h, [&](int x, int y) { return image.scanLine(y) + x; });
    }
}

} // namespace

QPainterPath GlassEffectModifier::shape(const QRectF &card) const {
    QPainterPath path;
    path.addRoundedRect(card, cornerRadius, cornerRadius);
    return path;
}

QMargins GlassEffectModifier::shadowMargins() {
    const int spread = kShadowBlur + 5;
    return QMargins(spread, spread - kShadowOffsetY, spread, spread + kShadowOffsetY);
}

QImage GlassEffectModifier::shadowImage(const QSize &cardSize) const {
    const QMargins m = shadowMargins();
    QImage alpha(cardSize.grownBy(m), QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape(QRectF(QPointF(m.left(), m.top() + kShadowOffsetY), QSizeF(cardSize))),
                         Qt::black);
    }
    boxBlurAlpha(alpha, kShadowBlur / 2 - 1);
    QImage shadow(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    painter.setOpacity(kShadowAlpha);
    painter.drawImage(0, 0, alpha);
    return shadow;
}

void GlassEffectModifier::paintBackground(QPainter &painter, const QRectF &card, bool translucent) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = shape(card);
    painter.setClipPath(path, Qt::IntersectClip);
    painter.fillPath(path, translucent ? QColor(36, 36, 40, 224) : QColor(36, 36, 40));

    QLinearGradient edge(card.topLeft(), card.bottomRight());
    edge.setColorAt(0, QColor(255, 255, 255, 77));
    edge.setColorAt(1, QColor(255, 255, 255, 26));
    QPen pen(QBrush(edge), 1);
    pen.setMiterLimit(10);
    painter.strokePath(shape(card.adjusted(0.5, 0.5, -0.5, -0.5)), pen);
}

QColor GlassEffectModifier::foreground() const {
    return QColor(255, 255, 255, 235);
}

} // namespace quarlo
