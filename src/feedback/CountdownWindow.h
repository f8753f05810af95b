#pragma once
// The countdown of a delayed capture: a small dark disc with the seconds left, near the pointer,
// above everything, never taking the focus. A click on it asks to cancel the capture. It is hidden
// before the screen is frozen, so it never appears in the picture.
#include <QWidget>

namespace quarlo {

class CountdownWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int diameter = 56;
    // How far from the pointer the disc sits (down and right, or mirrored at the screen's edges).
    static constexpr int pointerGap = 24;

    explicit CountdownWindow(QWidget *parent = nullptr);

    int secondsLeft() const { return m_seconds; }
    // Shows `seconds` near the pointer as it is now.
    void showSeconds(int seconds);

    // Where the disc goes for a pointer at `pointer` on a screen of `screen` (global points).
    static QRect placement(QPoint pointer, const QRect &screen);

Q_SIGNALS:
    void cancelRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_seconds = 0;
};

} // namespace quarlo
