#include "feedback/ToastManager.h"

#include "feedback/InteractiveToastView.h"
#include "feedback/ToastGeometry.h"
#include "feedback/ToastView.h"
#include "platform/DesktopNotifier.h"

namespace quarlo {

namespace {

QTimer *singleShot(QObject *owner, int ms) {
    auto *timer = new QTimer(owner);
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a toast must stay its full time.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(ms);
    return timer;
}

} // namespace

ToastManager::ToastManager(QObject *parent)
    : QObject(parent) {}

ToastManager::~ToastManager() {
    // A plain toast's own timer finishes it; an interactive one has only this manager's timer,
    // so it would stay on screen for ever.
    if (m_popupWindow && qobject_cast<InteractiveToastView *>(m_popupWindow.data()))
        m_popupWindow->fadeOut(m_timing.fadeOut);
}

void ToastManager::setNotifier(DesktopNotifier *notifier) {
    if (m_notifier)
        disconnect(m_notifier, nullptr, this, nullptr);
    m_notifier = notifier;
    if (!notifier)
        return;
    connect(notifier, &DesktopNotifier::editRequested, this, [this] {
        const QImage image = std::exchange(m_notifiedImage, {});
        if (!image.isNull() && m_editAction)
            m_editAction(image);
    });
}

bool ToastManager::notifies(bool withEdit) const {
    return m_notifier && m_notifier->isAvailable(withEdit);
}

void ToastManager::cancelDismissal() {
    // The timer may be the one whose timeout runs right now: stop it, delete it later.
    if (m_dismissWorkItem) {
        m_dismissWorkItem->stop();
        m_dismissWorkItem->deleteLater();
    }
    m_dismissWorkItem = nullptr;
}

bool ToastManager::hideNow() {
    const bool shown = m_popupWindow && m_popupWindow->isVisible();
    if (m_popupWindow) {
        m_popupWindow->closeNow();
        m_popupWindow = nullptr;
    }
    cancelDismissal();
    return shown;
}

QScreen *ToastManager::prepareForNewToast() {
    if (m_popupWindow) {
        m_popupWindow->closeNow();
        m_popupWindow = nullptr;
    }
    cancelDismissal();
    return ToastGeometry::toastScreen();
}

void ToastManager::present(ToastWindow *window, QScreen *screen) {
    // Forget a toast only when it is still the current one: an old fade ending late must not
    // drop a newer toast.
    connect(window, &ToastWindow::fadedOut, this, [this](ToastWindow *faded) {
        if (m_popupWindow == faded)
            m_popupWindow = nullptr;
    });
    m_popupWindow = window;
    window->present(screen, m_timing.fadeIn);
}

void ToastManager::showToast(const QString &message, const QString &iconName) {
    if (notifies(false)) {
        prepareForNewToast();
        m_notifiedImage = {};
        m_notifier->notify(message, iconName, {}, false,
                           m_timing.fadeIn + m_timing.plainDisplay + m_timing.fadeOut);
        return;
    }
    QScreen *screen = prepareForNewToast();
    if (!screen)
        return;
    auto *window = new ToastView(message, iconName);
    present(window, screen);
    QTimer *timer = singleShot(window, m_timing.plainDisplay);
    const int fadeOut = m_timing.fadeOut;
    connect(timer, &QTimer::timeout, window, [window, fadeOut] { window->fadeOut(fadeOut); });
    m_dismissWorkItem = timer;
    timer->start();
}

void ToastManager::showInteractiveToast(const QString &message, const QString &iconName,
                                        const QImage &image) {
    if (notifies(true)) {
        prepareForNewToast();
        m_notifiedImage = image;
        m_notifier->notify(message, iconName, image, true,
                           m_timing.fadeIn + m_timing.interactiveDisplay + m_timing.fadeOut);
        return;
    }
    QScreen *screen = prepareForNewToast();
    if (!screen)
        return;
    QPointer<ToastManager> manager(this);
    auto *window = new InteractiveToastView(message, iconName, [manager, image] {
        if (!manager)
            return;
        const std::function<void(const QImage &)> edit = manager->m_editAction;
        manager->dismissToast();
        if (edit)
            edit(image);
    });
    present(window, screen);
    QTimer *timer = singleShot(this, m_timing.interactiveDisplay);
    connect(timer, &QTimer::timeout, this, &ToastManager::dismissToast);
    m_dismissWorkItem = timer;
    timer->start();
}

void ToastManager::dismissToast() {
    cancelDismissal();
    if (m_notifier && !m_notifiedImage.isNull()) {
        m_notifiedImage = {};
        m_notifier->withdraw();
    }
    if (!m_popupWindow)
        return;
    m_popupWindow->fadeOut(m_timing.fadeOut);
}

} // namespace quarlo
