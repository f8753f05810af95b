#pragma once
// The command line of `quarlo`: no argument starts the program (or finds the running one); one
// action asks the running instance to do something, for desktops where a shortcut is bound to a
// command. The same action names travel to the running instance as one line of text. Qt's own
// options (-platform NAME, -display DISPLAY, -style STYLE, ...) may stand beside it; QApplication
// takes them from argv itself, so here they are only recognised and stepped over.
//
//   quarlo [--capture-area | --capture-window | --capture-screen [--delay SECONDS] |
//           --preferences | --quit | --help | --version] [Qt option...]
//   quarlo --capture-... --output FILE|- [--style FILE.json] [--clipboard] [--delay SECONDS]
//   quarlo --edit FILE|- [Qt option...]   opens the editor on a picture (- : standard input)
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace quarlo {

enum class InstanceAction { activate, captureArea, captureWindow, captureScreen, preferences, quit };

struct CommandLine {
    enum class Kind { run, help, version, invalid };
    Kind kind = Kind::run;
    InstanceAction action = InstanceAction::activate;
    QString error;            // for invalid: what was wrong, for the user
    QString display;          // the value of Qt's -display option, when given
    QString editFile;         // --edit: the picture to open ("-" for standard input), as given
    std::optional<int> delay; // --delay SECONDS beside a capture action
    QString output;           // --output FILE|-: a scripted capture that writes the picture and exits
    QString styleFile;        // --style FILE.json beside --output
    bool clipboard = false;   // --clipboard beside --output

    bool operator==(const CommandLine &) const = default;
};

// `arguments` without the program name.
CommandLine parseCommandLine(const QStringList &arguments);
QString commandLineHelp();

// The line sent to the running instance, e.g. "capture-area\n".
QByteArray encodeInstanceMessage(InstanceAction action);
// Exactly one known action name, with or without the final newline; anything else gives nothing.
std::optional<InstanceAction> decodeInstanceMessage(const QByteArray &message);

// A capture action with its delay: "capture-area delay=3\n".
struct DelayedCapture {
    InstanceAction action;
    int delay;
    bool operator==(const DelayedCapture &) const = default;
};
QByteArray encodeDelayedCapture(const DelayedCapture &capture);
std::optional<DelayedCapture> decodeDelayedCapture(const QByteArray &message);

} // namespace quarlo
