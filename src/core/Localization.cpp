#include "core/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

QString localized(const char *key) {
    return QCoreApplication::translate("Quarlo", key);
}

QString localized(const QString &key) {
    return QCoreApplication::translate("Quarlo", key.toUtf8().constData());
}

void installTranslations() {
    // Each subsystem ships its own table (<subsystem>_<lang>.qm); install all of the best language.
    const QDir dir(QStringLiteral(":/i18n"));
    const QStringList languages = QLocale().uiLanguages() << QStringLiteral("en");
    for (QString language : languages) {
        language = language.section(QLatin1Char('-'), 0, 0);
        const QStringList tables = dir.entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")});
        if (tables.isEmpty())
            continue;
        for (const QString &table : tables) {
            auto *translator = new QTranslator(QCoreApplication::instance());
            if (translator->load(dir.filePath(table)))
                QCoreApplication::installTranslator(translator);
            else
                delete translator;
        }
        return;
    }
}
