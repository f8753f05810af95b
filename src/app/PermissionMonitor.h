#pragma once
// The controller's watch on the two permissions capture depends on: global key delivery
// ("accessibility") and screen capture ("screen recording"). It never prompts and never blocks.
//
// Guarantees:
// - checkPermissions asks the probe for accessibility on every call, but for screen recording at
//   most once per 10 seconds while it is missing, and never again once it has been seen granted.
// - Changes are announced after the poll returns (queued on the main thread): accessibility
//   turning on runs the registerHotkeys callback, then posts "AccessibilityPermissionsGranted",
//   then "PermissionsStatusChanged"; any other change posts "PermissionsStatusChanged" only.
// - Queued work and the 1-second timer die with the object.
// - Where the probe's answers cannot change (an X11 session), startPermissionMonitoring reads them
//   once and starts no poll, and checkPermissions asks nothing more.
//
//   PermissionMonitor monitor(PermissionProbe::system(), PermissionMonitor::systemClock,
//                             [this] { m_hotkeyManager.registerHotkeys(); });
//   monitor.checkAccessibilityPermission(); // launch, before the shortcuts are set up
//   monitor.startPermissionMonitoring();    // launch, after the observers are registered
//   monitor.checkPermissions();             // also whenever the application becomes active
#include <QObject>
#include <functional>
#include <optional>

class PermissionProbe;
class QTimer;

class PermissionMonitor : public QObject {
    Q_OBJECT
public:
    // Seconds since 1970.
    using Clock = std::function<double()>;

    PermissionMonitor(PermissionProbe &probe, Clock clock, std::function<void()> registerHotkeys,
                      QObject *parent = nullptr);
    ~PermissionMonitor() override;

    // Wall-clock time in seconds since 1970, the clock for production use.
    static double systemClock();

    // Silent trust check; when trusted, registerHotkeys runs once the event loop is reached.
    void checkAccessibilityPermission();
    // Takes the starting state from the probe, schedules registerHotkeys when trusted, and starts
    // the 1-second poll while the answers can change (calling it again restarts the poll).
    void startPermissionMonitoring();
    // One poll: see the guarantees above.
    void checkPermissions();

    bool lastAccessibilityStatus() const { return m_lastAccessibilityStatus; }
    bool lastScreenRecordingStatus() const { return m_lastScreenRecordingStatus; }
    std::optional<double> lastScreenRecordingCheckTime() const { return m_lastScreenRecordingCheckTime; }
    // The poll timer, or null before startPermissionMonitoring and where nothing can change.
    const QTimer *permissionsCheckTimer() const { return m_permissionsCheckTimer; }

    static constexpr int pollIntervalMs = 1000;
    static constexpr double screenRecordingRecheckSeconds = 10.0;

private:
    void registerHotkeys();
    void queueRegisterHotkeys();

    PermissionProbe &m_probe;
    Clock m_clock;
    std::function<void()> m_registerHotkeys;

    QTimer *m_permissionsCheckTimer = nullptr;
    bool m_lastAccessibilityStatus = false;
    bool m_lastScreenRecordingStatus = false;
    std::optional<double> m_lastScreenRecordingCheckTime;
    bool m_final = false; // the answers read at start cannot change
};
