#include "app/CommandLine.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<InstanceAction, const char *>, 5> actionNames{{
    {InstanceAction::activate, "activate"},
    {InstanceAction::captureArea, "capture-area"},
    {InstanceAction::captureWindow, "capture-window"},
    {InstanceAction::preferences, "preferences"},
    {InstanceAction::quit, "quit"},
}};

std::optional<InstanceAction> actionNamed(QByteArrayView name) {
    for (const auto &[action, text] : actionNames) {
        if (name == text)
            return action;
    }
    return std::nullopt;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments) {
    CommandLine result;
    if (arguments.isEmpty())
        return result;
    if (arguments.size() > 1) {
        result.kind = CommandLine::Kind::invalid;
        result.error = QStringLiteral("only one option may be given");
        return result;
    }
    const QString &option = arguments.first();
    if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
        result.kind = CommandLine::Kind::help;
    } else if (option == QLatin1String("--version")) {
        result.kind = CommandLine::Kind::version;
    } else if (const auto action =
                   option.startsWith(QLatin1String("--")) && option != QLatin1String("--activate")
                       ? actionNamed(option.mid(2).toUtf8())
                       : std::nullopt) {
        result.action = *action;
    } else {
        result.kind = CommandLine::Kind::invalid;
        result.error = QStringLiteral("unknown option: ") + option;
    }
    return result;
}

QString commandLineHelp() {
    return QStringLiteral("Usage: quarlo [option]\n"
                          "Starts Quarlo in the system tray, or passes one action to the running instance.\n"
                          "\n"
                          "  --capture-area     capture an area of the screen\n"
                          "  --capture-window   capture a window\n"
                          "  --preferences      open the preferences\n"
                          "  --quit             quit the running instance\n"
                          "  --help             show this text\n"
                          "  --version          show the version\n");
}

QByteArray encodeInstanceMessage(InstanceAction action) {
    for (const auto &[known, text] : actionNames) {
        if (known == action)
            return QByteArray(text) + '\n';
    }
    return {};
}

std::optional<InstanceAction> decodeInstanceMessage(const QByteArray &message) {
    QByteArrayView view(message);
    if (view.endsWith('\n'))
        view.chop(1);
    return actionNamed(view);
}
