#pragma once
// Global shortcuts through the desktop portal (org.freedesktop.portal.GlobalShortcuts), for a
// Wayland session, where no program sees the keys aimed at others. Grabs are collected and, once
// the current round of grabs and ungrabs is over, bound together in a fresh portal session
// (CreateSession, then BindShortcuts with each grab's combination as preferred_trigger); an older
// session is closed first, so a changed shortcut replaces the old one. The desktop may let the
// person confirm or change the trigger; its Activated signal runs the grab's callback with the
// grabbed combination as the press. Each grab is known to the desktop by its id and description
// (describe()), which stay the same across changes of the combination.
#include "platform/KeyGrabber.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <map>

namespace quarlo {

class PortalRequest;

class PortalKeyGrabber final : public QObject, public KeyGrabber {
    Q_OBJECT
public:
    // Null when the portal on `bus` offers no GlobalShortcuts interface.
    static std::unique_ptr<PortalKeyGrabber> create(const QDBusConnection &bus);

    bool isAvailable() const override { return true; }
    Result grab(int evdevCode, std::uint64_t modifierFlags, Callback callback) override;
    void ungrab(Token token) override;
    void describe(Token token, const QString &id, const QString &description) override;

    // The triggers the desktop reported for the bound shortcuts, by id (for diagnostics).
    const QVariantMap &boundTriggers() const { return m_boundTriggers; }

private Q_SLOTS:
    void handleActivated(const QDBusMessage &message);

private:
    explicit PortalKeyGrabber(const QDBusConnection &bus);

    struct Grab {
        KeyPress press;
        Callback callback;
        QString id;
        QString description;
    };

    void scheduleBind();
    void bind();
    void bindInSession();
    void requestFailed(PortalRequest *request, const QString &error);
    void closeSession();

    QDBusConnection m_bus;
    std::map<Token, Grab> m_grabs;
    Token m_nextToken = 1;
    QTimer m_bindLater;
    QPointer<PortalRequest> m_request;
    QString m_session;
    bool m_bindAgain = false;
    QVariantMap m_boundTriggers;
};

} // namespace quarlo
