// "Start Quarlo at login" in the general section: shows whether the autostart entry is on, writes
// and removes it, and stores nothing in the settings.
#include "PreferencesFixture.h"
#include "preferences/GeneralSectionView.h"
#include "preferences/SettingsEditor.h"
#include "settings/AutostartEntry.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

using namespace quarlo;

namespace {

class StartAtLoginTest : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("XDG_CONFIG_HOME", saved);
        PreferencesTest::TearDown();
    }

    test::ScratchDir config;
    QByteArray saved;
};

TEST_F(StartAtLoginTest, TheSwitchIsTheAutostartEntry) {
    const AutostartEntry entry;
    ASSERT_TRUE(entry.filePath().startsWith(config.path()));
    SettingsEditor editor{store};
    {
        GeneralSectionView section(editor);
        QCheckBox *login = section.loginSwitch();
        EXPECT_EQ(login->text(), qtTrId("start at login"));
        EXPECT_FALSE(login->isChecked());
        login->click();
        EXPECT_TRUE(login->isChecked());
        EXPECT_TRUE(entry.isEnabled());
    }
    // Shown checked when the entry is there; stored nowhere else, and nothing is broadcast.
    GeneralSectionView again(editor);
    EXPECT_TRUE(again.loginSwitch()->isChecked());
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
    EXPECT_TRUE(posted.isEmpty());
    again.loginSwitch()->click();
    EXPECT_FALSE(again.loginSwitch()->isChecked());
    EXPECT_FALSE(QFileInfo::exists(entry.filePath()));
}

TEST_F(StartAtLoginTest, AnEntryThatCannotBeWrittenLeavesTheSwitchOff) {
    const AutostartEntry entry;
    ASSERT_TRUE(QDir().mkpath(entry.filePath())); // a folder under the entry's name
    SettingsEditor editor{store};
    GeneralSectionView section(editor);
    section.loginSwitch()->click();
    EXPECT_FALSE(section.loginSwitch()->isChecked());
}

} // namespace
