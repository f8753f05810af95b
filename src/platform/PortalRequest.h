#pragma once
// One request to the desktop portal (org.freedesktop.portal.Desktop) that answers through a
// Request object: the call carries a fresh handle_token, the Response signal is watched on the
// path that token gives before the call goes out (so a fast answer is not missed), and again on
// the path the call returns should that differ. Reports exactly one of responded() (the portal's
// response code, 0 success, 1 cancelled by the person, 2 otherwise ended, and its results) or
// failed() (the D-Bus error name, e.g. when no portal or no such interface exists). Past
// `timeoutMs` without an answer the request is closed and fails with "timeout".
#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

namespace quarlo {

class PortalRequest : public QObject {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

    // `arguments` come first; `options` (with handle_token added) is the last argument.
    PortalRequest(const QDBusConnection &bus, const QString &interface, const QString &method,
                  const QVariantList &arguments, QVariantMap options, int timeoutMs,
                  QObject *parent = nullptr);
    ~PortalRequest() override;

    // Asks the portal to close the request (its dialog goes away); no report follows.
    void close();

    // The object path a request with `token` gets from a connection named `uniqueName`.
    static QString requestPath(const QString &uniqueName, const QString &token);

Q_SIGNALS:
    void responded(uint response, const QVariantMap &results);
    void failed(const QString &error);

private Q_SLOTS:
    void handleResponse(uint response, const QVariantMap &results);

private:
    void watch(const QString &requestPath);
    void unwatch();
    void finish();

    QDBusConnection m_bus;
    QString m_watched;
    QTimer m_timeout;
    bool m_done = false;
};

} // namespace quarlo
