#pragma once
// The "permissions" section: one row each for global key delivery ("accessibility") and screen
// capture ("screen.recording"), plus an information box with a button per missing permission.
//
// It shows the application's PermissionModel and has no poll of its own. While the section is on
// screen it refreshes the model once, follows the model's changes (its one poll then checks both
// answers every second), refreshes whenever the application becomes active, and (deferred once)
// on the model's permissionsStatusChanged; once it has seen both granted it stops asking the model to poll
// and only the notification and the model's own changes keep it up to date. Leaving the screen
// stops all of it. The first refresh that sees trust turn on has the model announce
// accessibilityPermissionsGranted. Where the probe's answers cannot change (an X11 session) the
// first refresh is the only one.
#include <QGroupBox>
#include <QMetaObject>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace quarlo {

class PermissionModel;
class PermissionRowView;

class PermissionsSectionView : public QGroupBox {
    Q_OBJECT
public:
    enum class Permission { accessibility, screenRecording };
    // What the request buttons open after their delay; by default the desktop's keyboard-shortcut
    // settings for accessibility, nothing for screen capture (no desktop has a page for it).
    using SettingsOpener = std::function<void(Permission)>;

    static constexpr int openSettingsDelayMs = 500;

    explicit PermissionsSectionView(PermissionModel &model, QWidget *parent = nullptr);
    ~PermissionsSectionView() override;

    // An opener given here opens both kinds of settings; with the default one, buttons that would
    // open nothing (screen capture has no settings page on any desktop; keyboard settings only on
    // desktops whose settings program is known) are not shown.
    void setSettingsOpener(SettingsOpener opener) {
        m_opener = std::move(opener);
        m_opensAccessibility = m_opensScreenRecording = true;
        updateDisplay();
    }

    bool hasAccessibility() const { return m_hasAccessibility; }
    bool hasScreenRecording() const { return m_hasScreenRecording; }
    // Whether the model's one-second poll runs on this section's behalf.
    bool isPolling() const;
    bool isListening() const { return bool(m_statusSubscription); }

    void refreshPermissions();
    void requestAccessibility();
    void requestScreenRecording();

    PermissionRowView *accessibilityRow() const { return m_accessibilityRow; }
    PermissionRowView *screenRecordingRow() const { return m_screenRecordingRow; }
    QFrame *informationBox() const { return m_information; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startMonitoring();
    void stopMonitoring();
    void stopPolling();
    void showModelState();
    void updateDisplay();

    PermissionModel &m_model;
    SettingsOpener m_opener;
    bool m_opensAccessibility = false;
    bool m_opensScreenRecording = false;
    bool m_hasAccessibility = false;
    bool m_hasScreenRecording = false;
    bool m_watching = false; // registered with the model as a close watcher
    QMetaObject::Connection m_modelSubscription;
    QMetaObject::Connection m_appActiveSubscription;
    QMetaObject::Connection m_statusSubscription;

    PermissionRowView *m_accessibilityRow = nullptr;
    PermissionRowView *m_screenRecordingRow = nullptr;
    QFrame *m_information = nullptr;
    QWidget *m_accessibilityNote = nullptr;
    QWidget *m_screenRecordingNote = nullptr;
    QPushButton *m_openAccessibility = nullptr;
    QPushButton *m_openScreenRecording = nullptr;
};

} // namespace quarlo
