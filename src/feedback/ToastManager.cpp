#include "feedback/ToastManager.h"

ToastManager::ToastManager(QObject *parent)
    : QObject(parent)
{
}
ToastManager::~ToastManager() = default;
void ToastManager::showToast(const QString &, const QString &) {}
void ToastManager::showInteractiveToast(const QString &, const QString &, const QImage &) {}
void ToastManager::dismissToast() {}
void ToastManager::setEditAction(std::function<void(const QImage &)>) {}
