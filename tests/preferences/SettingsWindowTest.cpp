// The window offscreen: layout and sections by state, switches that persist across reopening,
// the shortcut recording of a section, and the end of a recording when the window closes.
#include "preferences/SettingsWindow.h"
#include "PreferencesFixture.h"
#include "core/Localization.h"
#include "preferences/AboutSectionView.h"
#include "preferences/AppSettingsView.h"
#include "preferences/AppearanceSectionView.h"
#include "preferences/GeneralSectionView.h"
#include "preferences/HotKeySectionView.h"
#include "preferences/HotKeyView.h"
#include "preferences/SettingsContentView.h"
#include "preferences/SettingsEditor.h"
#include "preferences/TabCaptureHotKeySectionView.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyRecorder.h"
#include "shortcuts/HotkeyRules.h"
#include "shortcuts/KeyName.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace quarlo;

using namespace Qt::StringLiterals;

namespace {

class SettingsWindowTest : public PreferencesTest {
protected:
    std::unique_ptr<SettingsWindow> open() {
        auto window = std::make_unique<SettingsWindow>(store, model, shortcuts, hotkeys, sounds);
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

TEST(AboutSectionView, VersionTakesTheDigitsOfTheLanguageAndKeepsItsDots) {
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QLocale german(QLocale::German, QLocale::Germany);
    const std::tuple<QString, QLocale, QString> cases[] = {
        {QStringLiteral("1.0"), german, QStringLiteral("1.0")},         // never "1,0"
        {QStringLiteral("10234.5"), german, QStringLiteral("10234.5")}, // no group separator
        {QStringLiteral("2.0.1"), arabic, QStringLiteral("\u0662.\u0660.\u0661")},
        {QStringLiteral("2.0 beta"), arabic, QStringLiteral("\u0662.0 beta")}, // words stay
    };
    for (const auto &[version, locale, shown] : cases)
        EXPECT_EQ(AboutSectionView::localizedVersion(version, locale), shown) << version.toStdString();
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

const QStringList kCommonSections = {u"Global Shortcut"_s,   u"Window Capture"_s, u"show dock icon"_s,
                                     u"copy to clipboard"_s, u"sound"_s,          u"captures"_s};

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
            EXPECT_FALSE(store.settings().*field) << name;
            EXPECT_EQ(count("settingsChanged"), 1);
            EXPECT_EQ(count("dockIconChanged"), field == &Settings::showDockIcon ? 1 : 0);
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
    store.save(changed);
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
    store.save(stored);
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
    EXPECT_EQ(tab->hotKeyView()->capTexts(), QStringList{qtTrId("modifier.shift")}) << "live modifiers";
    EXPECT_FALSE(tab->hotKeyView()->showsPrompt());

    posted.clear();
    storedAtPost.clear();
    press(window->windowHandle(), Qt::Key_F5, Qt::ShiftModifier, 71);
    EXPECT_FALSE(tab->recorder()->isRecording());
    Settings expected = stored;
    expected.tabCaptureHotkey = {96, ModifierFlag::Shift};
    EXPECT_EQ(store.settings(), expected);
    EXPECT_EQ(tab->hotKeyView()->configuration(), expected.tabCaptureHotkey);
    EXPECT_FALSE(tab->hotKeyView()->isActive());
    EXPECT_EQ(count("hotkeyConfigurationChanged"), 1) << "the window's save; the recorder's stores the same";
    for (const Settings &atPost : storedAtPost)
        EXPECT_EQ(atPost, expected);
}

// Key code 0 is the A key, and such a record fires on A: the box shows the A cap with the
// modifiers instead of calling it modifier-only.
TEST_F(SettingsWindowTest, KeyCodeZeroShowsTheKeyItFiresOn) {
    Settings stored;
    stored.hotkey = {0, ModifierFlag::Control | ModifierFlag::Shift};
    store.save(stored);
    auto window = open();
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    EXPECT_EQ(area->hotKeyView()->capTexts(),
              (QStringList{qtTrId("modifier.ctrl"), qtTrId("modifier.shift"), keyName(0)}));
    EXPECT_EQ(area->statusText(), QString());
    mouseClick(area->hotKeyView());
    EXPECT_EQ(area->hotKeyView()->capTexts(), QStringList()) << "a recording shows only what is held";
}

// A typing key without Ctrl, Alt or Super is refused with a line saying why; the recording goes
// on and the next acceptable combination is stored.
TEST_F(SettingsWindowTest, BareTypingKeyIsRefusedWithALineWhy) {
    auto window = open();
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    const Settings before = store.settings();
    mouseClick(area->hotKeyView());
    press(window->windowHandle(), Qt::Key_Backspace, Qt::NoModifier, 22);
    EXPECT_TRUE(area->recorder()->isRecording());
    EXPECT_EQ(area->statusText(), refusalText(HotkeyRefusal::typingKeyAlone));
    press(window->windowHandle(), Qt::Key_K, Qt::ShiftModifier, 45);
    EXPECT_TRUE(area->recorder()->isRecording());
    EXPECT_EQ(store.settings(), before);
    press(window->windowHandle(), Qt::Key_Print, Qt::NoModifier, 107);
    EXPECT_FALSE(area->recorder()->isRecording());
    EXPECT_EQ(store.settings().hotkey, (HotkeyConfiguration{112, 0})) << "Print may be bound alone";
    EXPECT_EQ(area->statusText(), QString());
    EXPECT_EQ(area->hotKeyView()->capTexts(), QStringList{qtTrId("key.print")});
}

TEST_F(SettingsWindowTest, AShortcutAnotherProgramHoldsIsSaidSoUnderItsBox) {
    auto window = open();
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    auto *tab = window->findChild<TabCaptureHotKeySectionView *>();
    shortcuts.setHeldElsewhere(store.settings().hotkey, true);
    EXPECT_EQ(area->statusText(), qtTrId("shortcut.heldElsewhere"));
    EXPECT_EQ(tab->statusText(), QString());
    shortcuts.setHeldElsewhere(store.settings().hotkey, false);
    EXPECT_EQ(area->statusText(), QString());
}

TEST_F(SettingsWindowTest, OneBoxRecordsAtATime) {
    auto window = open();
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    auto *tab = window->findChild<TabCaptureHotKeySectionView *>();
    mouseClick(area->hotKeyView());
    mouseClick(tab->hotKeyView());
    EXPECT_FALSE(area->recorder()->isRecording());
    EXPECT_FALSE(area->hotKeyView()->isActive());
    EXPECT_TRUE(tab->recorder()->isRecording());
    EXPECT_EQ(hotkeys.recordingRecorder(), tab->recorder());
    EXPECT_TRUE(hotkeys.isSuspended());
}

// The caption under a box is in the platform's small font, not larger than the section title.
TEST_F(SettingsWindowTest, CaptionsAreSmallerThanTheirSectionTitle) {
    auto window = open();
    for (HotKeySectionView *section : window->findChildren<HotKeySectionView *>()) {
        const QFontInfo caption(section->explanationLabel()->font());
        const QFontInfo title(section->font());
        EXPECT_LE(caption.pointSizeF(), title.pointSizeF()) << section->objectName().toStdString();
    }
}

TEST_F(SettingsWindowTest, AClickOnEmptySidebarSpaceKeepsTheEntrySelected) {
    auto window = open();
    QListWidget *sidebar = window->content()->sidebar();
    QWidget *viewport = sidebar->viewport();
    mouseClick(viewport, QPoint(viewport->width() / 2, viewport->height() - 4));
    ASSERT_EQ(sidebar->selectedItems().size(), 1);
    EXPECT_EQ(sidebar->selectedItems().first(), sidebar->item(0));
    EXPECT_EQ(window->content()->selectedTab(), SettingsTab::settings);
}

// A change that cannot be stored is said in the window, and the control shows the stored value.
TEST_F(SettingsWindowTest, AFailedSaveIsShownAndTheStoredValueStays) {
    store.save(Settings{});
    auto window = open();
    auto *content = form(*window);
    auto *toggle = window->findChild<QCheckBox *>(QStringLiteral("copy to clipboard"));
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(content->saveFailedLabel()->isVisible());
    // The folder refuses new files, so the atomic replace fails (root ignores permissions: a
    // non-directory in its place does the same for everyone).
    const QString folder = store.directory();
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".away")));
    test::writeAll(folder, "x");
    mouseClick(toggle, QPoint(8, toggle->height() / 2));
    EXPECT_TRUE(content->saveFailedLabel()->isVisible());
    EXPECT_TRUE(content->saveFailedLabel()->text().contains(store.filePath()));
    EXPECT_TRUE(toggle->isChecked()) << "the stored value, not the one that was not kept";
    EXPECT_TRUE(content->editor().settings().copyToClipboard);
    EXPECT_EQ(count("saveFailed"), 1);
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".away"), folder));
    mouseClick(toggle, QPoint(8, toggle->height() / 2));
    EXPECT_FALSE(content->saveFailedLabel()->isVisible());
    EXPECT_FALSE(store.settings().copyToClipboard);
}

