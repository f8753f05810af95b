#pragma once
// The command line of quarlo-render, parsed without side effects:
//   quarlo-render [--style FILE.json] [--on-screen] [--scale N] INPUT OUTPUT
// "--" ends the options; --help (or -h) asks for the usage text, --version for the version.
// --scale needs --on-screen.
#include <QString>
#include <QStringList>
#include <optional>

namespace quarlo {

struct RenderArguments {
    QString stylePath;
    bool onScreen = false;
    double scale = 1;
    QString input;
    QString output;
    bool help = false;
    bool version = false;

    bool operator==(const RenderArguments &) const = default;
};

struct RenderArgumentsResult {
    std::optional<RenderArguments> arguments;
    QString error; // set when arguments is empty
};

// `arguments` without the program name.
RenderArgumentsResult parseRenderArguments(const QStringList &arguments);

// The output kind chosen by OUTPUT's extension, case-insensitively: "png", "jpeg", "webp", or
// empty for anything else.
QByteArray outputFormatFor(const QString &path);

// The text of --help.
QString renderUsage();

} // namespace quarlo
