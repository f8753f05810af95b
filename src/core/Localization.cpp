#include "core/Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace quarlo {

namespace {
const QString tableFolder = QStringLiteral(":/i18n");
const QString english = QStringLiteral("en");

QList<QTranslator *> &installed() {
    static QList<QTranslator *> translators;
    return translators;
}

bool install(const QString &path) {
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(path)) {
        QCoreApplication::installTranslator(translator);
        installed().append(translator);
        return true;
    }
    delete translator;
    return false;
}
} // namespace

QStringList availableTranslations() {
    QStringList names;
    const QStringList tables = QDir(tableFolder).entryList({QStringLiteral("quarlo_*.qm")}, QDir::Files);
    for (const QString &table : tables)
        names.append(table.mid(7, table.size() - 7 - 3));
    return names;
}

QStringList translationLanguages(const QStringList &uiLanguages, const QStringList &available) {
    // "pt-BR" matches the table "pt_BR", then "pt"; "zh-Hans-CN" matches "zh_CN".
    auto find = [&](const QString &name) {
        for (const QString &table : available) {
            if (table.compare(name, Qt::CaseInsensitive) == 0)
                return table;
        }
        return QString();
    };
    for (const QString &ui : uiLanguages) {
        const QLocale locale(ui);
        if (locale.language() == QLocale::C)
            continue;
        const QString language = QLocale::languageToCode(locale.language());
        QString chosen = find(language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory()));
        if (chosen.isEmpty())
            chosen = find(language);
        // Chinese without a territory, or in Singapore, reads the simplified script.
        if (chosen.isEmpty() && locale.language() == QLocale::Chinese &&
            locale.script() != QLocale::TraditionalChineseScript)
            chosen = find(QStringLiteral("zh_CN"));
        // Portuguese outside Brazil is closer to Brazilian Portuguese than to English.
        if (chosen.isEmpty() && locale.language() == QLocale::Portuguese)
            chosen = find(QStringLiteral("pt_BR"));
        if (chosen.isEmpty())
            continue;
        if (chosen == english)
            return {english};
        return {chosen, english};
    }
    return {english};
}

QString installTranslations() {
    return installTranslations(QLocale().uiLanguages());
}

void removeTranslations() {
    for (QTranslator *translator : std::as_const(installed())) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
}

QString installTranslations(const QStringList &uiLanguages) {
    const QStringList languages = translationLanguages(uiLanguages, availableTranslations());
    // Installed last is asked first: English goes in first as the fallback of every text.
    for (auto it = languages.crbegin(); it != languages.crend(); ++it)
        install(tableFolder + QStringLiteral("/quarlo_") + *it + QStringLiteral(".qm"));
    const QString &chosen = languages.constFirst();
    // Qt's own texts (file and colour dialogs, "Ctrl" in shortcuts) in the same language.
    if (chosen != english) {
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        install(qtFolder + QStringLiteral("/qtbase_") + chosen + QStringLiteral(".qm"));
    }
    return chosen;
}

} // namespace quarlo
