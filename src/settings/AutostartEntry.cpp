#include "settings/AutostartEntry.h"

#include "core/AppId.h"
#include "core/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quarlo {

namespace {

// An entry is a few hundred bytes; a huge file in its place is not read whole.
constexpr qint64 maxEntrySize = 64 * 1024;

} // namespace

AutostartEntry::AutostartEntry(QString folder)
    : m_folder(std::move(folder)) {}

QString AutostartEntry::defaultFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart");
}

QString AutostartEntry::filePath() const {
    return (m_folder.isEmpty() ? defaultFolder() : m_folder) + QLatin1Char('/') + appId() +
           QStringLiteral(".desktop");
}

bool AutostartEntry::textEnables(const QByteArray &text) {
    bool inMainGroup = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inMainGroup || equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "Hidden" && value == "true")
            return false;
        if (key == "X-GNOME-Autostart-enabled" && value == "false")
            return false;
    }
    return true;
}

bool AutostartEntry::isEnabled() const {
    const QFileInfo info(filePath());
    // Only a regular file is read: a pipe would block, a device never end.
    if (!info.isFile())
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return textEnables(file.read(maxEntrySize));
}

QString AutostartEntry::execFor(const QString &program, const QString &foundOnPath) {
    const QFileInfo programInfo(program);
    if (!foundOnPath.isEmpty() &&
        QFileInfo(foundOnPath).canonicalFilePath() == programInfo.canonicalFilePath() &&
        !programInfo.canonicalFilePath().isEmpty())
        return programInfo.fileName();
    // Quoting inside the command line, then the escapes of a desktop-entry string value.
    QString quoted;
    bool needsQuotes = false;
    for (const QChar c : program) {
        if (QStringLiteral(" \t\n\"'\\><~|&;$*?#()`").contains(c))
            needsQuotes = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    if (needsQuotes)
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return quoted;
}

QByteArray AutostartEntry::contents(const QString &exec) {
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Quarlo\n"
                             "Comment=Capture an area or a window and dress the picture up for sharing\n"
                             "Exec=") +
           exec.toUtf8() + QByteArrayLiteral("\nIcon=") + appId().toUtf8() +
           QByteArrayLiteral("\nTerminal=false\n"
                             "X-GNOME-Autostart-enabled=true\n");
}

bool AutostartEntry::setEnabled(bool enabled) const {
    const QString path = filePath();
    const QFileInfo info(path);
    if (!enabled) {
        if (!info.exists() && !info.isSymLink())
            return true;
        // A folder or a device under the entry's name is not ours to remove.
        if (!info.isSymLink() && !info.isFile())
            return false;
        return QFile::remove(path);
    }
    if (!QDir().mkpath(info.path()))
        return false;
    const QString program = QCoreApplication::applicationFilePath();
    const QString exec = execFor(program, QStandardPaths::findExecutable(QFileInfo(program).fileName()));
    return AtomicFile::write(path, contents(exec),
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ReadOther) &&
           isEnabled();
}

} // namespace quarlo
