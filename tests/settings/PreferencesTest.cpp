#include "settings/Preferences.h"
#include "TestSupport.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// Points the settings folder at a scratch folder while it lives.
struct ScratchSettings {
    ScratchSettings()
        : previous(SettingsStore::shared().directory()) {
        SettingsStore::shared().setDirectory(dir.file("quarlo"));
    }
    ~ScratchSettings() { SettingsStore::shared().setDirectory(previous); }
    QString path() const { return SettingsStore::shared().filePath(QStringLiteral("Preferences")); }
    test::ScratchDir dir;
    QString previous;
};
} // namespace

TEST(Preferences, EveryRecordReadsBack) {
    for (bool style : {false, true})
        for (bool save : {false, true})
            for (int delay : captureDelays) {
                const Preferences p{style, save, delay};
                EXPECT_EQ(decodePreferences(encodePreferences(p)), p);
            }
    EXPECT_EQ(
        encodePreferences({}),
        QByteArray(R"({"captureDelay":0,"copyCapturesWithStyle":false,"saveCapturesToScreenshots":false})"));
}

TEST(Preferences, AnythingButTheCompleteDocumentDecodesToNothing) {
    for (const char *bad : {
             "",
             "[]",
             "not json",
             R"({"copyCapturesWithStyle":false,"saveCapturesToScreenshots":false})",
             R"({"copyCapturesWithStyle":0,"saveCapturesToScreenshots":false,"captureDelay":0})",
             R"({"copyCapturesWithStyle":false,"saveCapturesToScreenshots":"no","captureDelay":0})",
             R"({"copyCapturesWithStyle":false,"saveCapturesToScreenshots":false,"captureDelay":4})",
             R"({"copyCapturesWithStyle":false,"saveCapturesToScreenshots":false,"captureDelay":3.5})",
             R"({"copyCapturesWithStyle":false,"saveCapturesToScreenshots":false,"captureDelay":"3"})",
             R"({"copyCapturesWithStyle":false,"saveCapturesToScreenshots":false,"captureDelay":1e300})",
             R"({"copyCapturesWithStyle":false,"saveCapturesToScreenshots":false,"captureDelay":-1e300})",
         })
        EXPECT_FALSE(decodePreferences(bad)) << bad;
    EXPECT_EQ(decodePreferences(R"({"captureDelay":10,"copyCapturesWithStyle":true,)"
                                R"("saveCapturesToScreenshots":false,"later":1})"),
              (Preferences{true, false, 10}));
}

TEST(Preferences, StoreSavesBesideTheSettingsAndADamagedFileGivesTheDefaultsUntouched) {
    ScratchSettings scratch;
    EXPECT_EQ(loadPreferences(), Preferences{});
    ASSERT_TRUE(savePreferences({true, true, 5}));
    EXPECT_EQ(loadPreferences(), (Preferences{true, true, 5}));
    EXPECT_EQ(QFileInfo(scratch.path()).dir().path(), SettingsStore::shared().directory());
    struct stat st {};
    ::stat(QFile::encodeName(scratch.path()).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    test::writeAll(scratch.path(), R"({"copyCapturesWithStyle":true})");
    EXPECT_EQ(loadPreferences(), Preferences{});
    EXPECT_EQ(test::readAll(scratch.path()), QByteArray(R"({"copyCapturesWithStyle":true})"));
}
