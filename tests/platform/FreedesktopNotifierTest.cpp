#include "TestSupport.h"

#include "PrivateBus.h"
#include "platform/FreedesktopNotifier.h"
#include "platform/NotificationImage.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

// A notification server on a private bus, speaking the real interface.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Received {
        uint replaces;
        QString summary;
        QStringList actions;
        QSize image;
        int stride;
        qsizetype bytes;
        int timeout;
    };
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
    QList<Received> received;
    QList<uint> closed;

public Q_SLOTS:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString &, uint replaces, const QString &, const QString &summary, const QString &,
                const QStringList &actions, const QVariantMap &hints, int timeout) {
        Received r{replaces, summary, actions, {}, 0, 0, timeout};
        if (hints.contains(QStringLiteral("image-data"))) {
            const QDBusArgument argument = hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
            int width = 0, height = 0, stride = 0, bits = 0, channels = 0;
            bool alpha = false;
            QByteArray pixels;
            argument.beginStructure();
            argument >> width >> height >> stride >> alpha >> bits >> channels >> pixels;
            argument.endStructure();
            r.image = QSize(width, height);
            r.stride = stride;
            r.bytes = pixels.size();
        }
        received << r;
        return replaces ? replaces : uint(received.size() + 40);
    }
    void CloseNotification(uint id) { closed << id; }
};

} // namespace

TEST(FreedesktopNotifier, ShowsThumbnailAndEditReplacesItsLastAndReportsEdit) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    QDBusConnection server = bus.connect(QStringLiteral("server"));
    FakeNotificationServer fake;
    ASSERT_TRUE(server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                      QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(server.registerService(QStringLiteral("org.freedesktop.Notifications")));

    FreedesktopNotifier notifier(bus.connect(QStringLiteral("client")));
    ASSERT_TRUE(test::waitUntil([&] { return notifier.isAvailable(true); }, 5000));

    QImage picture(600, 300, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    notifier.notify(QStringLiteral("Copied"), QString(), picture, true, 3500);
    ASSERT_TRUE(test::waitUntil([&] { return fake.received.size() == 1; }, 5000));
    // Let the id come back before the next one replaces it.
    test::waitUntil([] { return false; }, 100);
    notifier.notify(QStringLiteral("Capture failed"), QString(), {}, false, 2300);
    ASSERT_TRUE(test::waitUntil([&] { return fake.received.size() == 2; }, 5000));

    const auto &first = fake.received[0];
    EXPECT_EQ(first.replaces, 0u);
    EXPECT_EQ(first.summary, QStringLiteral("Copied"));
    EXPECT_EQ(first.actions, (QStringList{FreedesktopNotifier::editActionKey, qtTrId("Edit")}));
    EXPECT_EQ(first.image, QSize(256, 128));
    EXPECT_EQ(first.bytes, qsizetype(first.stride) * 128);
    EXPECT_EQ(first.timeout, 3500);
    const auto &second = fake.received[1];
    EXPECT_EQ(second.replaces, 41u);
    EXPECT_TRUE(second.actions.isEmpty());
    EXPECT_EQ(second.image, QSize());

    int edits = 0;
    QObject::connect(&notifier, &DesktopNotifier::editRequested, [&] { ++edits; });
    const auto invoke = [&](uint id, const QString &action) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("ActionInvoked"));
        signal << id << action;
        server.send(signal);
    };
    invoke(7, FreedesktopNotifier::editActionKey); // another program's notification
    invoke(41, QStringLiteral("default"));
    invoke(41, FreedesktopNotifier::editActionKey);
    ASSERT_TRUE(test::waitUntil([&] { return edits > 0; }, 5000));
    test::waitUntil([] { return false; }, 100);
    EXPECT_EQ(edits, 1);

    notifier.withdraw();
    ASSERT_TRUE(test::waitUntil([&] { return !fake.closed.isEmpty(); }, 5000));
    EXPECT_EQ(fake.closed, QList<uint>{41});
}

TEST(FreedesktopNotifier, WithoutAServerOrWithoutActionsItStandsAside) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    FreedesktopNotifier none(bus.connect(QStringLiteral("client")));
    test::waitUntil([] { return false; }, 300);
    EXPECT_FALSE(none.isAvailable(false));

    QDBusConnection server = bus.connect(QStringLiteral("server"));
    FakeNotificationServer fake;
    fake.capabilities = {QStringLiteral("body")};
    server.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                          QDBusConnection::ExportAllSlots);
    server.registerService(QStringLiteral("org.freedesktop.Notifications"));
    FreedesktopNotifier plain(bus.connect(QStringLiteral("client2")));
    ASSERT_TRUE(test::waitUntil([&] { return plain.isAvailable(false); }, 5000));
    EXPECT_FALSE(plain.isAvailable(true));
}

TEST(NotificationImage, ThumbnailsFitTheBoundAndKeepTheirShape) {
    struct Row {
        QSize in;
        QSize out;
    };
    for (const Row &row : std::vector<Row>{
             {{600, 300}, {256, 128}}, {{100, 50}, {100, 50}}, {{300, 3000}, {25, 256}}, {{0, 0}, {0, 0}}}) {
        QImage image(row.in, QImage::Format_RGB32);
        if (!image.isNull())
            image.fill(Qt::blue);
        const QImage thumb = NotificationImage::thumbnail(image);
        EXPECT_EQ(thumb.size(), row.out);
        if (!thumb.isNull()) {
            EXPECT_EQ(thumb.format(), QImage::Format_RGBA8888);
        }
    }
}

#include "FreedesktopNotifierTest.moc"
