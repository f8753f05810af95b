#pragma once
// The desktop's own notifications, where a session shows them better than a window of ours can
// (a Wayland client cannot place a window). One notification at a time per notifier: a new one
// replaces the last. A notification may carry a picture and an Edit action; pressing Edit emits
// editRequested(). A notifier that is not available shows nothing, and callers use their own
// toast window instead.
#include <QImage>
#include <QObject>
#include <QString>

namespace quarlo {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a notification (with an Edit action when `withEdit`) can be shown now.
    virtual bool isAvailable(bool withEdit) const = 0;
    virtual void notify(const QString &message, const QString &iconName, const QImage &picture, bool withEdit,
                        int timeoutMs) = 0;
    // Takes the current notification away, if any.
    virtual void withdraw() = 0;

Q_SIGNALS:
    void editRequested();
};

} // namespace quarlo
