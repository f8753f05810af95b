#include "TestSupport.h"

#include "app/PermissionMonitor.h"
#include "platform/PermissionModel.h"
#include "platform/PermissionProbe.h"
#include "preferences/PermissionsSectionView.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace quarlo;

namespace {

class FakeProbe final : public PermissionProbe {
public:
    bool accessibilityTrusted() const override {
        ++accessibilityChecks;
        return trusted;
    }
    bool screenRecordingGranted() const override {
        ++screenChecks;
        return screen;
    }
    bool answersCanChange() const override { return canChange; }

    bool canChange = true;
    bool trusted = false;
    bool screen = false;
    mutable int accessibilityChecks = 0;
    mutable int screenChecks = 0;
};

class PermissionMonitorTest : public ::testing::Test {
protected:
    void SetUp() override { makeMonitor(); }

    // A fresh model and the monitor observing it.
    void makeMonitor() {
        monitor.reset();
        model = std::make_unique<PermissionModel>(probe, [this] { return now; });
        QObject::connect(model.get(), &PermissionModel::accessibilityPermissionsGranted, &context,
                         [this] { log.push_back("accessibilityPermissionsGranted"); });
        QObject::connect(model.get(), &PermissionModel::permissionsStatusChanged, &context,
                         [this] { log.push_back("permissionsStatusChanged"); });
        monitor = std::make_unique<PermissionMonitor>(*model, [this] { log.push_back("register"); });
    }

    // Runs what the monitor queued.
    void drain() { QCoreApplication::processEvents(); }

    FakeProbe probe;
    double now = 1000.0;
    std::vector<std::string> log;
    QObject context;
    std::unique_ptr<PermissionModel> model;
    std::unique_ptr<PermissionMonitor> monitor;
};

using Log = std::vector<std::string>;
const std::string kGranted = "accessibilityPermissionsGranted";
const std::string kChanged = "permissionsStatusChanged";

} // namespace

TEST_F(PermissionMonitorTest, StartsFalseWithNoCheckTimeAndNoTimer) {
    EXPECT_FALSE(monitor->lastAccessibilityStatus());
    EXPECT_FALSE(monitor->lastScreenRecordingStatus());
    EXPECT_FALSE(monitor->lastScreenRecordingCheckTime().has_value());
    EXPECT_EQ(monitor->permissionsCheckTimer(), nullptr);
}

TEST_F(PermissionMonitorTest, AccessibilityCheckAtLaunchRegistersLaterOnlyWhenTrusted) {
    monitor->checkAccessibilityPermission();
    drain();
    EXPECT_EQ(log, Log{});

    probe.trusted = true;
    monitor->checkAccessibilityPermission();
    EXPECT_EQ(log, Log{}); // queued, not run inside the call
    drain();
    EXPECT_EQ(log, Log{"register"});
}

TEST_F(PermissionMonitorTest, StartTakesTheProbesStateAndStartsTheOneSecondPoll) {
    probe.trusted = true;
    probe.screen = true;
    monitor->startPermissionMonitoring();
    EXPECT_TRUE(monitor->lastAccessibilityStatus());
    EXPECT_TRUE(monitor->lastScreenRecordingStatus());
    EXPECT_FALSE(monitor->lastScreenRecordingCheckTime().has_value());
    ASSERT_NE(monitor->permissionsCheckTimer(), nullptr);
    EXPECT_TRUE(monitor->permissionsCheckTimer()->isActive());
    EXPECT_EQ(monitor->permissionsCheckTimer()->interval(), 1000);
    EXPECT_FALSE(monitor->permissionsCheckTimer()->isSingleShot());

    drain();
    EXPECT_EQ(log, Log{"register"}); // no notification: nothing changed yet

    const int before = probe.accessibilityChecks;
    EXPECT_TRUE(test::waitUntil([&] { return probe.accessibilityChecks > before; }, 3000));
}

TEST_F(PermissionMonitorTest, ScreenRecordingPreflightIsThrottledToOncePerTenSeconds) {
    monitor->startPermissionMonitoring();
    const int atStart = probe.screenChecks;
    struct Step {
        double time;
        int preflights; // since start
    };
    const Step steps[] = {{1000.0, 1}, {1005.0, 1}, {1010.0, 1}, {1010.5, 2},
                          {1011.0, 2}, {1020.5, 2}, {1020.6, 3}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.time);
        now = step.time;
        monitor->checkPermissions();
        EXPECT_EQ(probe.screenChecks - atStart, step.preflights);
    }
    EXPECT_EQ(monitor->lastScreenRecordingCheckTime(), 1020.6);
    EXPECT_EQ(probe.accessibilityChecks, 1 + 7); // accessibility is asked on every poll
}

TEST_F(PermissionMonitorTest, ScreenRecordingOnceGrantedStaysGranted) {
    monitor->startPermissionMonitoring();
    probe.screen = true;
    monitor->checkPermissions();
    EXPECT_TRUE(monitor->lastScreenRecordingStatus());

    probe.screen = false;
    const int checks = probe.screenChecks;
    now += 100;
    monitor->checkPermissions();
    EXPECT_TRUE(monitor->lastScreenRecordingStatus());
    EXPECT_EQ(probe.screenChecks, checks);
    drain();
    EXPECT_EQ(log, Log{kChanged});
}

