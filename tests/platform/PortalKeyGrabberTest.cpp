// The GlobalShortcuts client against the scripted portal of the end-to-end tests, on a bus of
// the test's own: what it binds, how a change replaces the old session, and what fires.
#include "PrivateBus.h"
#include "TestSupport.h"

#include "platform/PortalKeyGrabber.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

constexpr std::uint64_t shift = 0x20000, option = 0x80000, control = 0x40000;

class FakePortal {
public:
    explicit FakePortal(PrivateBus &bus)
        : m_bus(bus.connect(QStringLiteral("control"))) {
        m_process.setProcessEnvironment(bus.environment());
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's python3, which has python3-gi; the script sits beside the end-to-end tests.
        const QString script = QDir::cleanPath(QStringLiteral(QUARLO_TEST_DATA "/../e2e/fake_portal.py"));
        m_process.start(QStringLiteral("/usr/bin/python3"), {script});
        running = m_process.waitForStarted(5000) &&
                  test::waitUntil(
                      [this] {
                          return m_bus.interface()
                              ->isServiceRegistered(QStringLiteral("org.quarlo.E2E.FakePortal"))
                              .value();
                      },
                      10000);
    }
    ~FakePortal() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString call(const QString &method, const QString &argument = {}) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QStringLiteral("org.quarlo.E2E.FakePortal"), QStringLiteral("/"),
                                           QStringLiteral("org.quarlo.E2E.FakePortal"), method);
        if (!argument.isNull())
            message << argument;
        const QDBusMessage reply = m_bus.call(message, QDBus::Block, 5000);
        return reply.arguments().isEmpty() ? QString() : reply.arguments().front().toString();
    }
    QJsonArray calls(const QString &method) {
        QJsonArray found;
        for (const QJsonValue &entry :
             QJsonDocument::fromJson(call(QStringLiteral("Calls")).toUtf8()).array()) {
            if (entry[QStringLiteral("method")].toString() == method)
                found.append(entry);
        }
        return found;
    }
    bool running = false;

private:
    QDBusConnection m_bus;
    QProcess m_process;
};

// What one BindShortcuts carried: id -> preferred_trigger.
QMap<QString, QString> triggers(const QJsonValue &bind) {
    QMap<QString, QString> result;
    for (const QJsonValue &shortcut : bind[QStringLiteral("args")][1].toArray())
        result.insert(shortcut[0].toString(), shortcut[1][QStringLiteral("preferred_trigger")].toString());
    return result;
}

} // namespace

TEST(PortalKeyGrabber, BindsTheGrabsAndAChangeReplacesTheSession) {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        GTEST_SKIP() << "no dbus-daemon";
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    FakePortal fake(bus);
    ASSERT_TRUE(fake.running) << "the scripted portal did not start (python3-gi)";

    std::unique_ptr<PortalKeyGrabber> grabber =
        PortalKeyGrabber::create(bus.connect(QStringLiteral("client")));
    ASSERT_NE(grabber, nullptr);
    QList<KeyPress> pressed;
    const auto record = [&](const KeyPress &press) { pressed << press; };

    auto area = grabber->grab(5, shift | option, record);
    auto window = grabber->grab(20, shift | option, record);
    ASSERT_TRUE(area.token && window.token);
    grabber->describe(*area.token, QStringLiteral("capture-area"), QStringLiteral("Screenshot"));
    grabber->describe(*window.token, QStringLiteral("capture-window"), QStringLiteral("Window Capture"));
    ASSERT_TRUE(
        test::waitUntil([&] { return fake.calls(QStringLiteral("BindShortcuts")).size() == 1; }, 5000));
    // One round of grabs, one session, one bind.
    EXPECT_EQ(fake.calls(QStringLiteral("CreateSession")).size(), 1);
    EXPECT_EQ(triggers(fake.calls(QStringLiteral("BindShortcuts"))[0]),
              (QMap<QString, QString>{{QStringLiteral("capture-area"), QStringLiteral("SHIFT+ALT+4")},
                                      {QStringLiteral("capture-window"), QStringLiteral("SHIFT+ALT+t")}}));
    ASSERT_TRUE(test::waitUntil([&] { return grabber->boundTriggers().size() == 2; }, 5000));

    EXPECT_EQ(fake.call(QStringLiteral("Activate"), QStringLiteral("capture-area")), QStringLiteral("1"));
    ASSERT_TRUE(test::waitUntil([&] { return !pressed.isEmpty(); }, 5000));
    EXPECT_EQ(pressed, QList<KeyPress>{(KeyPress{5, shift | option})});

    // A changed area shortcut: everything is bound anew in a fresh session, the old one closed.
    const QString oldSession =
        fake.calls(QStringLiteral("BindShortcuts"))[0][QStringLiteral("args")][0].toString();
    grabber->ungrab(*area.token);
    grabber->ungrab(*window.token);
    area = grabber->grab(30, control | option, record);
    window = grabber->grab(20, shift | option, record);
    grabber->describe(*area.token, QStringLiteral("capture-area"), QStringLiteral("Screenshot"));
    grabber->describe(*window.token, QStringLiteral("capture-window"), QStringLiteral("Window Capture"));
    ASSERT_TRUE(
        test::waitUntil([&] { return fake.calls(QStringLiteral("BindShortcuts")).size() == 2; }, 5000));
    const QJsonArray closes = fake.calls(QStringLiteral("Session.Close"));
    ASSERT_EQ(closes.size(), 1);
    EXPECT_EQ(closes[0][QStringLiteral("args")][0].toString(), oldSession);
    EXPECT_EQ(triggers(fake.calls(QStringLiteral("BindShortcuts"))[1]).value(QStringLiteral("capture-area")),
              QStringLiteral("CTRL+ALT+a"));

    pressed.clear();
    EXPECT_EQ(fake.call(QStringLiteral("Activate"), QStringLiteral("capture-window")), QStringLiteral("1"));
    ASSERT_TRUE(test::waitUntil([&] { return !pressed.isEmpty(); }, 5000));
    EXPECT_EQ(pressed, QList<KeyPress>{(KeyPress{20, shift | option})});

    // Everything released: the session goes and nothing fires any more.
    grabber->ungrab(*area.token);
    grabber->ungrab(*window.token);
    ASSERT_TRUE(
        test::waitUntil([&] { return fake.calls(QStringLiteral("Session.Close")).size() == 2; }, 5000));
    pressed.clear();
    EXPECT_EQ(fake.call(QStringLiteral("Activate"), QStringLiteral("capture-window")), QStringLiteral("0"));
    test::waitUntil([] { return false; }, 100);
    EXPECT_TRUE(pressed.isEmpty());
}

TEST(PortalKeyGrabber, APortalWithoutGlobalShortcutsGivesNoGrabber) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    EXPECT_EQ(PortalKeyGrabber::create(bus.connect(QStringLiteral("client"))), nullptr) << "no portal at all";
    FakePortal fake(bus);
    ASSERT_TRUE(fake.running);
    fake.call(QStringLiteral("Configure"),
              QStringLiteral(R"({"interfaces": ["Screenshot"], "owned": true})"));
    EXPECT_EQ(PortalKeyGrabber::create(bus.connect(QStringLiteral("client2"))), nullptr);
}
