#include "platform/DesktopApplications.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <map>
#include <optional>

namespace quarlo {

namespace {

QStringList pathList(const char *variable, const QString &fallback) {
    const QString value = qEnvironmentVariable(variable);
    QStringList list = (value.isEmpty() ? fallback : value).split(u':', Qt::SkipEmptyParts);
    // Relative entries are invalid in these variables and ignored.
    list.removeIf([](const QString &p) { return !QDir::isAbsolutePath(p); });
    return list;
}

QString homeDir(const char *variable, const QString &fallback) {
    const QString value = qEnvironmentVariable(variable);
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}

// The groups of a desktop entry or mimeapps.list: group -> key -> value (string escapes undone).
using KeyFile = std::map<QString, std::map<QString, QString>>;

QString unescaped(const QString &value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 >= value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == u's')
            out += u' ';
        else if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'r')
            out += u'\r';
        else if (next == u'\\')
            out += u'\\';
        else
            out += u'\\', out += next; // kept for the Exec quoting rules (\" \$ ...)
    }
    return out;
}

std::optional<KeyFile> readKeyFile(const QString &path) {
    // Only plain files: a pipe named like an entry would block the read.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    KeyFile groups;
    QString group;
    // Entries are small; a huge file is no entry.
    const QByteArray content = file.read(1 << 20);
    for (const QString &raw : QString::fromUtf8(content).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || group.isEmpty())
            continue;
        auto &keys = groups[group];
        const QString key = line.left(equals).trimmed();
        if (!keys.count(key)) // the first of a repeated key counts
            keys[key] = unescaped(line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList listValue(const QString &value) {
    return value.split(u';', Qt::SkipEmptyParts);
}

bool isTrue(const std::map<QString, QString> &keys, const char *key) {
    const auto it = keys.find(QString::fromLatin1(key));
    return it != keys.end() && it->second == u"true";
}

QString localized(const std::map<QString, QString> &keys, const QString &key, const QString &language) {
    // Name[de_DE], then Name[de], then Name.
    QStringList tries;
    if (!language.isEmpty()) {
        tries << QStringLiteral("%1[%2]").arg(key, language);
        const qsizetype cut = language.indexOf(u'_');
        if (cut > 0)
            tries << QStringLiteral("%1[%2]").arg(key, language.left(cut));
    }
    tries << key;
    for (const QString &k : tries) {
        const auto it = keys.find(k);
        if (it != keys.end() && !it->second.isEmpty())
            return it->second;
    }
    return {};
}

bool tryExecFound(const QString &tryExec) {
    if (tryExec.isEmpty())
        return true;
    if (QDir::isAbsolutePath(tryExec))
        return QFileInfo(tryExec).isExecutable();
    return !QStandardPaths::findExecutable(tryExec).isEmpty();
}

struct Entry {
    DesktopApplication application;
    QStringList mimeTypes;
    bool usable = false; // an application entry that may be offered at all
    bool shown = false;  // and listed without being asked for by name
};

std::map<QString, Entry> readEntries(const DesktopApplicationDirs &dirs) {
    std::map<QString, Entry> entries;
    for (const QString &dataDir : dirs.dataDirs) {
        const QString root = QDir(dataDir).filePath(QStringLiteral("applications"));
        if (!QFileInfo(root).isDir())
            continue;
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The id is the path below applications/ with '/' as '-'; the first directory wins.
            const QString id = QDir(root).relativeFilePath(path).replace(u'/', u'-');
            if (entries.count(id))
                continue;
            Entry entry;
            entry.application.id = id;
            const auto file = readKeyFile(path);
            if (file && file->count(QStringLiteral("Desktop Entry"))) {
                const auto &keys = file->at(QStringLiteral("Desktop Entry"));
                const auto value = [&](const char *key) {
                    const auto found = keys.find(QString::fromLatin1(key));
                    return found == keys.end() ? QString() : found->second;
                };
                entry.application.name = localized(keys, QStringLiteral("Name"), dirs.language);
                entry.application.iconName = value("Icon");
                entry.application.exec = value("Exec");
                entry.mimeTypes = listValue(value("MimeType"));
                entry.usable = value("Type") == u"Application" && !isTrue(keys, "Hidden") &&
                               !entry.application.exec.isEmpty() && !entry.application.name.isEmpty() &&
                               tryExecFound(value("TryExec"));
                entry.shown = entry.usable && !isTrue(keys, "NoDisplay");
            }
            // A hidden or broken entry still masks the same id further down the path.
            entries.emplace(id, entry);
        }
    }
    return entries;
}

// mimeapps.list files, most important first.
QStringList associationFiles(const DesktopApplicationDirs &dirs) {
    QStringList files;
    const auto add = [&](const QString &folder) {
        for (const QString &desktop : dirs.desktops)
            files << QDir(folder).filePath(desktop + QStringLiteral("-mimeapps.list"));
        files << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    };
    for (const QString &dir : dirs.configDirs)
        add(dir);
    for (const QString &dir : dirs.dataDirs)
        add(QDir(dir).filePath(QStringLiteral("applications")));
    return files;
}

} // namespace

