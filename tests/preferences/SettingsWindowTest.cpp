// The window offscreen: layout and sections by state, switches that persist across reopening,
// the shortcut recording of a section, and the end of a recording when the window closes.
#include "preferences/SettingsWindow.h"
#include "PreferencesFixture.h"
#include "core/Localization.h"
#include "core/Notifications.h"
#include "preferences/AboutSectionView.h"
#include "preferences/AppSettingsView.h"
#include "preferences/AppearanceSectionView.h"
#include "preferences/GeneralSectionView.h"
#include "preferences/HotKeySectionView.h"
#include "preferences/HotKeyView.h"
#include "preferences/SettingsContentView.h"
#include "preferences/TabCaptureHotKeySectionView.h"
#include "shortcuts/ShortcutRecorder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class SettingsWindowTest : public PreferencesTest {
protected:
    std::unique_ptr<SettingsWindow> open() {
        auto window = std::make_unique<SettingsWindow>(probe);
        window->show();
        return window;
    }

    static SettingsContentView *form(const SettingsWindow &window) {
        return qobject_cast<SettingsContentView *>(window.content()->detail());
    }

    // The object names of the form's sections, top to bottom.
    static QStringList sectionOrder(const SettingsWindow &window) {
        QList<QGroupBox *> boxes = form(window)->findChildren<QGroupBox *>();
        boxes.removeIf(
            [](QGroupBox *box) { return box->isHidden() || box->parentWidget()->inherits("QGroupBox"); });
        std::sort(boxes.begin(), boxes.end(), [](QGroupBox *a, QGroupBox *b) { return a->y() < b->y(); });
        QStringList names;
        for (QGroupBox *box : boxes)
            names << box->objectName();
        return names;
    }
};

TEST_F(SettingsWindowTest, SidebarDetailAndTitles) {
    auto window = open();
    EXPECT_EQ(window->windowTitle(), u"Preferences");
    AppSettingsView *view = window->content();
    ASSERT_EQ(view->sidebar()->count(), 2);
    EXPECT_EQ(view->sidebar()->item(0)->text(), qtTrId("Settings"));
    EXPECT_EQ(view->sidebar()->item(1)->text(), qtTrId("About"));
    EXPECT_GE(view->sidebar()->width(), 200);
    EXPECT_GE(view->detail()->parentWidget()->width(), 400);
    EXPECT_GE(view->detail()->parentWidget()->height(), 600);
    EXPECT_EQ(view->selectedTab(), SettingsTab::settings);
    EXPECT_EQ(view->detailTitle(), qtTrId("Preferences"));

    view->sidebar()->setCurrentRow(1);
    EXPECT_EQ(view->selectedTab(), SettingsTab::about);
    EXPECT_EQ(view->detailTitle(), qtTrId("About"));
    auto *version = view->detail()->findChild<QLabel *>(QStringLiteral("version"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), QStringLiteral(QUARLO_VERSION)) << "the version CMake stamped, unchanged";
    auto *app = view->detail()->findChild<QLabel *>(QStringLiteral("app"));
    ASSERT_TRUE(app);
    EXPECT_EQ(app->text(), qtTrId("Quarlo"));
}

TEST(AboutSectionView, VersionTextFallsBackToOnePointZero) {
    const std::pair<const char *, const char16_t *> cases[] = {
        {"0.1.0", u"0.1.0"}, {"2.0 beta", u"2.0 beta"}, {"", u"1.0"}, {nullptr, u"1.0"}};
    for (const auto &[stamped, shown] : cases)
        EXPECT_EQ(AboutSectionView::versionText(stamped), QString::fromUtf16(shown))
            << (stamped ? stamped : "none");
}

struct SectionCase {
    const char *name;
    bool trusted;
    bool screen;
    QStringList expected;
};

class SectionsByState : public SettingsWindowTest, public testing::WithParamInterface<SectionCase> {};

TEST_P(SectionsByState, PermissionsSectionOnlyWithoutTrust) {
    probe.trusted = GetParam().trusted;
    probe.screen = GetParam().screen;
    auto window = open();
    EXPECT_EQ(sectionOrder(*window), GetParam().expected);
}

const QStringList kCommonSections = {u"Global Shortcut"_s, u"Window Capture"_s, u"show dock icon"_s,
                                     u"copy to clipboard"_s, u"sound"_s};

INSTANTIATE_TEST_SUITE_P(
    States, SectionsByState,
    testing::Values(SectionCase{"BothGranted", true, true, kCommonSections},
                    SectionCase{"ScreenMissingOnly", true, false, kCommonSections},
                    SectionCase{"TrustMissing", false, true, QStringList{u"permissions"_s} + kCommonSections},
                    SectionCase{"BothMissing", false, false,
                                QStringList{u"permissions"_s} + kCommonSections}),
    [](const testing::TestParamInfo<SectionCase> &info) { return std::string(info.param.name); });

TEST_F(SettingsWindowTest, GeneralSectionsShareTheirHeader) {
    auto window = open();
    auto *appearance = form(*window)->findChild<AppearanceSectionView *>();
    auto *general = form(*window)->findChild<GeneralSectionView *>();
    ASSERT_TRUE(appearance && general);
    EXPECT_EQ(appearance->title(), qtTrId("general"));
    EXPECT_EQ(general->title(), appearance->title());
}

