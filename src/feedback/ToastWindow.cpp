#include "feedback/ToastWindow.h"

#include "feedback/ToastGeometry.h"
#include "platform/CompositorCheck.h"
#include "platform/SymbolIcon.h"
#include <QApplication>
#include <QPainter>
#include <QScreen>

namespace quarlo {

namespace {

// Pixels the anti-aliased card covers all but fully. A window mask keeps or drops whole pixels,
// and a kept pixel the card covers only in part shows the black beneath it as a dark notch.
QRegion coveredRegion(const QPainterPath &shape, const QSize &size) {
    QImage coverage(size, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, Qt::black);
    }
    constexpr int kCovered = 240;
    QRegion region;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar *line = coverage.constScanLine(y);
        int x = 0;
        while (x < coverage.width()) {
            while (x < coverage.width() && line[x] < kCovered)
                ++x;
            const int start = x;
            while (x < coverage.width() && line[x] >= kCovered)
                ++x;
            if (x > start)
                region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

} // namespace

ToastWindow::ToastWindow(const QString &message, bool interactive)
    // Outside the window manager: a managed window gets a frame that takes the clicks the toast
    // itself lets through, and the manager might give it the focus.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                           (interactive ? Qt::WindowFlags() : Qt::WindowTransparentForInput)) {
    // Without this Qt activates a newly shown Qt::Tool window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    // The title is the message: screen readers and tests find the toast by it.
    setWindowTitle(message);
    m_interactive = interactive;
    m_glass.cornerRadius = 12;
    m_glass.opacity = 0.8;
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_opacity = value.toReal();
        update();
    });
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        if (!m_fadingOut)
            return;
        Q_EMIT fadedOut(this);
        closeNow();
    });
}

void ToastWindow::present(QScreen *screen, int fadeInMs) {
    m_translucent = CompositorCheck::isCompositing();
    // X11 gives a window's clicks to it even where it is transparent, so a toast that takes
    // clicks gets no room for a shadow: the window is the card alone.
    const bool withShadow = m_translucent && !m_interactive;
    m_margins = withShadow ? GlassEffectModifier::shadowMargins() : QMargins();
    setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    if (withShadow)
        m_shadow = m_glass.shadowImage(m_layout.size);
    const QRect placed = ToastGeometry::windowRect(screen->geometry(), m_layout.size, m_margins);
    // Where the compositor places windows (Wayland) a fixed size is the standard sign of a window
    // that must not be tiled or stretched: sway, GNOME and KDE then float it at this size. An
    // X11 toast is outside the window manager, which reads no hints of it.
    setFixedSize(placed.size());
    setGeometry(placed);
    if (!m_translucent) {
        // Opaque window: cut the corners away so nothing but the card shows.
        setMask(coveredRegion(m_glass.shape(QRectF(QPointF(0, 0), QSizeF(m_layout.size))), m_layout.size));
    }
    m_opacity = 0;
    show();
    animateOpacity(1, fadeInMs, QEasingCurve::OutCubic);
}

void ToastWindow::fadeOut(int durationMs) {
    m_fadingOut = true;
    animateOpacity(0, durationMs, QEasingCurve::InCubic);
}

void ToastWindow::closeNow() {
    m_fade.stop();
    m_fadingOut = false;
    hide();
    deleteLater();
}

QRect ToastWindow::cardGeometry() const {
    return QRect(mapToGlobal(cardOrigin()), m_layout.size);
}

void ToastWindow::animateOpacity(qreal to, int durationMs, QEasingCurve curve) {
    m_fade.stop();
    m_fade.setStartValue(m_opacity);
    m_fade.setEndValue(to);
    m_fade.setDuration(std::max(durationMs, 1));
    m_fade.setEasingCurve(curve);
    m_fade.start();
}

void ToastWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_translucent) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // Fading in from black reads as the card appearing: it is dark itself.
        painter.fillRect(rect(), Qt::black);
    }
    painter.setOpacity(m_opacity);
    if (!m_shadow.isNull())
        painter.drawImage(0, 0, m_shadow);
    painter.translate(cardOrigin());
    m_glass.paintBackground(painter, QRectF(QPointF(0, 0), QSizeF(m_layout.size)), m_translucent);
    paintContent(painter);
}

QFont ToastWindow::toastFont(int pixelSize, QFont::Weight weight) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void ToastWindow::paintSymbol(QPainter &painter, const QString &name, const QRect &rect,
                              const QColor &color) {
    symbolIcon(name, color).paint(&painter, rect);
}

} // namespace quarlo
