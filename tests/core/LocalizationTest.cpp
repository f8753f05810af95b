// Which table a user's languages pick, and that a picked table really speaks its language.
#include "core/Localization.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

const QStringList shipped{"de", "en", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "uk", "zh_CN"};

struct LanguageCase {
    QStringList uiLanguages;
    QStringList expected;
};

class TranslationLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TranslationLanguages, PicksTheBestShippedTableWithEnglishBehind) {
    EXPECT_EQ(translationLanguages(GetParam().uiLanguages, shipped), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslationLanguages,
    ::testing::Values(LanguageCase{{"de-DE"}, {"de", "en"}}, LanguageCase{{"de-AT", "en-US"}, {"de", "en"}},
                      LanguageCase{{"pt-BR"}, {"pt_BR", "en"}},
                      LanguageCase{{"pt-PT"}, {"pt_BR", "en"}}, // nearer than English
                      LanguageCase{{"zh-CN"}, {"zh_CN", "en"}}, LanguageCase{{"zh-Hans-SG"}, {"zh_CN", "en"}},
                      LanguageCase{{"zh-TW"}, {"en"}}, // traditional script: not the simplified table
                      LanguageCase{{"ko-KR", "fr-FR"}, {"fr", "en"}}, // the first shipped one wins
                      LanguageCase{{"en-GB", "de-DE"}, {"en"}}, LanguageCase{{"C"}, {"en"}},
                      LanguageCase{{}, {"en"}}));

TEST(Translations, EveryLanguageIsShippedAndSpeaksItsLanguage) {
    QStringList available = availableTranslations();
    available.sort();
    EXPECT_EQ(available, shipped);
    const std::pair<const char *, const char *> copied[] = {
        {"de", "Kopiert"}, {"en", "Copied"}, {"fr", "Copié"}, {"ja", "コピーしました"}};
    for (const auto &[language, text] : copied) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/quarlo_%1.qm").arg(QLatin1String(language))));
        EXPECT_EQ(translator.translate(nullptr, "copied"), QString::fromUtf8(text)) << language;
    }
}

TEST(Translations, QtsOwnTextsFollowTheChosenLanguage) {
    EXPECT_EQ(installTranslations({QStringLiteral("de-DE")}), QStringLiteral("de"));
    // Accelerators in menus and tooltips, through qtbase's table.
    const QString accelerator = QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText);
    const QString copied = qtTrId("copied");
    removeTranslations();
    installTranslations({QStringLiteral("en")});
    EXPECT_EQ(accelerator, QStringLiteral("Strg+Q"));
    EXPECT_EQ(copied, QStringLiteral("Kopiert"));
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Q).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+Q"));
}

} // namespace
