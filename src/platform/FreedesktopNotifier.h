#pragma once
// Notifications through org.freedesktop.Notifications. At construction the server's capabilities
// are asked for (without waiting); until they arrive, or when no server answers, the notifier is
// not available. Edit needs a server that shows actions.
#include "platform/DesktopNotifier.h"

#include <QDBusConnection>
#include <QStringList>

namespace quarlo {

class FreedesktopNotifier final : public DesktopNotifier {
    Q_OBJECT
public:
    explicit FreedesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    bool isAvailable(bool withEdit) const override;
    void notify(const QString &message, const QString &iconName, const QImage &picture, bool withEdit,
                int timeoutMs) override;
    void withdraw() override;

    static inline const QString editActionKey = QStringLiteral("edit");

private Q_SLOTS:
    void handleActionInvoked(uint id, const QString &action);
    void handleClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    bool m_answered = false;
    QStringList m_capabilities;
    // The notification shown now (replaced by the next), and the last one sent: a server may
    // report it closed before it reports its Edit.
    uint m_current = 0;
    uint m_last = 0;
};

} // namespace quarlo