DesktopApplicationDirs DesktopApplicationDirs::current() {
    DesktopApplicationDirs dirs;
    dirs.dataDirs << homeDir("XDG_DATA_HOME", QStringLiteral("/.local/share"))
                  << pathList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    dirs.configDirs << homeDir("XDG_CONFIG_HOME", QStringLiteral("/.config"))
                    << pathList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        dirs.desktops << desktop.toLower();
    dirs.language = QLocale().name();
    return dirs;
}

namespace DesktopApplications {

QList<DesktopApplication> forMimeType(const QString &mimeType, const DesktopApplicationDirs &dirs) {
    const std::map<QString, Entry> entries = readEntries(dirs);
    QStringList defaults, added;
    QSet<QString> removed;
    for (const QString &path : associationFiles(dirs)) {
        const auto file = readKeyFile(path);
        if (!file)
            continue;
        const auto ids = [&](const char *group) {
            const auto g = file->find(QString::fromLatin1(group));
            if (g == file->end())
                return QStringList();
            const auto key = g->second.find(mimeType);
            return key == g->second.end() ? QStringList() : listValue(key->second);
        };
        defaults << ids("Default Applications");
        for (const QString &id : ids("Added Associations"))
            if (!removed.contains(id))
                added << id;
        for (const QString &id : ids("Removed Associations"))
            removed.insert(id);
    }

    QList<DesktopApplication> result;
    QSet<QString> listed;
    const auto take = [&](const QString &id, bool needShown) {
        const auto it = entries.find(id);
        if (it == entries.end() || listed.contains(id) || !it->second.usable ||
            (needShown && !it->second.shown))
            return false;
        listed.insert(id);
        result << it->second.application;
        return true;
    };
    // The first installed default, whoever set it.
    for (const QString &id : defaults)
        if (take(id, false))
            break;
    for (const QString &id : added)
        take(id, false);
    QList<DesktopApplication> others;
    for (const auto &[id, entry] : entries)
        if (entry.shown && !listed.contains(id) && !removed.contains(id) &&
            entry.mimeTypes.contains(mimeType))
            others << entry.application;
    std::sort(others.begin(), others.end(), [](const DesktopApplication &a, const DesktopApplication &b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return result + others;
}

QStringList commandFor(const DesktopApplication &application, const QString &filePath) {
    // Exec's own quoting: arguments in double quotes may hold spaces; \" \` \$ \\ escape there.
    QStringList tokens;
    QString current;
    bool quoted = false;
    bool inToken = false;
    const QString &exec = application.exec;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size()) {
                current += exec[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = true;
            inToken = true;
        } else if (c.isSpace()) {
            if (inToken)
                tokens << current;
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (quoted)
        return {};
    if (inToken)
        tokens << current;

    QStringList command;
    bool fileGiven = false;
    const QString url = QUrl::fromLocalFile(filePath).toString(QUrl::FullyEncoded);
    for (const QString &token : tokens) {
        if (token == u"%f" || token == u"%F") {
            command << filePath;
            fileGiven = true;
        } else if (token == u"%u" || token == u"%U") {
            command << url;
            fileGiven = true;
        } else if (token == u"%i") {
            if (!application.iconName.isEmpty())
                command << QStringLiteral("--icon") << application.iconName;
        } else {
            QString arg;
            for (qsizetype i = 0; i < token.size(); ++i) {
                if (token[i] != u'%' || i + 1 >= token.size()) {
                    arg += token[i];
                    continue;
                }
                const QChar code = token[++i];
                if (code == u'%')
                    arg += u'%';
                else if (code == u'c')
                    arg += application.name;
                // Other codes (deprecated or without meaning here) expand to nothing.
            }
            if (!arg.isEmpty() || token.isEmpty())
                command << arg;
        }
    }
    if (command.isEmpty())
        return {};
    if (!fileGiven)
        command << filePath;
    return command;
}

bool launch(const DesktopApplication &application, const QString &filePath) {
    QStringList command = commandFor(application, filePath);
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command);
}

QIcon icon(const DesktopApplication &application) {
    if (application.iconName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(application.iconName))
        return QIcon(application.iconName);
    return QIcon::fromTheme(application.iconName);
}

} // namespace DesktopApplications

} // namespace quarlo
