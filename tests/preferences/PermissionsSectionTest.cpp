// The permissions section: rows and information box by state, its refresh while on screen, and
// the delayed opening of the desktop settings.
#include "PreferencesFixture.h"
#include "preferences/PermissionRowView.h"
#include "preferences/PermissionsSectionView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

using namespace quarlo;

namespace {

using Permission = PermissionsSectionView::Permission;

class PermissionsSectionTest : public PreferencesTest {};

TEST_F(PermissionsSectionTest, ShowsStateAndStopsPollingOnceBothGranted) {
    probe.trusted = false;
    probe.screen = false;
    PermissionsSectionView section(model);
    section.setSettingsOpener([](Permission) {});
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
    EXPECT_EQ(posted, QStringList{"accessibilityPermissionsGranted"}) << "once, when trust turns on";
    EXPECT_FALSE(section.informationBox()->isVisible());
    EXPECT_FALSE(section.accessibilityRow()->allowButton()->isVisible());
    EXPECT_FALSE(section.isPolling());
    EXPECT_TRUE(section.isListening());

    // Revoked: only the notification tells the section now.
    probe.trusted = false;
    model.announcePermissionsStatusChanged();
    EXPECT_TRUE(section.accessibilityRow()->isGranted()) << "the reaction is deferred";
    EXPECT_TRUE(test::waitUntil([&] { return !section.accessibilityRow()->isGranted(); }));

    section.hide();
    EXPECT_FALSE(section.isPolling());
    EXPECT_FALSE(section.isListening());
}

TEST_F(PermissionsSectionTest, WithTheDefaultOpenerNoButtonOpensNothing) {
    // Screen capture has no settings page on any desktop; keyboard settings only on known ones.
    struct Row {
        const char *desktop;
        bool keyboardButton;
    };
    const QByteArray previous = qgetenv("XDG_CURRENT_DESKTOP");
    const QByteArray previousPath = qgetenv("PATH");
    // A KDE whose settings program is installed, and a GNOME whose is not.
    test::ScratchDir bin;
    QFile program(bin.file(QStringLiteral("systemsettings")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin.path().toUtf8());
    for (const Row &row : std::vector<Row>{{"", false}, {"sway", false}, {"GNOME", false}, {"KDE", true}}) {
        SCOPED_TRACE(row.desktop);
        qputenv("XDG_CURRENT_DESKTOP", row.desktop);
        probe.trusted = false;
        probe.screen = false;
        PermissionsSectionView section(model);
        section.show();
        EXPECT_EQ(section.accessibilityRow()->allowButton()->isVisible(), row.keyboardButton);
        EXPECT_FALSE(section.screenRecordingRow()->allowButton()->isVisible());
        const auto buttons = section.informationBox()->findChildren<QPushButton *>();
        EXPECT_EQ(
            std::count_if(buttons.begin(), buttons.end(), [](QPushButton *b) { return b->isVisible(); }),
            row.keyboardButton ? 1 : 0);
        // The note says which commands to bind.
        const auto labels = section.informationBox()->findChildren<QLabel *>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
            return label->isVisible() && label->text().contains(QStringLiteral("quarlo --capture-area")) &&
                   label->text().contains(QStringLiteral("quarlo --capture-window"));
        }));
    }
    qputenv("XDG_CURRENT_DESKTOP", previous);
    qputenv("PATH", previousPath);
}

// Where the answers cannot change, a missing permission stays missing: one refresh, no poll.
TEST_F(PermissionsSectionTest, NoPollWhereTheAnswersCannotChange) {
    probe.canChange = false;
    probe.trusted = false;
    probe.screen = false;
    PermissionsSectionView section(model);
    section.setSettingsOpener([](Permission) {});
    section.show();
    EXPECT_FALSE(section.isPolling());
    EXPECT_TRUE(section.isListening());
    EXPECT_FALSE(section.accessibilityRow()->isGranted());
    EXPECT_TRUE(section.informationBox()->isVisible());
}

TEST_F(PermissionsSectionTest, PollsEverySecondWhileShown) {
    probe.trusted = false;
    PermissionsSectionView section(model);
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
    PermissionsSectionView section(model);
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

} // namespace
