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

// The options QGuiApplication, QApplication and the xcb platform read from argv (Qt 6.4), each
// with one dash or two. Those in the first list take the next argument as their value.
constexpr std::array qtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",  "visual"};
constexpr std::array qtFlags{"reverse", "widgetcount", "sync", "nograb", "dograb"};
// These may also carry their value after "=" ("-style=fusion").
constexpr std::array qtOptionsWithInlineValue{"style", "stylesheet", "qmljsdebugger"};

template<std::size_t N> bool among(const std::array<const char *, N> &names, QStringView name) {
    for (const char *known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

// The bare name of a Qt option ("-display", "--display" -> "display"), or empty for anything else.
QStringView qtOptionName(const QString &argument) {
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return {};
    QStringView name(argument);
    name = name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
    if (among(qtOptionsWithValue, name) || among(qtFlags, name))
        return name;
    if (const qsizetype equals = name.indexOf(QLatin1Char('=')); equals > 0) {
        if (among(qtOptionsWithInlineValue, name.left(equals)))
            return name.left(equals);
    }
    return {};
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments) {
    CommandLine result;
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const QStringView qtName = qtOptionName(argument);
        if (qtName.isEmpty()) {
            own << argument;
            continue;
        }
        if (!among(qtOptionsWithValue, qtName) || argument.contains(QLatin1Char('=')))
            continue;
        if (i + 1 >= arguments.size()) {
            result.kind = CommandLine::Kind::invalid;
            result.error = QStringLiteral("option %1 needs a value").arg(argument);
            return result;
        }
        ++i;
        if (qtName == QLatin1String("display"))
            result.display = arguments[i];
    }
    if (own.isEmpty())
        return result;
    if (own.first() == QLatin1String("--edit") || own.first().startsWith(QLatin1String("--edit="))) {
        const bool inlineValue = own.first().startsWith(QLatin1String("--edit="));
        result.editFile = inlineValue ? own.first().mid(7) : own.value(1);
        if (result.editFile.isEmpty() || own.size() != (inlineValue ? 1 : 2)) {
            result.kind = CommandLine::Kind::invalid;
            result.editFile.clear();
            result.error = own.size() > (inlineValue ? 1 : 2)
                               ? QStringLiteral("only one option may be given")
                               : QStringLiteral("--edit needs a picture file, or - for standard input");
        }
        return result;
    }
    if (own.size() > 1) {
        result.kind = CommandLine::Kind::invalid;
        result.error = QStringLiteral("only one option may be given");
        return result;
    }
    const QString &option = own.first();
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
    return QStringLiteral("Usage: quarlo [option] [Qt option...]\n"
                          "Starts Quarlo in the system tray, or passes one action to the running instance.\n"
                          "\n"
                          "  --capture-area     capture an area of the screen\n"
                          "  --capture-window   capture a window\n"
                          "  --preferences      open the preferences\n"
                          "  --quit             quit the running instance\n"
                          "  --edit FILE        open the editor on a picture file (- reads standard input)\n"
                          "  -h, --help         show this text\n"
                          "  --version          show the version\n"
                          "\n"
                          "Qt's standard options are accepted as well, such as -platform NAME,\n"
                          "-display DISPLAY and -style STYLE. See quarlo(1).\n");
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