TEST_F(SettingsWindowTest, PermissionsSectionGoesAtTheNextChangeOnceTrusted) {
    probe.trusted = false;
    auto window = open();
    ASSERT_TRUE(form(*window)->permissionsSection());
    probe.trusted = true;
    form(*window)->findChild<GeneralSectionView *>()->toggle()->click();
    EXPECT_FALSE(form(*window)->permissionsSection());
    EXPECT_TRUE(test::waitUntil([&] { return sectionOrder(*window) == kCommonSections; }));
}

TEST_F(SettingsWindowTest, ToggledSwitchIsStoredAndSurvivesReopening) {
    const std::pair<const char *, bool Settings::*> switches[] = {
        {"show dock icon", &Settings::showDockIcon}, {"copy to clipboard", &Settings::copyToClipboard}};
    for (const auto &[name, field] : switches) {
        {
            auto window = open();
            auto *toggle = window->findChild<QCheckBox *>(QString::fromUtf8(name));
            ASSERT_TRUE(toggle) << name;
            ASSERT_TRUE(toggle->isChecked());
            posted.clear();
            mouseClick(toggle, QPoint(8, toggle->height() / 2));
            EXPECT_FALSE(loadSettings().*field) << name;
            EXPECT_EQ(count(Notifications::SettingsChanged), 1);
            EXPECT_EQ(count(Notifications::DockIconChanged), 1);
            window->close();
        }
        auto reopened = open();
        EXPECT_FALSE(reopened->findChild<QCheckBox *>(QString::fromUtf8(name))->isChecked()) << name;
    }
}

TEST_F(SettingsWindowTest, AboutAndBackReloadsTheRecord) {
    auto window = open();
    Settings changed;
    changed.showDockIcon = false;
    saveSettings(changed);
    window->content()->setSelectedTab(SettingsTab::about);
    window->content()->setSelectedTab(SettingsTab::settings);
    EXPECT_FALSE(form(*window)->findChild<AppearanceSectionView *>()->toggle()->isChecked());
}

// A key press as the window system hands it to the window: X key code as the native scan code.
void press(QWindow *window, int key, Qt::KeyboardModifiers modifiers, quint32 x11KeyCode) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, x11KeyCode, 0, 0);
    QCoreApplication::sendEvent(window, &event);
}

TEST_F(SettingsWindowTest, RecordsIntoTheClickedSection) {
    Settings stored;
    stored.hotkey = {18, ModifierFlag::Control};
    saveSettings(stored);
    auto window = open();
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    auto *tab = window->findChild<TabCaptureHotKeySectionView *>();
    ASSERT_TRUE(area && tab);

    mouseClick(tab->hotKeyView());
    EXPECT_TRUE(tab->recorder()->isRecording());
    EXPECT_FALSE(area->recorder()->isRecording()) << "each section records on its own";
    EXPECT_TRUE(tab->hotKeyView()->showsPrompt());
    EXPECT_TRUE(tab->hotKeyView()->capTexts().isEmpty());

    press(window->windowHandle(), Qt::Key_Shift, Qt::NoModifier, 50);
    EXPECT_EQ(tab->hotKeyView()->capTexts(), QStringList{u"⇧"_s}) << "live modifiers";
    EXPECT_FALSE(tab->hotKeyView()->showsPrompt());

    posted.clear();
    storedAtPost.clear();
    press(window->windowHandle(), Qt::Key_F5, Qt::ShiftModifier, 71);
    EXPECT_FALSE(tab->recorder()->isRecording());
    Settings expected = stored;
    expected.tabCaptureHotkey = {96, ModifierFlag::Shift};
    EXPECT_EQ(loadSettings(), expected);
    EXPECT_EQ(tab->hotKeyView()->configuration(), expected.tabCaptureHotkey);
    EXPECT_FALSE(tab->hotKeyView()->isActive());
    EXPECT_EQ(count(Notifications::HotkeyConfigurationChanged), 2) << "the window's save and the recorder's";
    for (const Settings &atPost : storedAtPost)
        EXPECT_EQ(atPost, expected);
}

TEST_F(SettingsWindowTest, ModifierOnlyCaption) {
    Settings stored;
    stored.hotkey = {0, ModifierFlag::Shift};
    saveSettings(stored);
    auto window = open();
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    auto *tab = window->findChild<TabCaptureHotKeySectionView *>();
    EXPECT_TRUE(area->isVisible());
    EXPECT_TRUE(area->modifierOnlyLabel()->isVisible());
    EXPECT_EQ(area->hotKeyView()->capTexts(), QStringList{u"⇧"_s});
    EXPECT_FALSE(tab->modifierOnlyLabel()->isVisible());
    mouseClick(area->hotKeyView());
    EXPECT_FALSE(area->modifierOnlyLabel()->isVisible()) << "hidden while recording";
}

TEST_F(SettingsWindowTest, ClosingEndsARecordingAndLeavesNoMonitor) {
    auto window = open();
    bool closed = false;
    QObject::connect(window.get(), &SettingsWindow::closed, [&] { closed = true; });
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    mouseClick(area->hotKeyView());
    mouseClick(area->hotKeyView()); // a second click restarts
    EXPECT_EQ(ShortcutRecorder::runningRecordings(), 1);
    window->close();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(ShortcutRecorder::runningRecordings(), 0);
    EXPECT_FALSE(area->recorder()->hasMonitor());
    EXPECT_EQ(loadSettings(), Settings()) << "nothing recorded";

    mouseClick(area->hotKeyView());
    window.reset(); // destroyed mid-recording
    EXPECT_EQ(ShortcutRecorder::runningRecordings(), 0);
}

} // namespace
