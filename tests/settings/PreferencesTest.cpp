#include "settings/Preferences.h"
#include "TestSupport.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quarlo;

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
    const test::ScratchDir dir;
    SettingsStore store(dir.file("quarlo"));
    const QString path = store.filePath(QStringLiteral("Preferences"));
    EXPECT_EQ(store.preferences(), Preferences{});
    ASSERT_TRUE(store.savePreferences({true, true, 5}));
    EXPECT_EQ(store.preferences(), (Preferences{true, true, 5}));
    EXPECT_EQ(SettingsStore(store.directory()).preferences(), (Preferences{true, true, 5}));
    EXPECT_EQ(QFileInfo(path).dir().path(), store.directory());
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    test::writeAll(path, R"({"copyCapturesWithStyle":true})");
    EXPECT_EQ(SettingsStore(store.directory()).preferences(), Preferences{});
    EXPECT_EQ(test::readAll(path), QByteArray(R"({"copyCapturesWithStyle":true})"));
}
