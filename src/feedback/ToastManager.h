#pragma once
// Shows the capture popups ("toasts") near the top centre of the screen. One toast per manager:
// a new one replaces the old at once. A plain toast shows for 1.8 s and fades out over 0.3 s; an
// interactive toast (with Edit) shows for 3 s. Toasts never take focus.
//
// A plain toast finishes its life on its own, also when its manager is destroyed first; an
// interactive toast fades out with its manager. The end of an old toast's fade never touches the
// manager's newer toast.
#include "feedback/ToastTiming.h"
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QScreen;

namespace quarlo {

class DesktopNotifier;
class ToastWindow;

class ToastManager : public QObject {
    Q_OBJECT
public:
    explicit ToastManager(QObject *parent = nullptr);
    ~ToastManager() override;

    void showToast(const QString &message, const QString &iconName);
    // Edit dismisses the toast and runs the edit action with `image`.
    void showInteractiveToast(const QString &message, const QString &iconName, const QImage &image);
    void dismissToast();
    // Closes the current toast at once, without a fade (a capture must not freeze it into its
    // picture); true when one was on screen.
    bool hideNow();

    // Where the session has a notifier that is available, toasts are shown as desktop
    // notifications instead of windows (an interactive one only where the notifier offers Edit).
    // The notifier outlives the manager or is reset to null first.
    void setNotifier(DesktopNotifier *notifier);

    // What Edit does (the application opens the editor). Edit on a toast that outlived its
    // manager does nothing.
    void setEditAction(std::function<void(const QImage &)> action) { m_editAction = std::move(action); }

    // The toast shown or fading out now, or null.
    ToastWindow *currentToast() const { return m_popupWindow; }
    // Tests shorten the durations.
    void setTiming(const ToastTiming &timing) { m_timing = timing; }

private:
    // Closes the current toast at once and cancels its pending dismissal; returns the screen
    // for the new toast, null when there is none.
    QScreen *prepareForNewToast();
    void present(ToastWindow *window, QScreen *screen);
    void cancelDismissal();

    bool notifies(bool withEdit) const;

    ToastTiming m_timing;
    std::function<void(const QImage &)> m_editAction;
    QPointer<DesktopNotifier> m_notifier;
    // The picture the current notification's Edit opens.
    QImage m_notifiedImage;
    QPointer<ToastWindow> m_popupWindow;
    // The pending automatic dismissal: for a plain toast a timer owned by the toast window itself
    // (so it runs without the manager), for an interactive one a timer owned by the manager.
    QPointer<QTimer> m_dismissWorkItem;
};

} // namespace quarlo
