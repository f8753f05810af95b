// Runs every test of one program inside a QApplication, offscreen unless the caller chose a platform,
// with the English texts whatever the machine's language.
#include "core/Localization.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace quarlo;

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installTranslations({QStringLiteral("en")});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
