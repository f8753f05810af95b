#include "app/ScriptedCapture.h"

#include "app/CaptureExtras.h"
#include "app/EditMessage.h"
#include "app/SingleInstance.h"
#include "editor/ImageExport.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "feedback/CountdownWindow.h"
#include "platform/CaptureToolFactory.h"
#include "platform/KeyGrabber.h"
#include "platform/SessionType.h"
#include "render/PngEncoder.h"

#include <quarlo-render/StyleJson.h> // the reader of quarlo-render, built into the program too

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <variant>

namespace quarlo {

namespace {

int fail(const QString &message) {
    std::fprintf(stderr, "quarlo: %s\n", qPrintable(message));
    return 2;
}

// The style of --style over the default style with the default picture, as quarlo-render reads it.
std::variant<ScreenshotStyleConfig, QString> readStyle(const QString &path) {
    ScreenshotStyleConfig style;
    if (const std::optional<QUrl> background = ScreenshotEditorViewModel::defaultBackgroundURLFor()) {
        style.backgroundImageURL = background;
        style.backgroundType = BackgroundType::image;
        style.selectedMagicPreset.reset();
    }
    QFile file(path);
    // A pipe nobody writes to would block the open; folders and devices are no style files.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the style file %1").arg(path);
    const StyleJsonResult parsed =
        parseStyleJson(file.read(16 * 1024 * 1024), style, QFileInfo(path).absolutePath());
    if (!parsed.style)
        return QStringLiteral("%1: %2").arg(path, parsed.error);
    return *parsed.style;
}

void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool writeStandardOutput(const QByteArray &bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

// Hands the picture to the running instance's clipboard, starting one when there is none.
bool copyThroughInstance(const QImage &picture, const SingleInstance &instance) {
    if (!instance.usable())
        return false;
    QTemporaryFile file(QDir(instance.directory()).filePath(QStringLiteral("quarlo-edit-XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open() || file.write(encodePng(picture)) <= 0 || !file.flush())
        return false;
    file.close();
    const QByteArray line = encodeEditMessage({file.fileName(), true, EditMessage::Purpose::copy});
    bool sent = instance.sendLine(line, 1000);
    if (!sent && QProcess::startDetached(QCoreApplication::applicationFilePath(), {})) {
        // A first start takes a moment before it listens.
        sent = instance.sendLine(line, 10000);
    }
    QFile::remove(file.fileName()); // normally gone already: the instance removes it once read
    return sent;
}

} // namespace

CaptureMode ScriptedCapture::modeFor(InstanceAction action) {
    switch (action) {
    case InstanceAction::captureWindow:
        return CaptureMode::window;
    case InstanceAction::captureScreen:
        return CaptureMode::screen;
    default:
        return CaptureMode::area;
    }
}

int ScriptedCapture::run(const CommandLine &commandLine, const SingleInstance &instance) {
    std::optional<ScreenshotStyleConfig> style;
    if (!commandLine.styleFile.isEmpty()) {
        auto read = readStyle(commandLine.styleFile);
        if (const QString *error = std::get_if<QString>(&read))
            return fail(*error);
        style = std::get<ScreenshotStyleConfig>(read);
    }
    const bool toStandardOutput = commandLine.output == QLatin1String("-");

    if (const int delay = commandLine.delay.value_or(0); delay > 0) {
        CountdownWindow countdown;
        QEventLoop second;
        bool cancelledEarly = false;
        const auto cancel = [&] {
            cancelledEarly = true;
            second.quit();
        };
        QObject::connect(&countdown, &CountdownWindow::cancelRequested, &second, cancel);
        // The disc never has the focus, so Escape is grabbed for as long as it shows.
        const std::unique_ptr<KeyGrabber> grabber = createKeyGrabber(currentSessionType());
        std::optional<KeyGrabber::Token> escape;
        if (grabber->grabsAtOnce()) {
            constexpr int escapeEvdevCode = 1;
            escape = grabber
                         ->grab(escapeEvdevCode, 0,
                                [&](const KeyPress &) {
                                    // Queued: the grabber's callback must not end its own grab.
                                    QMetaObject::invokeMethod(&second, cancel, Qt::QueuedConnection);
                                })
                         .token;
        }
        for (int left = delay; left > 0 && !cancelledEarly; --left) {
            countdown.showSeconds(left);
            QTimer::singleShot(1000, &second, &QEventLoop::quit);
            second.exec();
        }
        if (escape)
            grabber->ungrab(*escape);
        countdown.hide();
        if (cancelledEarly)
            return 1;
        // The desktop repaints what the countdown covered before the screen is frozen.
        wait(150);
    }

    const std::unique_ptr<CaptureTool> tool = createCaptureTool(currentSessionType());
    QEventLoop loop;
    std::optional<QImage> picture;
    std::optional<QString> failure;
    bool cancelled = false;
    QObject::connect(tool.get(), &CaptureTool::captured, &loop, [&](const QImage &image) {
        picture = image;
        loop.quit();
    });
    QObject::connect(tool.get(), &CaptureTool::cancelled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    QObject::connect(tool.get(), &CaptureTool::failed, &loop, [&](const QString &reason) {
        //% "Capture failed"
        failure = reason.isEmpty() ? qtTrId("error") : reason;
        loop.quit();
    });
    tool->start(modeFor(commandLine.action));
    if (!picture && !failure && !cancelled)
        loop.exec();
    if (failure)
        return fail(*failure);
    if (cancelled || !picture)
        return 1;
    if (picture->isNull())
        return fail(QStringLiteral("the capture gave an empty picture"));

    const QImage result = style ? CaptureExtras::composed(*picture, *style) : *picture;
    if (toStandardOutput) {
        if (!writeStandardOutput(encodePng(result)))
            return fail(QStringLiteral("cannot write the picture to standard output"));
    } else if (!ImageExport::writeImageFile(result, commandLine.output)) {
        return fail(QStringLiteral("cannot write %1").arg(commandLine.output));
    }
    if (commandLine.clipboard && !copyThroughInstance(result, instance))
        return fail(
            QStringLiteral("the picture was written, but no Quarlo instance took it for the clipboard"));
    return 0;
}

} // namespace quarlo
