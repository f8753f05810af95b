#include "platform/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

namespace quarlo {

namespace {
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

QString freshToken() {
    return QStringLiteral("quarlo%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
}
} // namespace

QString PortalRequest::requestPath(const QString &uniqueName, const QString &token) {
    QString sender = uniqueName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

PortalRequest::PortalRequest(const QDBusConnection &bus, const QString &interface, const QString &method,
                             const QVariantList &arguments, QVariantMap options, int timeoutMs,
                             QObject *parent)
    : QObject(parent)
    , m_bus(bus) {
    const QString token = freshToken();
    options.insert(QStringLiteral("handle_token"), token);
    watch(requestPath(m_bus.baseService(), token));

    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(QVariantList(arguments) << options);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *self) {
        self->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *self;
        if (m_done)
            return;
        if (reply.isError()) {
            finish();
            Q_EMIT failed(reply.error().name());
            return;
        }
        // An older portal picks the path itself.
        const QString handle = reply.value().path();
        if (handle != m_watched) {
            unwatch();
            watch(handle);
        }
    });

    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        close();
        Q_EMIT failed(QStringLiteral("timeout"));
    });
    m_timeout.start(timeoutMs);
}

PortalRequest::~PortalRequest() {
    if (!m_done)
        close();
}

void PortalRequest::watch(const QString &requestPath) {
    m_watched = requestPath;
    // Any sender: the path is ours alone, and the portal may still be starting.
    m_bus.connect(QString(), requestPath, requestInterface, QStringLiteral("Response"), this,
                  SLOT(handleResponse(uint, QVariantMap)));
}

void PortalRequest::unwatch() {
    if (m_watched.isEmpty())
        return;
    m_bus.disconnect(QString(), m_watched, requestInterface, QStringLiteral("Response"), this,
                     SLOT(handleResponse(uint, QVariantMap)));
    m_watched.clear();
}

void PortalRequest::finish() {
    m_done = true;
    m_timeout.stop();
    unwatch();
}

void PortalRequest::close() {
    if (m_done)
        return;
    const QString watched = m_watched;
    finish();
    if (!watched.isEmpty())
        m_bus.asyncCall(
            QDBusMessage::createMethodCall(service, watched, requestInterface, QStringLiteral("Close")));
}

void PortalRequest::handleResponse(uint response, const QVariantMap &results) {
    if (m_done)
        return;
    finish();
    Q_EMIT responded(response, results);
}

} // namespace quarlo
