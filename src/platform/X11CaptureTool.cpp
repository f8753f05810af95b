#include "platform/X11CaptureTool.h"

#include "platform/CaptureGeometry.h"
#include "platform/CaptureOverlay.h"
#include "platform/X11FrozenScreen.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtMath>
#include <optional>

namespace quarlo {

namespace {
// Raising goes through the window manager, so its effect is polled.
constexpr int pollMs = 5;
// A raised window repaints what was covered only after the server's Expose reaches its program.
constexpr qint64 repaintMs = 20;
// Two grabs this far apart that match mean the window has finished repainting.
constexpr qint64 stableMs = 15;
// From the click on: past this, what the screen shows is taken, so a busy or animated window, or
// one the manager keeps below an always-on-top window, never stalls the capture.
constexpr qint64 limitMs = 150;
// How long the last pick's pictures stay on the X server for the next one.
constexpr int keepMs = 60 * 1000;

} // namespace

// One screen's share of a picked window: where it is on that screen and in the picture.
struct Piece {
    QPointer<QScreen> screen;
    QRect points;  // local to the screen
    QPoint target; // in the picture, device pixels
};

struct X11CaptureTool::Raise {
    std::vector<Piece> pieces;
    QSize size; // of the picture, device pixels
    qreal ratio = 1;
    quint32 frame = 0;
    std::vector<quint32> covering;
    // The picked window, and the lowest window that covered it: the raise is undone by putting
    // the picked one back below that.
    X11WindowStack::TopLevel picked;
    std::optional<X11WindowStack::TopLevel> lowestCovering;
    QImage frozen;
    QElapsedTimer clock;
    std::optional<qint64> raisedAt;
    std::optional<qint64> grabbedAt;
    QImage last;
};

namespace {
// The picture of a window from the screens it touches, each piece from `grab` of its screen.
template<typename Grab> QImage compose(const std::vector<Piece> &pieces, QSize size, qreal ratio, Grab grab) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    for (const Piece &piece : pieces) {
        QImage part = grab(piece);
        if (part.isNull())
            return {};
        part.setDevicePixelRatio(1);
        painter.drawImage(piece.target, part);
    }
    painter.end();
    picture.setDevicePixelRatio(ratio);
    return picture;
}
} // namespace

X11CaptureTool::X11CaptureTool(QObject *parent)
    : CaptureTool(parent) {
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &X11CaptureTool::cancel);
    m_settleTimer.setInterval(pollMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &X11CaptureTool::settle);
    m_keepTimer.setSingleShot(true);
    m_keepTimer.setInterval(keepMs);
    connect(&m_keepTimer, &QTimer::timeout, this, [this] {
        m_kept.clear();
        for (const auto &overlay : std::exchange(m_spare, {}))
            delete overlay.data();
    });
}

X11CaptureTool::~X11CaptureTool() {
    for (const auto &overlay : std::as_const(m_overlays))
        delete overlay.data();
    for (const auto &overlay : std::as_const(m_spare))
        delete overlay.data();
}

QList<CaptureOverlay *> X11CaptureTool::overlays() const {
    QList<CaptureOverlay *> list;
    for (const auto &overlay : m_overlays) {
        if (overlay)
            list << overlay.data();
    }
    return list;
}