TEST_F(PermissionMonitorTest, ChangesArePostedAfterThePollInTheOrderGiven) {
    struct Case {
        const char *name;
        bool trustedBefore, screenBefore, trustedAfter, screenAfter;
        Log expected;
    };
    const Case cases[] = {
        {"trust granted", false, false, true, false, {"register", kGranted, kChanged}},
        {"trust revoked", true, false, false, false, {kChanged}},
        {"screen granted", false, false, false, true, {kChanged}},
        {"both granted", false, false, true, true, {"register", kGranted, kChanged, kChanged}},
        {"nothing changed", true, true, true, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        probe.trusted = c.trustedBefore;
        probe.screen = c.screenBefore;
        makeMonitor();
        monitor->startPermissionMonitoring();
        drain();
        log.clear();

        probe.trusted = c.trustedAfter;
        probe.screen = c.screenAfter;
        monitor->checkPermissions();
        EXPECT_EQ(log, Log{});
        EXPECT_EQ(monitor->lastAccessibilityStatus(), c.trustedAfter);
        drain();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(PermissionMonitorTest, QueuedWorkDiesWithTheMonitor) {
    monitor->startPermissionMonitoring();
    probe.trusted = true;
    probe.screen = true;
    monitor->checkPermissions();
    monitor.reset();
    drain();
    EXPECT_EQ(log, Log{});
}

TEST_F(PermissionMonitorTest, RestartingKeepsOneTimer) {
    monitor->startPermissionMonitoring();
    monitor->startPermissionMonitoring();
    EXPECT_EQ(model->findChildren<QTimer *>().size(), 1);
    EXPECT_TRUE(monitor->findChildren<QTimer *>().isEmpty()) << "the monitor polls nothing itself";
}

// An X11 session: what the start reads is the answer for good, so nothing polls for the rest of
// the session, and a later check (the application becoming active) asks nothing either.
TEST_F(PermissionMonitorTest, NoPollWhereTheAnswersCannotChange) {
    for (const bool trusted : {true, false}) {
        SCOPED_TRACE(trusted ? "trusted" : "not trusted");
        probe.canChange = false;
        probe.trusted = probe.screen = trusted;
        monitor->startPermissionMonitoring();
        EXPECT_EQ(monitor->lastAccessibilityStatus(), trusted);
        EXPECT_EQ(monitor->permissionsCheckTimer(), nullptr);
        EXPECT_TRUE(model->findChildren<QTimer *>().isEmpty());
        const int accessibility = probe.accessibilityChecks;
        const int screen = probe.screenChecks;
        probe.trusted = probe.screen = !trusted;
        monitor->checkPermissions();
        drain();
        EXPECT_EQ(probe.accessibilityChecks, accessibility);
        EXPECT_EQ(probe.screenChecks, screen);
        EXPECT_EQ(log, trusted ? Log{"register"} : Log{});
        log.clear();
    }
    // A probe whose answers can change again (a restart in another session) polls again.
    probe.canChange = true;
    monitor->startPermissionMonitoring();
    ASSERT_NE(monitor->permissionsCheckTimer(), nullptr);
    EXPECT_TRUE(monitor->permissionsCheckTimer()->isActive());
}

// The controller and an open permissions section share the model's one poll: one probe read
// reaches both, and once the probe says nothing can change any more the poll stops for both.
TEST_F(PermissionMonitorTest, OnePollFeedsTheMonitorAndTheSectionAndStopsForGood) {
    monitor->startPermissionMonitoring();
    PermissionsSectionView section(*model);
    section.setSettingsOpener([](PermissionsSectionView::Permission) {});
    section.show();
    drain();
    log.clear();
    EXPECT_TRUE(section.isPolling());
    EXPECT_EQ(model->findChildren<QTimer *>().size(), 1) << "one poll for both observers";

    probe.trusted = true;
    const int before = probe.accessibilityChecks;
    model->poll();
    EXPECT_EQ(probe.accessibilityChecks, before + 1);
    EXPECT_TRUE(monitor->lastAccessibilityStatus());
    ASSERT_TRUE(test::waitUntil([&] { return section.hasAccessibility(); }, 500));
    EXPECT_EQ(std::count(log.begin(), log.end(), "register"), 1);
    EXPECT_EQ(log.front(), "register");

    section.hide();
    EXPECT_TRUE(model->isPolling()) << "the controller still watches";

    probe.canChange = false;
    model->poll();
    EXPECT_EQ(monitor->permissionsCheckTimer(), nullptr);
    section.show();
    EXPECT_FALSE(section.isPolling());
    const int asked = probe.accessibilityChecks + probe.screenChecks;
    monitor->checkPermissions();
    model->poll();
    EXPECT_EQ(probe.accessibilityChecks + probe.screenChecks, asked) << "no poll asks anything now";
}
