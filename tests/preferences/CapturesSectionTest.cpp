#include "TestSupport.h"
#include "preferences/CapturesSectionView.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

using namespace quarlo;

TEST(CapturesSection, ShowsAndSavesThePreferencesAtOnce) {
    test::ScratchDir dir;
    SettingsStore store(dir.path());
    ASSERT_TRUE(store.savePreferences({false, true, 5}));
    {
        CapturesSectionView section(store);
        auto *withStyle = section.findChild<QCheckBox *>(QStringLiteral("copy with style"));
        auto *save = section.findChild<QCheckBox *>(QStringLiteral("save to screenshots"));
        auto *delay = section.findChild<QComboBox *>(QStringLiteral("capture delay"));
        ASSERT_TRUE(withStyle && save && delay);
        EXPECT_FALSE(withStyle->isChecked());
        EXPECT_TRUE(save->isChecked());
        EXPECT_EQ(delay->currentData().toInt(), 5);
        EXPECT_EQ(delay->count(), int(captureDelays.size()));

        withStyle->setChecked(true);
        EXPECT_EQ(SettingsStore(dir.path()).preferences(), (Preferences{true, true, 5}));
        delay->setCurrentIndex(delay->findData(10));
        save->setChecked(false);
        EXPECT_EQ(SettingsStore(dir.path()).preferences(), (Preferences{true, false, 10}));

        // A change made elsewhere (the tray's delay menu) shows at once.
        ASSERT_TRUE(store.savePreferences({false, false, 3}));
        EXPECT_FALSE(withStyle->isChecked());
        EXPECT_EQ(delay->currentData().toInt(), 3);
    }
}
