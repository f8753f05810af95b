#pragma once
// One screen of the capture picker: a frameless, always-on-top window over the whole screen that
// shows the screen's frozen picture dimmed. In area mode the user drags a rectangle (crosshair and
// live size label); in window mode the window under the pointer is lit and a click takes it.
// Escape or a right click cancels; Space switches modes. Rectangles it reports are in points,
// local to its screen. Each change repaints only the pixels it changes. Over a picture frozen on
// the X server the server paints the dimmed screen itself, and only the lit part, the label and
// the crosshair are painted here, from pixels read from the server as they are needed.
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/CaptureTool.h"
#include "platform/OverlayLook.h"

class QScreen;

namespace quarlo {

class X11FrozenScreen;

class CaptureOverlay : public QWidget {
    Q_OBJECT
public:
    // `windows`: top-level window frames on this screen, topmost first, in local points.
    CaptureOverlay(QScreen *screen, const QPixmap &frozen, std::vector<QRect> windows, CaptureMode mode);
    // Without its picture yet: the window exists, unmapped, before the screen is frozen, and
    // setFrozen() gives the picture before present().
    CaptureOverlay(QScreen *screen, std::vector<QRect> windows, CaptureMode mode);
    ~CaptureOverlay() override;

    // Ready for another pick after it was hidden: nothing lit, no pointer, no picture.
    void restart(std::vector<QRect> windows, CaptureMode mode);
    void setFrozen(const QPixmap &frozen);
    // A picture the X server holds (device pixels of the overlay's screen).
    void setFrozen(std::unique_ptr<X11FrozenScreen> frozen);

    // The frozen picture's size in device pixels, and its pixels per point.
    QSize pictureSize() const { return m_picture.size(); }
    qreal pictureRatio() const { return m_picture.devicePixelRatio(); }
    // The frozen pixels under `points` (clipped to the picture), with the ratio set.
    QImage picture(const QRect &points);
    // Hands the picture held on the X server back (null when there is none) and drops the one
    // held here: the overlay is done with the pick and hidden.
    std::unique_ptr<X11FrozenScreen> takeFrozen();
    // What shows now (for tests and measurements).
    OverlayLook look() const;
    QPaintEngine *paintEngine() const override;
    void setMode(CaptureMode mode);
    // Shows the overlay over its screen; `focus` makes it take the keyboard.
    void present(bool focus);
    // Shows the overlay as a full-screen window that the compositor places and focuses (every
    // overlay asks for the keyboard; the compositor gives it to one).
    void presentFullScreen();

Q_SIGNALS:
    // An area dragged in area mode.
    void chosen(const QRect &points);
    // In window mode: the index of the clicked window in `windows`, and its part on this screen.
    void windowChosen(std::size_t window, const QRect &points);
    void cancelRequested();
    void modeToggleRequested();
    // The pointer is over this overlay (each move): the others drop their crosshair.
    void pointerEntered();

public Q_SLOTS:
    // The pointer went to another overlay (a leave event does not always come on Wayland).
    void dropPointer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<std::size_t> highlighted() const;
    QRect selection() const;
    void pointerAt(const QPoint &position);
    // Repaints what differs from `before`.
    void changedFrom(const OverlayLook &before);
    // Reads the pixels under `points` from the server when they are not here yet.
    void fetch(const QRegion &points);
    void paintOnServer(const QRegion &points);

    // Device pixels; with m_server, only m_fetched (device pixels) holds the picture yet.
    QImage m_picture;
    std::unique_ptr<X11FrozenScreen> m_server;
    QRegion m_fetched;
    // Changed since the last paint (points): the server's background is not there yet.
    QRegion m_stale;
    // The window can take a server-held picture as its background (asked when it was made, while
    // the server was not busy), and does.
    bool m_backgroundFits = false;
    bool m_serverBackground = false;
    std::vector<QRect> m_windows;
    CaptureMode m_mode;
    std::optional<QPoint> m_pointer;
    std::optional<QPoint> m_dragStart;
};

} // namespace quarlo
