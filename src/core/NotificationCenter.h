#pragma once
// The process's one channel for named notifications ("SettingsChanged", "HotkeyConfigurationChanged",
// ...). A notification carries a name only: no sender, no payload. Observers are tied to a context
// object and are dropped when it is destroyed, so a callback never outlives its owner.
// Main thread only.
//
//   NotificationCenter::shared().observe(Notifications::DockIconChanged, this, [this] { applyPolicy(); });
//   NotificationCenter::shared().post(Notifications::DockIconChanged);
#include <QObject>
#include <QString>
#include <functional>

class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static NotificationCenter &shared();

    void post(const QString &name);
    // Calls `callback` for every later post of `name` while `context` lives.
    QMetaObject::Connection observe(const QString &name, const QObject *context,
                                    std::function<void()> callback);

Q_SIGNALS:
    void posted(const QString &name);
};
