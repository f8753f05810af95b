// The permissions section: rows and information box by state, its refresh while on screen, and
// the delayed opening of the desktop settings.
#include "PreferencesFixture.h"
#include "core/Notifications.h"
#include "preferences/DesktopSettingsCommand.h"
#include "preferences/PermissionRowView.h"
#include "preferences/PermissionsSectionView.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>

namespace {

using Permission = PermissionsSectionView::Permission;

class PermissionsSectionTest : public PreferencesTest {};

TEST_F(PermissionsSectionTest, ShowsStateAndStopsPollingOnceBothGranted) {
    probe.trusted = false;
    probe.screen = false;
    PermissionsSectionView section(probe);
    section.show();
    EXPECT_TRUE(section.isPolling());
    EXPECT_TRUE(section.isListening());
    EXPECT_FALSE(section.accessibilityRow()->isGranted());
    EXPECT_TRUE(section.accessibilityRow()->allowButton()->isVisible());
    EXPECT_TRUE(section.informationBox()->isVisible());
    EXPECT_TRUE(posted.isEmpty());

    probe.screen = true;
    section.refreshPermissions();
    EXPECT_TRUE(section.screenRecordingRow()->isGranted());
    EXPECT_TRUE(section.informationBox()->isVisible());
    EXPECT_TRUE(section.isPolling());

    probe.trusted = true;
    section.refreshPermissions();
    section.refreshPermissions();
    EXPECT_EQ(posted, QStringList{Notifications::AccessibilityPermissionsGranted})
        << "once, when trust turns on";
    EXPECT_FALSE(section.informationBox()->isVisible());
    EXPECT_FALSE(section.accessibilityRow()->allowButton()->isVisible());
    EXPECT_FALSE(section.isPolling());
    EXPECT_TRUE(section.isListening());

    // Revoked: only the notification tells the section now.
    probe.trusted = false;
    NotificationCenter::shared().post(Notifications::PermissionsStatusChanged);
    EXPECT_TRUE(section.accessibilityRow()->isGranted()) << "the reaction is deferred";
    EXPECT_TRUE(test::waitUntil([&] { return !section.accessibilityRow()->isGranted(); }));

    section.hide();
    EXPECT_FALSE(section.isPolling());
    EXPECT_FALSE(section.isListening());
}

TEST_F(PermissionsSectionTest, PollsEverySecondWhileShown) {
    probe.trusted = false;
    PermissionsSectionView section(probe);
    section.show();
    // The first window shown makes the application active, which refreshes the section at once
    // (as it should); let that happen first so that only the timer can see the change below.
    test::waitUntil([] { return qGuiApp->applicationState() == Qt::ApplicationActive; }, 2000);
    ASSERT_FALSE(section.hasAccessibility());
    probe.trusted = true;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(test::waitUntil([&] { return section.hasAccessibility(); }, 3000));
    EXPECT_GE(clock.elapsed(), 800);
}

TEST_F(PermissionsSectionTest, RequestsOpenTheSettingsAfterHalfASecond) {
    probe.trusted = false;
    probe.screen = false;
    PermissionsSectionView section(probe);
    QList<Permission> opened;
    section.setSettingsOpener([&](Permission permission) { opened << permission; });
    section.show();

    QElapsedTimer clock;
    clock.start();
    section.accessibilityRow()->allowButton()->click();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return !opened.isEmpty(); }, 2000));
    EXPECT_GE(clock.elapsed(), 450);
    section.screenRecordingRow()->allowButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return opened.size() == 2; }, 2000));
    EXPECT_EQ(opened, QList<Permission>({Permission::accessibility, Permission::screenRecording}));
    EXPECT_TRUE(posted.isEmpty()) << "a request changes no state itself";
}

TEST(DesktopSettingsCommand, KnownDesktopsOnly) {
    const DesktopSettingsCommand gnome{QStringLiteral("gnome-control-center"), {QStringLiteral("keyboard")}};
    const DesktopSettingsCommand kde{QStringLiteral("systemsettings"), {QStringLiteral("kcm_keys")}};
    const std::pair<const char16_t *, std::optional<DesktopSettingsCommand>> cases[] = {
        {u"GNOME", gnome},
        {u"ubuntu:GNOME", gnome},
        {u"KDE", kde},
        {u"kde", kde},
        {u"XFCE", std::nullopt},
        {u"", std::nullopt},
        {u"GNOME; rm -rf ~", std::nullopt},
    };
    for (const auto &[desktop, expected] : cases)
        EXPECT_EQ(DesktopSettingsCommand::keyboardShortcuts(QStringView(desktop)), expected)
            << QString::fromUtf16(desktop).toStdString();
    EXPECT_FALSE((DesktopSettingsCommand{QStringLiteral("quarlo-no-such-program"), {}}.launch()));
}

} // namespace
