#include "editor/panels/ImportProgress.h"

#include "editor/ScreenshotEditorViewModel.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace quarlo {

namespace {

constexpr int frameMs = 80;
constexpr int stepDegrees = 30;

// A three-quarter arc turned by `angle`, in the button's text colour.
QIcon spinnerFrame(const QPushButton *button, int angle) {
    const QSize size = button->iconSize();
    const qreal dpr = button->devicePixelRatioF();
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = std::max(1.5, size.width() / 8.0);
    painter.setPen(QPen(button->palette().color(QPalette::ButtonText), width, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(width, width, -width, -width);
    painter.drawArc(box, -angle * 16, 270 * 16);
    return QIcon(pixmap);
}

} // namespace

void showImportProgress(QPushButton *button, ScreenshotEditorViewModel *model) {
    auto *timer = new QTimer(button);
    timer->setInterval(frameMs);
    const QIcon idle = button->icon();
    auto angle = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, button, [button, angle] {
        *angle = (*angle + stepDegrees) % 360;
        button->setIcon(spinnerFrame(button, *angle));
    });
    const auto show = [button, timer, idle, angle](bool importing) {
        button->setEnabled(!importing);
        if (importing) {
            *angle = 0;
            button->setIcon(spinnerFrame(button, 0));
            timer->start();
        } else {
            timer->stop();
            button->setIcon(idle);
        }
    };
    QObject::connect(model, &ScreenshotEditorViewModel::importingChanged, button, show);
    if (model->isImporting())
        show(true);
}

} // namespace quarlo