TEST_F(SettingsWindowTest, CtrlWCtrlQAndEscapeCloseTheWindow) {
    for (const QKeyCombination keys :
         {Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::Key_Q, QKeyCombination(Qt::Key_Escape)}) {
        auto window = open();
        bool closed = false;
        QObject::connect(window.get(), &SettingsWindow::closed, [&] { closed = true; });
        QApplication::setActiveWindow(window.get());
        // Through the window system's path, where the shortcut map sees the press first.
        QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
        EXPECT_TRUE(closed) << QKeySequence(keys).toString().toStdString();
    }
}

TEST_F(SettingsWindowTest, ClosingEndsARecordingAndLeavesNoMonitor) {
    auto window = open();
    bool closed = false;
    QObject::connect(window.get(), &SettingsWindow::closed, [&] { closed = true; });
    auto *area = window->findChild<HotKeySectionView *>(QStringLiteral("Global Shortcut"));
    mouseClick(area->hotKeyView());
    mouseClick(area->hotKeyView()); // a second click restarts
    EXPECT_EQ(hotkeys.recordingRecorder(), area->recorder());
    window->close();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(hotkeys.recordingRecorder(), nullptr);
    EXPECT_FALSE(hotkeys.isSuspended());
    EXPECT_FALSE(area->recorder()->hasMonitor());
    EXPECT_EQ(store.settings(), Settings()) << "nothing recorded";

    mouseClick(area->hotKeyView());
    window.reset(); // destroyed mid-recording
    EXPECT_EQ(hotkeys.recordingRecorder(), nullptr);
    EXPECT_FALSE(hotkeys.isSuspended());
}

} // namespace
