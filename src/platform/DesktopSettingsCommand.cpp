#include "platform/DesktopSettingsCommand.h"

#include <QProcess>
#include <QStandardPaths>

namespace quarlo {

std::optional<DesktopSettingsCommand> DesktopSettingsCommand::keyboardShortcuts(QStringView currentDesktop) {
    for (const QStringView desktop : currentDesktop.split(u':', Qt::SkipEmptyParts)) {
        if (desktop.compare(u"GNOME", Qt::CaseInsensitive) == 0 ||
            desktop.compare(u"Unity", Qt::CaseInsensitive) == 0)
            return DesktopSettingsCommand{QStringLiteral("gnome-control-center"),
                                          {QStringLiteral("keyboard")}};
        if (desktop.compare(u"KDE", Qt::CaseInsensitive) == 0)
            return DesktopSettingsCommand{QStringLiteral("systemsettings"), {QStringLiteral("kcm_keys")}};
    }
    return std::nullopt;
}

std::optional<DesktopSettingsCommand> DesktopSettingsCommand::keyboardShortcuts() {
    return keyboardShortcuts(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
}

bool DesktopSettingsCommand::isInstalled() const {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool DesktopSettingsCommand::launch() const {
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty())
        return false;
    return QProcess::startDetached(executable, arguments);
}

} // namespace quarlo
