#pragma once
// The one watch on the two permissions capture depends on, shared by everyone who shows or acts
// on them (the application controller, the Preferences permissions section). It never prompts.
//
// Guarantees:
// - One 1-second poll at most, however many observers: it runs from start() on, and while a
//   close watcher is registered; it stops for good as soon as the probe says its answers cannot
//   change (an X11 session: then start() reads them once and starts nothing).
// - A poll asks for accessibility every time; for screen recording, while no close watcher is
//   registered, at most once per 10 seconds while it is missing and never again once it has been
//   seen granted. With a close watcher (a section on screen) it asks every time.
// - refresh() asks the probe for both at once, unthrottled.
// - changed() is emitted, synchronously, whenever a check changes either answer; observers that
//   announce changes queue their work themselves and announce through announce...(), so that
//   everyone holding the model hears accessibilityPermissionsGranted and permissionsStatusChanged.
//
//   PermissionModel permissions(*probe);          // probe from createPermissionProbe
//   permissions.start();                          // launch
//   connect(&permissions, &PermissionModel::changed, ...);
#include <QObject>
#include <functional>
#include <optional>

class QTimer;

namespace quarlo {

class PermissionProbe;

class PermissionModel : public QObject {
    Q_OBJECT
public:
    // Seconds since 1970.
    using Clock = std::function<double()>;

    explicit PermissionModel(PermissionProbe &probe, Clock clock = systemClock, QObject *parent = nullptr);
    ~PermissionModel() override;

    // Wall-clock time in seconds since 1970, the clock for production use.
    static double systemClock();

    PermissionProbe &probe() const { return m_probe; }
    bool accessibilityTrusted() const { return m_accessibility; }
    bool screenRecordingGranted() const { return m_screenRecording; }
    std::optional<double> lastScreenRecordingCheckTime() const { return m_lastScreenRecordingCheckTime; }

    // Reads both answers and starts the poll where they can change (again: a restart keeps one
    // timer).
    void start();
    // One poll: see the guarantees above.
    void poll();
    // Both answers afresh, unthrottled.
    void refresh();

    // While at least one close watcher is registered, the poll runs (where answers can change)
    // and asks for screen recording every second. Each add is matched by one remove.
    void addCloseWatcher();
    void removeCloseWatcher();

    // For the observers that tell the others (the controller's monitor, a permissions section).
    void announceAccessibilityPermissionsGranted() { Q_EMIT accessibilityPermissionsGranted(); }
    void announcePermissionsStatusChanged() { Q_EMIT permissionsStatusChanged(); }

    // The poll timer, or null while nothing polls.
    const QTimer *pollTimer() const { return m_timer; }
    bool isPolling() const { return m_timer != nullptr; }

    static constexpr int pollIntervalMs = 1000;
    static constexpr double screenRecordingRecheckSeconds = 10.0;

Q_SIGNALS:
    void changed();
    // Global key delivery became possible: the controller registers the shortcuts again.
    void accessibilityPermissionsGranted();
    // Either answer changed, announced after the check that saw it: an open section refreshes.
    void permissionsStatusChanged();

private:
    void apply(bool accessibility, bool screenRecording);
    void updatePoll();

    PermissionProbe &m_probe;
    Clock m_clock;
    QTimer *m_timer = nullptr;
    bool m_started = false;
    bool m_final = false; // the probe said its answers cannot change
    int m_closeWatchers = 0;
    bool m_accessibility = false;
    bool m_screenRecording = false;
    std::optional<double> m_lastScreenRecordingCheckTime;
};

} // namespace quarlo