void X11CaptureTool::start(CaptureMode mode) {
    if (isRunning())
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        //% "No screen is connected."
        Q_EMIT failed(qtTrId("capture.noScreen"));
        return;
    }

    // Everything that asks the server comes before the freeze: an answer waits until the server
    // has copied the screens, and the overlays are made meanwhile. Their windows, not shown yet,
    // are in no picture.
    QScreen *pointerScreen = QGuiApplication::screenAt(QCursor::pos());
    if (!pointerScreen)
        pointerScreen = QGuiApplication::primaryScreen();
    if (mode != CaptureMode::screen) {
        m_mode = mode;
        m_windows = X11WindowStack::topDown();
        const auto spare = std::exchange(m_spare, {});
        for (qsizetype i = 0; i < screens.size(); ++i) {
            CaptureOverlay *reuse =
                i < spare.size() && spare[i] && spare[i]->screen() == screens[i] ? spare[i] : nullptr;
            m_overlays << makeOverlay(screens[i], reuse);
        }
        for (const auto &overlay : spare) {
            if (overlay && !m_overlays.contains(overlay))
                delete overlay.data();
        }
    }

    // Every screen is frozen before any overlay shows. The pictures stay on the X server where it
    // can hold them; otherwise they come over here.
    std::vector<std::unique_ptr<X11FrozenScreen>> onServer;
    if (mode != CaptureMode::screen) {
        m_keepTimer.stop();
        auto kept = std::exchange(m_kept, {});
        for (QScreen *screen : screens) {
            const QRect geometry = screen->geometry();
            std::unique_ptr<X11FrozenScreen> reuse;
            if (onServer.size() < kept.size())
                reuse = std::move(kept[onServer.size()]);
            auto frozen = X11FrozenScreen::grab(
                QRect(geometry.topLeft(), (QSizeF(geometry.size()) * screen->devicePixelRatio()).toSize()),
                std::move(reuse));
            if (!frozen) {
                onServer.clear();
                break;
            }
            onServer.push_back(std::move(frozen));
        }
    }
    QList<QPixmap> grabs;
    for (QScreen *screen : screens) {
        if (!onServer.empty())
            break;
        QPixmap grab = screen->grabWindow(0);
        if (grab.isNull()) {
            finish();
            //% "Capture failed"
            Q_EMIT failed(qtTrId("error"));
            return;
        }
        grab.setDevicePixelRatio(screen->devicePixelRatio());
        grabs << grab;
    }
    if (mode == CaptureMode::screen) {
        // Nothing to pick: the screen under the pointer as it is now.
        const qsizetype index = std::max<qsizetype>(0, screens.indexOf(pointerScreen));
        Q_EMIT captured(grabs[index].toImage());
        return;
    }

    for (qsizetype i = 0; i < m_overlays.size(); ++i) {
        if (onServer.empty())
            m_overlays[i]->setFrozen(grabs[i]);
        else
            m_overlays[i]->setFrozen(std::move(onServer[std::size_t(i)]));
    }
    for (const auto &overlay : std::as_const(m_overlays))
        overlay->present(overlay->screen() == pointerScreen);
}

CaptureOverlay *X11CaptureTool::makeOverlay(QScreen *screen, CaptureOverlay *reuse) {
    std::vector<QRect> frames;
    std::vector<std::size_t> desktopIndices;
    for (std::size_t w = 0; w < m_windows.size(); ++w) {
        const QRect local = CaptureGeometry::desktopPixelsToLocalPoints(m_windows[w].rect, screen->geometry(),
                                                                        screen->devicePixelRatio());
        if (local.intersects(QRect(QPoint(), screen->size()))) {
            frames.push_back(local);
            desktopIndices.push_back(w);
        }
    }
    if (reuse) {
        reuse->restart(std::move(frames), m_mode);
        m_desktopIndices[reuse] = std::move(desktopIndices);
        return reuse;
    }
    auto *overlay = new CaptureOverlay(screen, std::move(frames), m_mode);
    m_desktopIndices[overlay] = std::move(desktopIndices);
    connect(overlay, &QObject::destroyed, this, [this, overlay] { m_desktopIndices.remove(overlay); });
    connect(overlay, &CaptureOverlay::chosen, this,
            [this, overlay](const QRect &points) { take(overlay, points); });
    connect(overlay, &CaptureOverlay::windowChosen, this,
            [this, overlay](std::size_t window, const QRect &points) {
                takeWindow(overlay, m_desktopIndices.value(overlay).at(window), points);
            });
    connect(overlay, &CaptureOverlay::cancelRequested, this, &X11CaptureTool::cancel);
    connect(overlay, &CaptureOverlay::modeToggleRequested, this, &X11CaptureTool::toggleMode);
    return overlay;
}

void X11CaptureTool::toggleMode() {
    m_mode = m_mode == CaptureMode::area ? CaptureMode::window : CaptureMode::area;
    for (const auto &overlay : std::as_const(m_overlays)) {
        if (overlay)
            overlay->setMode(m_mode);
    }
}

void X11CaptureTool::take(CaptureOverlay *overlay, const QRect &points) {
    // Reported while the overlay still has the keyboard.
    deliver(overlay->picture(points));
    finish();
}

