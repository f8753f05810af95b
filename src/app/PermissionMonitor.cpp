#include "app/PermissionMonitor.h"

#include "platform/PermissionModel.h"
#include "platform/PermissionProbe.h"

#include <QTimer>

namespace quarlo {

PermissionMonitor::PermissionMonitor(PermissionModel &model, std::function<void()> registerHotkeys,
                                     QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_registerHotkeys(std::move(registerHotkeys)) {
    connect(&m_model, &PermissionModel::changed, this, &PermissionMonitor::modelChanged);
}

PermissionMonitor::~PermissionMonitor() = default;

std::optional<double> PermissionMonitor::lastScreenRecordingCheckTime() const {
    return m_model.lastScreenRecordingCheckTime();
}

const QTimer *PermissionMonitor::permissionsCheckTimer() const {
    return m_model.pollTimer();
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
    if (!m_model.probe().accessibilityTrusted())
        return;
    queueRegisterHotkeys();
}

void PermissionMonitor::startPermissionMonitoring() {
    // The starting state is taken as it is, not announced as a change.
    m_starting = true;
    m_model.start();
    m_starting = false;
    m_lastAccessibilityStatus = m_model.accessibilityTrusted();
    m_lastScreenRecordingStatus = m_model.screenRecordingGranted();
    if (m_lastAccessibilityStatus)
        queueRegisterHotkeys();
}

void PermissionMonitor::checkPermissions() {
    m_model.poll();
}

void PermissionMonitor::modelChanged() {
    if (m_starting)
        return;
    const bool trusted = m_model.accessibilityTrusted();
    const bool screen = m_model.screenRecordingGranted();
    if (trusted != m_lastAccessibilityStatus) {
        m_lastAccessibilityStatus = trusted;
        QMetaObject::invokeMethod(
            this,
            [this, trusted] {
                if (trusted) {
                    registerHotkeys();
                    m_model.announceAccessibilityPermissionsGranted();
                }
                m_model.announcePermissionsStatusChanged();
            },
            Qt::QueuedConnection);
    }
    if (screen != m_lastScreenRecordingStatus) {
        m_lastScreenRecordingStatus = screen;
        QMetaObject::invokeMethod(
            this, [this] { m_model.announcePermissionsStatusChanged(); }, Qt::QueuedConnection);
    }
}

} // namespace quarlo
