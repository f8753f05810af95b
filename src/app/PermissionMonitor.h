#pragma once
// The controller's watch on the two permissions capture depends on: global key delivery
// ("accessibility") and screen capture ("screen recording"). It never prompts and never blocks,
// and it polls nothing itself: it observes the application's PermissionModel, whose one poll the
// Preferences permissions section shares.
//
// Guarantees:
// - checkPermissions is one poll of the model: accessibility on every call, screen recording at
//   most once per 10 seconds while it is missing, and never again once it has been seen granted
//   (unless a permissions section on screen asks the model for more).
// - Changes are announced after the poll returns (queued on the main thread): accessibility
//   turning on runs the registerHotkeys callback, then the model emits
//   accessibilityPermissionsGranted, then permissionsStatusChanged; any other change emits
//   permissionsStatusChanged only.
// - Queued work dies with the object.
// - Where the probe's answers cannot change (an X11 session), startPermissionMonitoring reads them
//   once and the model starts no poll, and checkPermissions asks nothing more.
//
//   PermissionMonitor monitor(m_permissions, [this] { m_hotkeyManager.registerHotkeys(); });
//   monitor.checkAccessibilityPermission(); // launch, before the shortcuts are set up
//   monitor.startPermissionMonitoring();    // launch, after the observers are registered
//   monitor.checkPermissions();             // also whenever the application becomes active
#include <QObject>
#include <functional>
#include <optional>

class QTimer;

namespace quarlo {

class PermissionModel;

class PermissionMonitor : public QObject {
    Q_OBJECT
public:
    PermissionMonitor(PermissionModel &model, std::function<void()> registerHotkeys,
                      QObject *parent = nullptr);
    ~PermissionMonitor() override;

    // Silent trust check; when trusted, registerHotkeys runs once the event loop is reached.
    void checkAccessibilityPermission();
    // Starts the model (its state from the probe, the 1-second poll while the answers can
    // change) and schedules registerHotkeys when trusted.
    void startPermissionMonitoring();
    // One poll: see the guarantees above.
    void checkPermissions();

    bool lastAccessibilityStatus() const { return m_lastAccessibilityStatus; }
    bool lastScreenRecordingStatus() const { return m_lastScreenRecordingStatus; }
    std::optional<double> lastScreenRecordingCheckTime() const;
    // The model's poll timer, or null before startPermissionMonitoring and where nothing can
    // change.
    const QTimer *permissionsCheckTimer() const;

private:
    void registerHotkeys();
    void queueRegisterHotkeys();
    void modelChanged();

    PermissionModel &m_model;
    std::function<void()> m_registerHotkeys;

    bool m_starting = false;
    bool m_lastAccessibilityStatus = false;
    bool m_lastScreenRecordingStatus = false;
};

} // namespace quarlo
