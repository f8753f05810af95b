#include "feedback/CountdownWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

namespace quarlo {

CountdownWindow::CountdownWindow(QWidget *parent)
    : QWidget(parent,
              Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus) {
    //% "Capture in"
    setWindowTitle(qtTrId("countdown.title"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(diameter, diameter);
    // Without a compositor transparent pixels show black: the window itself is the disc.
    setMask(QRegion(rect(), QRegion::Ellipse));
}

QRect CountdownWindow::placement(QPoint pointer, const QRect &screen) {
    QRect disc(pointer + QPoint(pointerGap, pointerGap), QSize(diameter, diameter));
    if (disc.right() > screen.right())
        disc.moveRight(pointer.x() - pointerGap);
    if (disc.bottom() > screen.bottom())
        disc.moveBottom(pointer.y() - pointerGap);
    return disc;
}

void CountdownWindow::showSeconds(int seconds) {
    m_seconds = seconds;
    const QPoint pointer = QCursor::pos();
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    setGeometry(placement(pointer, screen ? screen->geometry() : QRect(pointer, QSize(1, 1))));
    show();
    raise();
    update();
}

void CountdownWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(28, 28, 32));
    painter.setPen(QPen(QColor(255, 255, 255, 60), 2));
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    QFont font = painter.font();
    font.setPixelSize(24);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QLocale().toString(m_seconds));
}

void CountdownWindow::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT cancelRequested();
    event->accept();
}

} // namespace quarlo
