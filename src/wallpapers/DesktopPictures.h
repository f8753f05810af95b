#pragma once
// The pictures the running desktop shows: GNOME's picture-uri and picture-uri-dark (through the
// gsettings program, run with an argument list), KDE Plasma's Image= entries and Xfce's
// last-image properties. Each setting may be a path or a file:// URI; anything else is ignored.
// Finding none is no error. The parsers are pure and tested on their own.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace quarlo {

namespace DesktopPictures {

// Every current picture of the running desktop, in the order GNOME, KDE, Xfce.
QList<QUrl> current(const QString &home);

// A local-file URL from a path or file:// URI, or an empty URL.
QUrl toFileUrl(QString setting);
// `gsettings get` output: a quoted GVariant string such as 'file:///a/b.jpg'.
QUrl parseGsettingsValue(const QByteArray &output);
// plasma-org.kde.plasma.desktop-appletsrc: every Image= line.
QList<QUrl> parsePlasmaAppletsrc(const QByteArray &text);
// xfce4-desktop.xml: every property named last-image.
QList<QUrl> parseXfceDesktopXml(const QByteArray &text);

} // namespace DesktopPictures

} // namespace quarlo
