#pragma once
// The desktop's own keyboard-shortcut settings, opened as a child process with a fixed argument
// list. XDG_CURRENT_DESKTOP only selects one of the known commands; nothing from the environment
// ever becomes part of a command line.
//
//   keyboardShortcuts(u"ubuntu:GNOME") -> gnome-control-center keyboard
//   keyboardShortcuts(u"KDE")          -> systemsettings kcm_keys
#include <QString>
#include <QStringList>
#include <optional>

namespace quarlo {

struct DesktopSettingsCommand {
    QString program;
    QStringList arguments;

    bool operator==(const DesktopSettingsCommand &) const = default;

    // The command for a colon-separated desktop list as in XDG_CURRENT_DESKTOP; none when unknown.
    static std::optional<DesktopSettingsCommand> keyboardShortcuts(QStringView currentDesktop);
    static std::optional<DesktopSettingsCommand> keyboardShortcuts();

    bool isInstalled() const;
    // Starts the program when it is installed; false when it is not or does not start.
    bool launch() const;
};

} // namespace quarlo
