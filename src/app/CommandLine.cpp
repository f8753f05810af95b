#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quarlo {

namespace {

constexpr std::array<std::pair<InstanceAction, const char *>, 6> actionNames{{
    {InstanceAction::activate, "activate"},
    {InstanceAction::captureArea, "capture-area"},
    {InstanceAction::captureWindow, "capture-window"},
    {InstanceAction::captureScreen, "capture-screen"},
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
    // Beside --output, --style names our style file, not Qt's widget style (which is -style).
    const bool scripting = std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
        return argument == QLatin1String("--output") || argument.startsWith(QLatin1String("--output="));
    });
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (scripting &&
            (argument == QLatin1String("--style") || argument.startsWith(QLatin1String("--style=")))) {
            own << argument;
            continue;
        }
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
    // --delay, --output, --style and --clipboard go with a capture action.
    const auto invalid = [&result](const QString &error) {
        result.kind = CommandLine::Kind::invalid;
        result.error = error;
        return result;
    };
    bool scripted = false;
    for (qsizetype i = 0; i < own.size(); ++i) {
        if (own[i] == QLatin1String("--clipboard")) {
            result.clipboard = true;
            own.remove(i--);
            continue;
        }
        QString name, value;
        for (const char *option : {"--delay", "--output", "--style"}) {
            const QString optionName = QLatin1String(option);
            if (own[i] == optionName) {
                name = optionName;
                if (i + 1 >= own.size())
                    return invalid(QStringLiteral("%1 needs a value").arg(optionName));
                value = own[i + 1];
                own.remove(i, 2);
                break;
            }
            if (own[i].startsWith(optionName + u'=')) {
                name = optionName;
                value = own[i].mid(optionName.size() + 1);
                own.remove(i, 1);
                break;
            }
        }
        if (name.isEmpty())
            continue;
        --i;
        if (name == QLatin1String("--delay")) {
            bool number = false;
            const int seconds = value.toInt(&number);
            if (!number || seconds < 0 || seconds > 60 || result.delay)
                return invalid(QStringLiteral("--delay needs a number of seconds from 0 to 60"));
            result.delay = seconds;
        } else if (name == QLatin1String("--output")) {
            if (value.isEmpty() || scripted)
                return invalid(QStringLiteral("--output needs a file, or - for standard output"));
            result.output = value;
            scripted = true;
        } else {
            if (value.isEmpty() || !result.styleFile.isEmpty())
                return invalid(QStringLiteral("--style needs a style file"));
            result.styleFile = value;
        }
    }
    if ((!result.styleFile.isEmpty() || result.clipboard) && result.output.isEmpty())
        return invalid(QStringLiteral("--style and --clipboard go with --output"));
    if (own.size() > 1) {
        result.kind = CommandLine::Kind::invalid;
        result.error = QStringLiteral("only one option may be given");
        return result;
    }
    if ((result.delay || !result.output.isEmpty()) &&
        (own.isEmpty() || !own.first().startsWith(QLatin1String("--capture-"))))
        return invalid(QStringLiteral("--delay and --output go with --capture-area, --capture-window or "
                                      "--capture-screen"));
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
                          "  --capture-screen   capture the screen under the pointer\n"
                          "  --delay SECONDS    with a capture: wait first, with a countdown\n"
                          "  --output FILE|-    with a capture: write the picture to FILE (PNG, JPEG or\n"
                          "                     WebP by its suffix) or - (PNG on standard output) and\n"
                          "                     exit: 0 captured, 1 cancelled, 2 error\n"
                          "  --style FILE.json  with --output: compose the picture with this style\n"
                          "                     (the style format of quarlo-render)\n"
                          "  --clipboard        with --output: also put the picture on the clipboard\n"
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

QByteArray encodeDelayedCapture(const DelayedCapture &capture) {
    QByteArray line = encodeInstanceMessage(capture.action);
    line.chop(1);
    return line + " delay=" + QByteArray::number(capture.delay) + '\n';
}

std::optional<DelayedCapture> decodeDelayedCapture(const QByteArray &message) {
    QByteArrayView view(message);
    if (view.endsWith('\n'))
        view.chop(1);
    const qsizetype space = view.indexOf(' ');
    if (space < 0 || !view.sliced(space + 1).startsWith("delay="))
        return std::nullopt;
    const std::optional<InstanceAction> action = actionNamed(view.first(space));
    if (!action || (*action != InstanceAction::captureArea && *action != InstanceAction::captureWindow &&
                    *action != InstanceAction::captureScreen))
        return std::nullopt;
    const QByteArrayView digits = view.sliced(space + 1 + 6);
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    int delay = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        delay = delay * 10 + (c - '0');
    }
    if (delay > 60)
        return std::nullopt;
    return DelayedCapture{*action, delay};
}

std::optional<InstanceAction> decodeInstanceMessage(const QByteArray &message) {
    QByteArrayView view(message);
    if (view.endsWith('\n'))
        view.chop(1);
    return actionNamed(view);
}

} // namespace quarlo