void X11CaptureTool::takeWindow(CaptureOverlay *overlay, std::size_t window, const QRect &) {
    auto raise = std::make_unique<Raise>();
    raise->clock.start();
    raise->ratio = overlay->pictureRatio();
    // Every screen the window reaches into gives its share, from its own frozen picture. Only the
    // monitors of the clicked one's X screen share its desktop; another X screen is a desktop of its own.
    const QList<QScreen *> siblings = overlay->screen()->virtualSiblings();
    std::vector<QRect> screenPixels;
    std::vector<CaptureOverlay *> byScreen;
    for (const auto &each : std::as_const(m_overlays)) {
        if (!each || !each->screen() || !siblings.contains(each->screen()))
            continue;
        const QRect geometry = each->screen()->geometry();
        screenPixels.push_back(QRect(geometry.topLeft(), each->pictureSize()));
        byScreen.push_back(each);
    }
    for (const CaptureGeometry::ScreenPart &part :
         CaptureGeometry::partsOnScreens(m_windows[window].rect, screenPixels, &raise->size)) {
        CaptureOverlay *source = byScreen[part.screen];
        const qreal ratio = source->pictureRatio();
        const QRect points(QPoint(qFloor(part.source.x() / ratio), qFloor(part.source.y() / ratio)),
                           QPoint(qCeil((part.source.right() + 1) / ratio) - 1,
                                  qCeil((part.source.bottom() + 1) / ratio) - 1));
        raise->pieces.push_back({source->screen(), points, part.target});
    }
    raise->frozen = compose(raise->pieces, raise->size, raise->ratio, [&](const Piece &piece) {
        for (CaptureOverlay *each : byScreen) {
            if (each->screen() == piece.screen)
                return each->picture(piece.points);
        }
        return QImage();
    });
    const X11WindowStack::TopLevel picked = m_windows[window];
    raise->frame = picked.frame;
    std::vector<QRect> frames;
    for (const auto &topLevel : m_windows)
        frames.push_back(topLevel.rect);
    // Raising cannot lift the window over a panel or an always-on-top window, so those do not count.
    const bool pickedKeptAbove = X11WindowStack::isKeptAbove(picked.client);
    raise->picked = picked;
    for (const std::size_t above : CaptureGeometry::windowsCovering(frames, window)) {
        if (pickedKeptAbove || !X11WindowStack::isKeptAbove(m_windows[above].client)) {
            raise->covering.push_back(m_windows[above].frame);
            raise->lowestCovering = m_windows[above]; // topmost first: the last is the lowest
        }
    }
    finish();

    // Uncovered, the frozen picture already shows the window alone.
    if (raise->covering.empty() || !X11WindowStack::requestRaise(picked)) {
        deliver(raise->frozen);
        return;
    }
    m_raise = std::move(raise);
    m_settleTimer.start();
}

void X11CaptureTool::settle() {
    Raise &raise = *m_raise;
    for (const Piece &piece : raise.pieces) {
        if (!piece.screen) {
            deliver(raise.frozen);
            return;
        }
    }
    const qint64 now = raise.clock.elapsed();
    const bool late = now >= limitMs;
    if (!raise.raisedAt) {
        switch (X11WindowStack::stackingOf(raise.frame, raise.covering)) {
        case X11WindowStack::Stacking::gone:
            deliver(raise.frozen);
            return;
        case X11WindowStack::Stacking::below:
            if (!late)
                return;
            break;
        case X11WindowStack::Stacking::above:
            break;
        }
        raise.raisedAt = now;
    }
    if (!late &&
        (now - *raise.raisedAt < repaintMs || (raise.grabbedAt && now - *raise.grabbedAt < stableMs)))
        return;
    // Only the window's rectangle: a whole large screen takes tens of milliseconds per grab.
    QImage image = compose(raise.pieces, raise.size, raise.ratio, [](const Piece &piece) {
        const QRect &points = piece.points;
        return piece.screen->grabWindow(0, points.x(), points.y(), points.width(), points.height()).toImage();
    });
    if (image.isNull()) {
        deliver(raise.frozen);
        return;
    }
    if (late || image == raise.last) {
        deliver(image);
        return;
    }
    raise.last = std::move(image);
    raise.grabbedAt = now;
}

void X11CaptureTool::restoreStacking() {
    // The grab is done: the windows that covered the picked one go back over it, so the desktop
    // looks as it did before the capture.
    if (m_raise && m_raise->lowestCovering)
        X11WindowStack::requestRestackBelow(m_raise->picked, *m_raise->lowestCovering);
}

void X11CaptureTool::deliver(QImage image) {
    m_settleTimer.stop();
    restoreStacking();
    m_raise.reset();
    Q_EMIT captured(image);
}

void X11CaptureTool::cancel() {
    if (!isRunning())
        return;
    m_settleTimer.stop();
    restoreStacking();
    m_raise.reset();
    finish();
    Q_EMIT cancelled();
}

void X11CaptureTool::finish() {
    m_windows.clear();
    const auto overlays = std::exchange(m_overlays, {});
    for (const auto &overlay : overlays) {
        if (overlay) {
            if (auto frozen = overlay->takeFrozen())
                m_kept.push_back(std::move(frozen));
            overlay->hide();
            m_spare << overlay;
        }
    }
    if (!m_spare.isEmpty())
        m_keepTimer.start();
}

} // namespace quarlo
