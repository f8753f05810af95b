#pragma once
// One screen of the capture picker: a frameless, always-on-top window over the whole screen that
// shows the screen's frozen picture dimmed. In area mode the user drags a rectangle (crosshair and
// live size label); in window mode the window under the pointer is lit and a click takes it.
// Escape or a right click cancels; Space switches modes. Rectangles it reports are in points,
// local to its screen.
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/CaptureTool.h"

class QScreen;

class CaptureOverlay : public QWidget {
    Q_OBJECT
public:
    // `windows`: top-level window frames on this screen, topmost first, in local points.
    CaptureOverlay(QScreen *screen, const QPixmap &frozen, std::vector<QRect> windows, CaptureMode mode);

    const QPixmap &frozen() const { return m_frozen; }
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
    void paintLabel(QPainter &painter, const QRect &around, const QString &text) const;
    void pointerAt(const QPoint &position);

    QPixmap m_frozen;
    std::vector<QRect> m_windows;
    CaptureMode m_mode;
    std::optional<QPoint> m_pointer;
    std::optional<QPoint> m_dragStart;
};
