#include "core/Localization.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QString localized(const char *key)
{
    return QCoreApplication::translate("Quarlo", key);
}

QString localized(const QString &key)
{
    return QCoreApplication::translate("Quarlo", key.toUtf8().constData());
}

void installTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("quarlo"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
        translator->load(QStringLiteral(":/i18n/quarlo_en.qm")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
