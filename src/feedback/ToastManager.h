#pragma once
// Shows the capture popups ("toasts") near the top centre of the screen. One toast per manager:
// a new one replaces the old at once. A plain toast shows for 1.8 s and fades out over 0.3 s; an
// interactive toast (with Edit) shows for 3 s. Toasts never take focus.
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

class ToastManager : public QObject {
    Q_OBJECT
public:
    explicit ToastManager(QObject *parent = nullptr);
    ~ToastManager() override;

    void showToast(const QString &message, const QString &iconName);
    // Edit dismisses the toast and runs the edit action with `image`.
    void showInteractiveToast(const QString &message, const QString &iconName, const QImage &image);
    void dismissToast();

    // What Edit does (the application opens the editor); installed once at start.
    static void setEditAction(std::function<void(const QImage &)> action);
};
