#include "platform/CaptureOverlay.h"

#include "platform/CaptureGeometry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
const QColor dim(0, 0, 0, 110);
const QColor accent(64, 156, 255);
} // namespace

CaptureOverlay::CaptureOverlay(QScreen *screen, const QPixmap &frozen, std::vector<QRect> windows,
                               CaptureMode mode)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
    , m_frozen(frozen)
    , m_windows(std::move(windows))
    , m_mode(mode) {
    setMode(mode);
    setAttribute(Qt::WA_DeleteOnClose);
    // Every pixel is painted from the frozen picture: skip clearing the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    winId();
    windowHandle()->setScreen(screen);
    setGeometry(screen->geometry());
}

void CaptureOverlay::presentFullScreen() {
    // The compositor owns placement and focus here: a managed full-screen window covers its output
    // and takes the keyboard, which an X client inside a Wayland session needs for its clipboard
    // to reach Wayland clients.
    setWindowFlag(Qt::X11BypassWindowManagerHint, false);
    windowHandle()->setScreen(screen());
    // The compositor configures the window after it was first drawn (on sway the one on another
    // output than the pointer's only once it has placed it there), and waits for a frame drawn
    // after that configuration before it shows the window. Qt sends none when the size stays the
    // same, so that overlay stayed blank and took no input: draw a whole frame on each exposure.
    windowHandle()->installEventFilter(this);
    // Nor does Qt tell when a configuration came without an exposure: for the first second, draw
    // a frame every few tens of milliseconds (Qt holds them back until the compositor wants one).
    auto *settle = new QTimer(this);
    settle->setInterval(40);
    connect(settle, &QTimer::timeout, this, [this, settle, ticks = 0]() mutable {
        update();
        if (++ticks == 25)
            settle->deleteLater();
    });
    settle->start();
    showFullScreen();
    activateWindow();
    raise();
    setFocus(Qt::OtherFocusReason);
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    if (rect().contains(cursor))
        m_pointer = cursor;
}

void CaptureOverlay::present(bool focus) {
    show();
    if (focus) {
        // A window that bypasses the window manager only gets the keyboard when asked for it.
        activateWindow();
        raise();
        setFocus(Qt::OtherFocusReason);
    }
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    if (rect().contains(cursor))
        m_pointer = cursor;
}

bool CaptureOverlay::eventFilter(QObject *watched, QEvent *event) {
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::ScreenChangeInternal:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CaptureOverlay::pointerAt(const QPoint &position) {
    m_pointer = position;
    Q_EMIT pointerEntered();
}

void CaptureOverlay::dropPointer() {
    if (m_dragStart || !m_pointer)
        return;
    m_pointer.reset();
    update();
}

void CaptureOverlay::setMode(CaptureMode mode) {
    m_mode = mode;
    m_dragStart.reset();
    // Scripts tell the two modes apart by the title, which is never shown (the overlay has no
    // frame), so it stays in English.
    setWindowTitle(mode == CaptureMode::area ? QStringLiteral("Quarlo area capture")
                                             : QStringLiteral("Quarlo window capture"));
    update();
}

std::optional<std::size_t> CaptureOverlay::highlighted() const {
    if (m_mode != CaptureMode::window || !m_pointer)
        return std::nullopt;
    return CaptureGeometry::windowIndexAt(m_windows, *m_pointer);
}

QRect CaptureOverlay::selection() const {
    if (m_mode != CaptureMode::area || !m_dragStart || !m_pointer)
        return {};
    return CaptureGeometry::rectFromDrag(*m_dragStart, *m_pointer, size());
}

void CaptureOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_frozen);

    const auto window = highlighted();
    const QRect lit = m_mode == CaptureMode::area ? selection() : window ? m_windows[*window] : QRect();
    QRegion dimmed(rect());
    if (!lit.isEmpty())
        dimmed -= lit;
    painter.save();
    painter.setClipRegion(dimmed);
    painter.fillRect(rect(), dim);
    painter.restore();

    if (!lit.isEmpty()) {
        painter.setPen(QPen(m_mode == CaptureMode::window ? accent : Qt::white, 1));
        painter.drawRect(lit.adjusted(0, 0, -1, -1));
        paintLabel(painter, lit, CaptureGeometry::sizeLabel(lit.size()));
    }
    if (m_mode == CaptureMode::area && m_pointer && !m_dragStart) {
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
        painter.drawLine(0, m_pointer->y(), width(), m_pointer->y());
        painter.drawLine(m_pointer->x(), 0, m_pointer->x(), height());
    }
}

void CaptureOverlay::paintLabel(QPainter &painter, const QRect &around, const QString &text) const {
    const QFontMetrics metrics(font());
    // On this screen even when the window reaches onto another one.
    const QRect box = CaptureGeometry::labelRect(around, metrics.size(0, text) + QSize(12, 6), size());
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(box, 4, 4);
    painter.fillPath(path, QColor(0, 0, 0, 190));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void CaptureOverlay::mousePressEvent(QMouseEvent *event) {
    pointerAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        Q_EMIT cancelRequested();
        return;
    }
    if (event->button() == Qt::LeftButton && m_mode == CaptureMode::area)
        m_dragStart = m_pointer;
    update();
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent *event) {
    pointerAt(event->position().toPoint());
    update();
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    pointerAt(event->position().toPoint());
    if (m_mode == CaptureMode::window) {
        if (const auto window = highlighted())
            Q_EMIT windowChosen(*window, m_windows[*window].intersected(rect()));
        return;
    }
    const QRect area = selection();
    m_dragStart.reset();
    // A click without a drag selects nothing; the picker stays open.
    if (area.width() > 0 && area.height() > 0)
        Q_EMIT chosen(area);
    update();
}

void CaptureOverlay::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        Q_EMIT cancelRequested();
        break;
    case Qt::Key_Space:
        Q_EMIT modeToggleRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CaptureOverlay::leaveEvent(QEvent *) {
    if (!m_dragStart)
        m_pointer.reset();
    update();
}
