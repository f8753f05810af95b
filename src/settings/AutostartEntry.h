#pragma once
// "Start Quarlo at login": the XDG autostart entry $XDG_CONFIG_HOME/autostart/<app id>.desktop
// (~/.config/autostart when the variable is unset or relative). The file is the setting and
// nothing else stores it: on while the file exists and does not switch itself off (Hidden=true,
// or X-GNOME-Autostart-enabled=false as a desktop's startup-applications list writes it).
// Switching on writes the entry in one step (AtomicFile), replacing a switched-off one; switching
// off removes it. Anything other than a regular file (or a link to one) in its place is left alone.
#include <QByteArray>
#include <QString>

namespace quarlo {

class AutostartEntry {
public:
    // `folder` empty: the autostart folder of the environment (see above).
    explicit AutostartEntry(QString folder = {});

    QString filePath() const;
    bool isEnabled() const;
    // Returns true when the entry is now as asked.
    bool setEnabled(bool enabled) const;

    static QString defaultFolder();
    // The entry's text for the command line `exec` (already a desktop-entry Exec value).
    static QByteArray contents(const QString &exec);
    // The Exec value that starts `program`: its bare name when `foundOnPath` (what a PATH lookup
    // of that name gives) is the same file, else the absolute path, quoted as desktop entries
    // require.
    static QString execFor(const QString &program, const QString &foundOnPath);
    // Whether an entry's text leaves it switched on.
    static bool textEnables(const QByteArray &text);

private:
    QString m_folder;
};

} // namespace quarlo
