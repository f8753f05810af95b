#include "wallpapers/DesktopPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace quarlo {

namespace DesktopPictures {

namespace {

QByteArray readSmallFile(const QString &path) {
    // A pipe in its place would block the open until someone writes to it, stalling the scan.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4 * 1024 * 1024); // a settings file; anything larger is not one
}

QUrl gsettingsValue(const QString &program, const QString &key) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"), key});
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return parseGsettingsValue(process.readAllStandardOutput());
}

} // namespace

QUrl toFileUrl(QString setting) {
    setting = setting.trimmed();
    if (setting.startsWith(u'/'))
        return QUrl::fromLocalFile(setting);
    const QUrl url(setting, QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty())
        return QUrl::fromLocalFile(url.toLocalFile());
    return {};
}

QUrl parseGsettingsValue(const QByteArray &output) {
    QString text = QString::fromUtf8(output).trimmed();
    if (text.size() >= 2 && (text.front() == u'\'' || text.front() == u'"') && text.back() == text.front())
        text = text.mid(1, text.size() - 2);
    return toFileUrl(text);
}

QList<QUrl> parsePlasmaAppletsrc(const QByteArray &text) {
    QList<QUrl> urls;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith("Image="))
            continue;
        const QUrl url = toFileUrl(QString::fromUtf8(trimmed.mid(6)));
        if (!url.isEmpty())
            urls << url;
    }
    return urls;
}

QList<QUrl> parseXfceDesktopXml(const QByteArray &text) {
    QList<QUrl> urls;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"property")
            continue;
        const auto attributes = xml.attributes();
        if (attributes.value(QStringLiteral("name")) != u"last-image")
            continue;
        const QUrl url = toFileUrl(attributes.value(QStringLiteral("value")).toString());
        if (!url.isEmpty())
            urls << url;
    }
    return urls;
}

QList<QUrl> current(const QString &home) {
    QList<QUrl> urls;
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (!gsettings.isEmpty()) {
        for (const QString &key : {QStringLiteral("picture-uri"), QStringLiteral("picture-uri-dark")}) {
            const QUrl url = gsettingsValue(gsettings, key);
            if (!url.isEmpty())
                urls << url;
        }
    }
    urls << parsePlasmaAppletsrc(
        readSmallFile(home + QStringLiteral("/.config/plasma-org.kde.plasma.desktop-appletsrc")));
    urls << parseXfceDesktopXml(
        readSmallFile(home + QStringLiteral("/.config/xfce4/xfconf/xfce-perchannel-xml/xfce4-desktop.xml")));
    return urls;
}

} // namespace DesktopPictures

} // namespace quarlo
