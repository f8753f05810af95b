// quarlo-render: renders a picture as the editor's Copy would, from the command line.
#include "RenderArguments.h"
#include "RenderJob.h"

#include <QCoreApplication>
#include <cstdio>

using namespace quarlo;

namespace {
// Decoders report damaged files through Qt's message log ("libpng error: ..."); the outcome is
// already the one line main prints, so their chatter stays off stderr.
void dropDecoderMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "quarlo-render: %s\n", qPrintable(message));
}
} // namespace

int main(int argc, char **argv) {
    qInstallMessageHandler(dropDecoderMessages);
    // Drawing into QImage needs no window system, so the lighter core application is enough.
    QCoreApplication app(argc, argv);
    const RenderArgumentsResult parsed = parseRenderArguments(app.arguments().mid(1));
    if (!parsed.arguments) {
        std::fprintf(stderr, "quarlo-render: %s\n", qPrintable(parsed.error));
        return 2;
    }
    if (parsed.arguments->help) {
        std::fputs(qPrintable(renderUsage()), stdout);
        return 0;
    }
    if (parsed.arguments->version) {
        std::printf("quarlo-render %s\n", QUARLO_VERSION);
        return 0;
    }
    const RenderOutcome outcome = runRender(*parsed.arguments);
    if (outcome.exitStatus != 0)
        std::fprintf(stderr, "quarlo-render: %s\n", qPrintable(outcome.error));
    return outcome.exitStatus;
}
