#include "platform/PortalKeyGrabber.h"

#include "platform/PortalAccelerator.h"
#include "platform/PortalRequest.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <cstdio>

namespace quarlo {

namespace {
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
// CreateSession answers at once; BindShortcuts may wait for the person in a dialog.
constexpr int sessionTimeoutMs = 30'000;
constexpr int bindTimeoutMs = 10 * 60'000;

// One element of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

QString pathOf(const QVariant &value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}
} // namespace

} // namespace quarlo

Q_DECLARE_METATYPE(quarlo::PortalShortcut)

namespace quarlo {

std::unique_ptr<PortalKeyGrabber> PortalKeyGrabber::create(const QDBusConnection &bus) {
    if (!bus.isConnected())
        return nullptr;
    QDBusMessage get = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 3000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return nullptr;
    return std::unique_ptr<PortalKeyGrabber>(new PortalKeyGrabber(bus));
}

PortalKeyGrabber::PortalKeyGrabber(const QDBusConnection &bus)
    : m_bus(bus) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    m_bindLater.setSingleShot(true);
    m_bindLater.setInterval(0);
    connect(&m_bindLater, &QTimer::timeout, this, &PortalKeyGrabber::bind);
    m_bus.connect(QString(), PortalRequest::path, shortcutsInterface, QStringLiteral("Activated"), this,
                  SLOT(handleActivated(QDBusMessage)));
}

KeyGrabber::Result PortalKeyGrabber::grab(int evdevCode, std::uint64_t modifierFlags, Callback callback) {
    if (!PortalAccelerator::fromKey(evdevCode, modifierFlags))
        return {std::nullopt, Failure::UnknownKey};
    const Token token = m_nextToken++;
    m_grabs[token] = Grab{
        {evdevCode, modifierFlags}, std::move(callback), QStringLiteral("shortcut-%1").arg(token), QString()};
    scheduleBind();
    return {token, Failure::None};
}

void PortalKeyGrabber::ungrab(Token token) {
    if (m_grabs.erase(token))
        scheduleBind();
}

void PortalKeyGrabber::describe(Token token, const QString &id, const QString &description) {
    const auto found = m_grabs.find(token);
    if (found == m_grabs.end())
        return;
    found->second.id = id;
    found->second.description = description;
    scheduleBind();
}

void PortalKeyGrabber::scheduleBind() {
    // A re-registration ungrabs and grabs everything at once: bind the outcome, once.
    m_bindLater.start();
}

void PortalKeyGrabber::bind() {
    if (m_request) {
        // The running request is for an older set.
        m_bindAgain = true;
        return;
    }
    closeSession();
    m_boundTriggers.clear();
    if (m_grabs.empty())
        return;
    const QString token = QStringLiteral("quarlo%1").arg(QRandomGenerator::global()->generate(), 0, 16);
    auto *request =
        new PortalRequest(m_bus, shortcutsInterface, QStringLiteral("CreateSession"), {},
                          {{QStringLiteral("session_handle_token"), token}}, sessionTimeoutMs, this);
    m_request = request;
    connect(request, &PortalRequest::responded, this,
            [this, request](uint response, const QVariantMap &results) {
                request->deleteLater();
                m_request.clear();
                if (response == 0)
                    m_session = pathOf(results.value(QStringLiteral("session_handle")));
                if (m_bindAgain || m_session.isEmpty()) {
                    m_bindAgain = false;
                    if (!m_session.isEmpty())
                        scheduleBind();
                    return;
                }
                bindInSession();
            });
    connect(request, &PortalRequest::failed, this,
            [this, request](const QString &error) { requestFailed(request, error); });
}

void PortalKeyGrabber::bindInSession() {
    QList<PortalShortcut> shortcuts;
    for (const auto &[token, grab] : m_grabs) {
        QVariantMap properties{
            {QStringLiteral("description"), grab.description.isEmpty() ? grab.id : grab.description}};
        if (const auto trigger = PortalAccelerator::fromKey(grab.press.evdevCode, grab.press.modifierFlags))
            properties.insert(QStringLiteral("preferred_trigger"), *trigger);
        shortcuts.push_back({grab.id, properties});
    }
    auto *request = new PortalRequest(
        m_bus, shortcutsInterface, QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(shortcuts), QString()}, {},
        bindTimeoutMs, this);
    m_request = request;
    connect(request, &PortalRequest::responded, this,
            [this, request](uint response, const QVariantMap &results) {
                request->deleteLater();
                m_request.clear();
                if (response == 0) {
                    const auto bound =
                        qdbus_cast<QList<PortalShortcut>>(results.value(QStringLiteral("shortcuts")));
                    for (const PortalShortcut &shortcut : bound)
                        m_boundTriggers.insert(
                            shortcut.id, shortcut.properties.value(QStringLiteral("trigger_description")));
                }
                if (std::exchange(m_bindAgain, false))
                    scheduleBind();
            });
    connect(request, &PortalRequest::failed, this,
            [this, request](const QString &error) { requestFailed(request, error); });
}

// Session creation and binding fail alike: nothing is bound, and a change that came meanwhile is
// tried again.
void PortalKeyGrabber::requestFailed(PortalRequest *request, const QString &error) {
    request->deleteLater();
    m_request.clear();
    std::fprintf(stderr, "quarlo: the desktop refused the global shortcuts (%s)\n", qPrintable(error));
    if (std::exchange(m_bindAgain, false))
        scheduleBind();
}

void PortalKeyGrabber::closeSession() {
    if (m_session.isEmpty())
        return;
    m_bus.asyncCall(QDBusMessage::createMethodCall(PortalRequest::service, m_session,
                                                   QStringLiteral("org.freedesktop.portal.Session"),
                                                   QStringLiteral("Close")));
    m_session.clear();
}

void PortalKeyGrabber::handleActivated(const QDBusMessage &message) {
    // (session_handle o, shortcut_id s, timestamp t, options a{sv})
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || pathOf(arguments[0]) != m_session || m_session.isEmpty())
        return;
    const QString id = arguments[1].toString();
    for (const auto &[token, grab] : m_grabs) {
        if (grab.id == id && grab.callback) {
            // The desktop already matched its trigger: hand over the combination as the press.
            const Callback callback = grab.callback;
            const KeyPress press = grab.press;
            callback(press);
            return;
        }
    }
}

} // namespace quarlo
