#pragma once
// The desktop's applications for a kind of file, read from the freedesktop.org desktop entries
// and MIME associations (what a file manager's "Open With" lists): every application whose entry
// declares the MIME type, the user's or the system's default first, then those associated in
// mimeapps.list, then the rest by name. Entries that are hidden, not applications, removed from
// the type in mimeapps.list or whose TryExec is missing are left out.
//
//     for (const DesktopApplication &app : DesktopApplications::forMimeType("image/png"))
//         menu->addAction(DesktopApplications::icon(app), app.name);
//     DesktopApplications::launch(app, "/tmp/picture.png");
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

namespace quarlo {

struct DesktopApplication {
    QString id;   // desktop file id, e.g. "org.gnome.eog.desktop"
    QString name; // Name, in the current language when the entry has it
    QString iconName;
    QString exec; // the Exec line as written
    bool operator==(const DesktopApplication &) const = default;
};

// Where the entries and associations are looked up (XDG base directories), most important first.
struct DesktopApplicationDirs {
    QStringList dataDirs;   // $XDG_DATA_HOME, then $XDG_DATA_DIRS; entries in <dir>/applications
    QStringList configDirs; // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS; for mimeapps.list
    QStringList desktops;   // $XDG_CURRENT_DESKTOP, lower-cased, for <desktop>-mimeapps.list
    QString language;       // e.g. "de_DE" for Name[de_DE] / Name[de]

    // From the environment, with the XDG base-directory defaults where a variable is unset.
    static DesktopApplicationDirs current();
};

namespace DesktopApplications {

QList<DesktopApplication> forMimeType(const QString &mimeType,
                                      const DesktopApplicationDirs &dirs = DesktopApplicationDirs::current());
// The program and its arguments for opening `filePath`: Exec's quoting undone, %f %F given the
// path, %u %U its file URL, %i the icon, %c the name, %% a percent sign; other field codes dropped.
// The file is appended when Exec names none. Empty for an empty or malformed Exec.
QStringList commandFor(const DesktopApplication &application, const QString &filePath);
// Starts the application detached; false when it could not be started.
bool launch(const DesktopApplication &application, const QString &filePath);
// The entry's icon from the icon theme, or from its file when Icon is a path.
QIcon icon(const DesktopApplication &application);

} // namespace DesktopApplications

} // namespace quarlo
