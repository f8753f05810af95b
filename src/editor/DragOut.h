#pragma once
// Dragging the finished picture out of the editor into another program: the data carries the
// rendered picture as image/png and as the file URL of the same PNG, written into this run's
// private folder (programs that take files, such as file managers and chat clients, read it from
// there; it stays until Quarlo quits). The PNG is encoded once.
#include <QImage>
#include <QPoint>
#include <QString>

class QMimeData;
class QWidget;

namespace quarlo {

namespace DragOut {
// The drag's data for `rendered`, the file named `baseName`.png; nullptr when the picture cannot
// be written.
QMimeData *mimeData(const QImage &rendered, const QString &baseName);
// Runs the drag from `source` (blocks until the drop, as every drag does); the action the target
// took, Qt::IgnoreAction when it took nothing or the picture could not be written.
Qt::DropAction start(QWidget *source, const QImage &rendered, const QString &baseName);
} // namespace DragOut

} // namespace quarlo
