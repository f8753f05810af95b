#include "platform/FreedesktopNotifier.h"

#include "platform/NotificationImage.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace quarlo {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// The "image-data" hint: (iiibiiay) width, height, row stride, alpha, bits per sample, channels,
// pixels.
struct ImageData {
    QImage image;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ImageData &data) {
    const QImage &image = data.image;
    argument.beginStructure();
    argument << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ImageData &) {
    // Only ever sent.
    return argument;
}
} // namespace

} // namespace quarlo

Q_DECLARE_METATYPE(quarlo::ImageData)

namespace quarlo {

FreedesktopNotifier::FreedesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : DesktopNotifier(parent)
    , m_bus(bus) {
    qDBusRegisterMetaType<ImageData>();
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(handleActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(handleClosed(uint, uint)));
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *self) {
        self->deleteLater();
        const QDBusPendingReply<QStringList> reply = *self;
        if (reply.isError())
            return;
        m_capabilities = reply.value();
        m_answered = true;
    });
}

bool FreedesktopNotifier::isAvailable(bool withEdit) const {
    return m_answered && (!withEdit || m_capabilities.contains(QLatin1String("actions")));
}

void FreedesktopNotifier::notify(const QString &message, const QString &iconName, const QImage &picture,
                                 bool withEdit, int timeoutMs) {
    Q_UNUSED(iconName)
    QStringList actions;
    if (withEdit) {
        //% "Edit"
        actions << editActionKey << qtTrId("Edit");
    }
    QVariantMap hints;
    const QString appId = QGuiApplication::desktopFileName();
    if (!appId.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), appId);
    // A transient notification is not kept in the history of captures past.
    hints.insert(QStringLiteral("transient"), true);
    const QImage thumbnail = NotificationImage::thumbnail(picture);
    if (!thumbnail.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(ImageData{thumbnail}));

    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    call.setArguments(
        {QStringLiteral("Quarlo"), m_current, appId, message, QString(), actions, hints, timeoutMs});
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *self) {
        self->deleteLater();
        const QDBusPendingReply<uint> reply = *self;
        if (!reply.isError())
            m_current = m_last = reply.value();
    });
}

void FreedesktopNotifier::withdraw() {
    if (m_current == 0)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
    call.setArguments({m_current});
    m_bus.asyncCall(call);
    m_current = 0;
}

void FreedesktopNotifier::handleActionInvoked(uint id, const QString &action) {
    if (id != 0 && id == m_last && action == editActionKey)
        Q_EMIT editRequested();
}

void FreedesktopNotifier::handleClosed(uint id, uint) {
    if (id == m_current)
        m_current = 0;
}

} // namespace quarlo
