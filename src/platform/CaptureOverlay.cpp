#include "platform/CaptureOverlay.h"

#include "platform/CaptureGeometry.h"
#include "platform/X11FrozenScreen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstring>

namespace quarlo {

namespace {
const QColor accent(64, 156, 255);
} // namespace

CaptureOverlay::CaptureOverlay(QScreen *screen, std::vector<QRect> windows, CaptureMode mode)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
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
    m_backgroundFits = X11FrozenScreen::fitsWindow(winId());
}

CaptureOverlay::CaptureOverlay(QScreen *screen, const QPixmap &frozen, std::vector<QRect> windows,
                               CaptureMode mode)
    : CaptureOverlay(screen, std::move(windows), mode) {
    setFrozen(frozen);
}

void CaptureOverlay::restart(std::vector<QRect> windows, CaptureMode mode) {
    m_windows = std::move(windows);
    m_pointer.reset();
    m_stale = {};
    m_fetched = {};
    m_server.reset();
    m_serverBackground = false;
    setEnabled(true);
    setMode(mode);
}

void CaptureOverlay::setFrozen(const QPixmap &frozen) {
    m_picture = frozen.toImage();
    m_picture.setDevicePixelRatio(frozen.devicePixelRatio());
    m_serverBackground = false;
    setAttribute(Qt::WA_PaintOnScreen, false);
}

void CaptureOverlay::setFrozen(std::unique_ptr<X11FrozenScreen> frozen) {
    m_server = std::move(frozen);
    m_picture = QImage(m_server->size(), QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(screen()->devicePixelRatio());
    // The server paints the window: Qt's backing store would send the whole screen over on the
    // first paint.
    m_serverBackground = m_backgroundFits;
    if (m_serverBackground)
        m_server->setAsBackground(winId());
    setAttribute(Qt::WA_PaintOnScreen, m_serverBackground);
}

QPaintEngine *CaptureOverlay::paintEngine() const {
    return m_serverBackground ? nullptr : QWidget::paintEngine();
}

CaptureOverlay::~CaptureOverlay() = default;

std::unique_ptr<X11FrozenScreen> CaptureOverlay::takeFrozen() {
    hide();
    m_picture = {};
    return std::move(m_server);
}

QImage CaptureOverlay::picture(const QRect &points) {
    const qreal ratio = m_picture.devicePixelRatio();
    const QRect pixels = CaptureGeometry::toGrabPixels(points, ratio, m_picture.size());
    QImage image;
    if (m_server && !QRegion(pixels).subtracted(m_fetched).isEmpty())
        image = m_server->read(pixels);
    else
        image = m_picture.copy(pixels);
    image.setDevicePixelRatio(ratio);
    return image;
}

void CaptureOverlay::fetch(const QRegion &points) {
    if (!m_server)
        return;
    const qreal ratio = m_picture.devicePixelRatio();
    QRegion missing;
    for (const QRect &part : points)
        missing += CaptureGeometry::toGrabPixels(part, ratio, m_picture.size());
    missing -= m_fetched;
    if (missing.isEmpty())
        return;
    // One read per piece costs a round trip each: a ragged region is read as its bounding box.
    const QList<QRect> pieces = missing.rectCount() > 4 ? QList<QRect>{missing.boundingRect()}
                                                        : QList<QRect>(missing.begin(), missing.end());
    for (const QRect &piece : pieces) {
        const QImage part = m_server->read(piece);
        if (part.isNull())
            continue;
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(m_picture.scanLine(piece.y() + y) + piece.x() * 4, part.constScanLine(y),
                        std::size_t(part.width()) * 4);
        m_fetched += piece;
    }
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
    const OverlayLook before = look();
    m_pointer.reset();
    changedFrom(before);
}

void CaptureOverlay::setMode(CaptureMode mode) {
    const OverlayLook before = look();
    m_mode = mode;
    m_dragStart.reset();
    // Scripts tell the two modes apart by the title, which is never shown (the overlay has no
    // frame), so it stays in English.
    setWindowTitle(mode == CaptureMode::area ? QStringLiteral("Quarlo area capture")
                                             : QStringLiteral("Quarlo window capture"));
    changedFrom(before);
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

OverlayLook CaptureOverlay::look() const {
    OverlayLook look;
    look.bounds = size();
    const auto window = highlighted();
    look.lit = m_mode == CaptureMode::area ? selection() : window ? m_windows[*window] : QRect();
    if (!look.lit.isEmpty()) {
        look.frame = m_mode == CaptureMode::window ? accent : QColor(Qt::white);
        look.labelText = CaptureGeometry::sizeLabel(look.lit.size());
        const QFontMetrics metrics(font());
        // On this screen even when the window reaches onto another one.
        look.label =
            CaptureGeometry::labelRect(look.lit, metrics.size(0, look.labelText) + QSize(12, 6), size());
    }
    if (m_mode == CaptureMode::area && m_pointer && !m_dragStart)
        look.crosshair = m_pointer;
    return look;
}

void CaptureOverlay::changedFrom(const OverlayLook &before) {
    const QRegion changed = OverlayLook::changed(before, look());
    if (changed.isEmpty())
        return;
    m_stale += changed;
    update(changed);
}

void CaptureOverlay::paintEvent(QPaintEvent *event) {
    if (m_serverBackground) {
        if (m_server)
            paintOnServer(event->region());
        return;
    }
    fetch(event->region());
    QPainter painter(this);
    look().paint(painter, m_picture, event->region(), font());
}

void CaptureOverlay::paintOnServer(const QRegion &points) {
    const OverlayLook shown = look();
    const qreal ratio = m_picture.devicePixelRatio();
    const auto pixels = [this, ratio](const QRect &part) {
        return CaptureGeometry::toGrabPixels(part, ratio, m_picture.size());
    };
    // The dimmed picture and the lit part both come from the server's copies; only the marks over
    // them are drawn here, each from the frozen pixels below it. The server paints the dimmed
    // picture on each exposure by itself: it is asked to only where something else showed before.
    std::vector<QRect> bare, lit;
    for (const QRect &part : points.intersected(m_stale).subtracted(shown.lit))
        bare.push_back(pixels(part));
    m_stale -= points;
    for (const QRect &part : points.intersected(shown.lit))
        lit.push_back(pixels(part));
    m_server->paintBackground(winId(), bare, lit);
    const QRegion marks = points & shown.marks();
    fetch(marks);
    for (const QRect &part : marks) {
        QImage tile(pixels(part).size(), QImage::Format_RGB32);
        tile.setDevicePixelRatio(ratio);
        QPainter painter(&tile);
        painter.translate(-part.topLeft());
        shown.paint(painter, m_picture, part, font());
        painter.end();
        m_server->put(winId(), pixels(part).topLeft(), tile);
    }
}

void CaptureOverlay::mousePressEvent(QMouseEvent *event) {
    const OverlayLook before = look();
    pointerAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        Q_EMIT cancelRequested();
        return;
    }
    if (event->button() == Qt::LeftButton && m_mode == CaptureMode::area)
        m_dragStart = m_pointer;
    changedFrom(before);
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent *event) {
    const OverlayLook before = look();
    pointerAt(event->position().toPoint());
    changedFrom(before);
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    const OverlayLook before = look();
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
    changedFrom(before);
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
    const OverlayLook before = look();
    if (!m_dragStart)
        m_pointer.reset();
    changedFrom(before);
}

} // namespace quarlo
