#include "app/PermissionMonitor.h"

#include "core/NotificationCenter.h"
#include "core/Notifications.h"
#include "platform/PermissionProbe.h"

#include <QDateTime>
#include <QTimer>

PermissionMonitor::PermissionMonitor(PermissionProbe &probe, Clock clock,
                                     std::function<void()> registerHotkeys, QObject *parent)
    : QObject(parent)
    , m_probe(probe)
    , m_clock(std::move(clock))
    , m_registerHotkeys(std::move(registerHotkeys)) {}

PermissionMonitor::~PermissionMonitor() = default;

double PermissionMonitor::systemClock() {
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

void PermissionMonitor::registerHotkeys() {
    if (m_registerHotkeys)
        m_registerHotkeys();
}

void PermissionMonitor::queueRegisterHotkeys() {
    // Queued with this object as context, so nothing runs once the monitor is gone.
    QMetaObject::invokeMethod(
        this, [this] { registerHotkeys(); }, Qt::QueuedConnection);
}

void PermissionMonitor::checkAccessibilityPermission() {
    if (!m_probe.accessibilityTrusted())
        return;
    queueRegisterHotkeys();
}

void PermissionMonitor::startPermissionMonitoring() {
    m_lastAccessibilityStatus = m_probe.accessibilityTrusted();
    m_lastScreenRecordingStatus = m_probe.screenRecordingGranted();
    if (m_lastAccessibilityStatus)
        queueRegisterHotkeys();

    delete m_permissionsCheckTimer;
    m_permissionsCheckTimer = nullptr;
    m_final = !m_probe.answersCanChange();
    if (m_final)
        return;
    m_permissionsCheckTimer = new QTimer(this);
    m_permissionsCheckTimer->setInterval(pollIntervalMs);
    connect(m_permissionsCheckTimer, &QTimer::timeout, this, &PermissionMonitor::checkPermissions);
    m_permissionsCheckTimer->start();
}

void PermissionMonitor::checkPermissions() {
    if (m_final)
        return;
    const bool trusted = m_probe.accessibilityTrusted();

    bool screen = false;
    if (m_lastScreenRecordingStatus) {
        // Once seen granted it is assumed to stay granted: no more probing.
        screen = true;
    } else {
        const double now = m_clock();
        if (!m_lastScreenRecordingCheckTime ||
            now - *m_lastScreenRecordingCheckTime > screenRecordingRecheckSeconds) {
            screen = m_probe.screenRecordingGranted();
            m_lastScreenRecordingCheckTime = now;
        }
    }

    if (trusted != m_lastAccessibilityStatus) {
        m_lastAccessibilityStatus = trusted;
        QMetaObject::invokeMethod(
            this,
            [this, trusted] {
                if (trusted) {
                    registerHotkeys();
                    NotificationCenter::shared().post(Notifications::AccessibilityPermissionsGranted);
                }
                NotificationCenter::shared().post(Notifications::PermissionsStatusChanged);
            },
            Qt::QueuedConnection);
    }

    if (screen != m_lastScreenRecordingStatus) {
        m_lastScreenRecordingStatus = screen;
        QMetaObject::invokeMethod(
            this, [] { NotificationCenter::shared().post(Notifications::PermissionsStatusChanged); },
            Qt::QueuedConnection);
    }
}
