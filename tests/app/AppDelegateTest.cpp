#include "TestSupport.h"

#include "app/AppDelegate.h"
#include "core/Localization.h"
#include "editor/ScreenshotEditorWindow.h"
#include "platform/CaptureTool.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

class IdleTool final : public CaptureTool {
public:
    CaptureCapabilities capabilities() const override { return {}; }
    void start(CaptureMode) override { Q_EMIT failed(QString()); }
    void cancel() override {}
};

} // namespace

TEST(AppDelegate, TrayMenuHoldsItsActionsWithTheirEnglishTextsAndKeys) {
    test::ScratchDir settings;
    QLocale::setDefault(QLocale(QLocale::English));
    installTranslations();
    AppDelegate delegate(std::make_unique<IdleTool>(), {}, settings.path());
    delegate.launch();
    QStringList texts;
    QStringList keys;
    for (const QAction *action : delegate.menu().actions()) {
        texts << action->text();
        keys << action->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Screenshot"), QStringLiteral("Window Capture"),
                           QStringLiteral("Capture Screen"), QStringLiteral("Edit Last Capture"),
                           QStringLiteral("Delay"), QStringLiteral("Preferences…"), QStringLiteral("Quit")}));
    EXPECT_EQ(keys, (QStringList{QString(), QString(), QString(), QString(), QString(),
                                 QStringLiteral("Ctrl+,"), QStringLiteral("Ctrl+Q")}));
    // Nothing to go back to yet: disabled, so the keyboard passes over it.
    EXPECT_EQ(delegate.menu().actions()[3]->isEnabled(), delegate.editor().hasLastCapture());
    // The delay submenu offers the four delays and marks the stored one when it opens.
    QMenu *delay = delegate.menu().actions()[4]->menu();
    ASSERT_NE(delay, nullptr);
    ASSERT_EQ(delay->actions().size(), 4);
    ASSERT_TRUE(delegate.settings().savePreferences({false, false, 5}));
    Q_EMIT delay->aboutToShow();
    EXPECT_TRUE(delay->actions()[2]->isChecked());
    delay->actions()[3]->trigger();
    EXPECT_EQ(delegate.settings().preferences().captureDelay, 10);
    EXPECT_EQ(SettingsStore(settings.path()).preferences().captureDelay, 10);
}
