#include "editor/panels/WallpaperThumbnail.h"

#include <QPainter>
#include <QPainterPath>

namespace quarlo {

namespace {
constexpr int frameWidth = 50;
constexpr int frameHeight = 34;
} // namespace

WallpaperThumbnail::WallpaperThumbnail(const QImage &image, QWidget *parent)
    : QAbstractButton(parent) {
    setFixedSize(frameWidth, frameHeight);
    setCursor(Qt::PointingHandCursor);
    // Scaled once, for a 2x screen, so painting never resamples the 400 x 300 thumbnail.
    if (!image.isNull())
        m_scaled = image.scaled(frameWidth * 2, frameHeight * 2, Qt::KeepAspectRatioByExpanding,
                                Qt::SmoothTransformation);
}

void WallpaperThumbnail::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void WallpaperThumbnail::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(0, 0, frameWidth, frameHeight);
    QPainterPath outline;
    outline.addRoundedRect(frame, 5, 5);
    painter.save();
    painter.setClipPath(outline);
    if (m_scaled.isNull()) {
        painter.fillRect(frame, QColor(128, 128, 128, 60));
    } else {
        // Fill: the image covers the frame, centred, the overflow cut off.
        const QSizeF size = QSizeF(m_scaled.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
        painter.drawImage(target, m_scaled);
    }
    painter.restore();
    const double line = m_selected ? 2 : 0.5;
    painter.setPen(m_selected ? QPen(Qt::white, line) : QPen(QColor(255, 255, 255, int(0.1 * 255)), line));
    painter.drawRoundedRect(frame.adjusted(line / 2, line / 2, -line / 2, -line / 2), 5, 5);
}

} // namespace quarlo
