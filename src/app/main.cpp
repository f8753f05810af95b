#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/EditMessage.h"
#include "app/EditPicture.h"
#include "app/QuitSignals.h"
#include "app/ScriptedCapture.h"
#include "app/SingleInstance.h"
#include "core/AppId.h"
#include "core/Localization.h"
#include "core/MemoryRelease.h"
#include "platform/ClipboardHandover.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <vector>

using namespace quarlo;

int main(int argc, char **argv) {
    MemoryRelease::configureAllocator();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.kind) {
    case CommandLine::Kind::help:
        std::fputs(qPrintable(commandLineHelp()), stdout);
        return 0;
    case CommandLine::Kind::version:
        std::printf("quarlo %s\n", QUARLO_VERSION);
        return 0;
    case CommandLine::Kind::invalid:
        std::fprintf(stderr, "quarlo: %s\n%s", qPrintable(commandLine.error), qPrintable(commandLineHelp()));
        return 2;
    case CommandLine::Kind::run:
        break;
    }

    // Decide who runs before touching the display: handing over an action needs no window system.
    // A -display option names the display this process will use, so it picks the instance too.
    SingleInstance instance({}, commandLine.display.isEmpty()
                                    ? SingleInstance::defaultKey()
                                    : SingleInstance::keyForDisplay(commandLine.display));
    if (!instance.usable()) {
        // Without its private folder a second start could not find the first, and every start
        // would put up its own tray icon.
        std::fprintf(stderr,
                     "quarlo: %s is not a folder that only this user can use (owner and mode 0700); "
                     "remove it or set XDG_RUNTIME_DIR\n",
                     qPrintable(SingleInstance::fallbackDirectory()));
        return 1;
    }
    // A scripted capture runs here and now, beside any running instance.
    if (!commandLine.output.isEmpty()) {
        // Qt would take our --style FILE.json for its widget style: it does not see it.
        std::vector<char *> qtArguments;
        for (int i = 0; i < argc; ++i) {
            const QByteArrayView argument(argv[i]);
            if (argument == "--style") {
                ++i;
                continue;
            }
            if (!argument.startsWith("--style="))
                qtArguments.push_back(argv[i]);
        }
        int qtCount = int(qtArguments.size());
        qtArguments.push_back(nullptr);
        QApplication app(qtCount, qtArguments.data());
        QApplication::setApplicationName(QStringLiteral("quarlo"));
        QApplication::setApplicationVersion(QStringLiteral(QUARLO_VERSION));
        QGuiApplication::setDesktopFileName(appId());
        QApplication::setQuitOnLastWindowClosed(false);
        installTranslations();
        return ScriptedCapture::run(commandLine, instance);
    }
    const bool editing = !commandLine.editFile.isEmpty();
    const bool fromInput = commandLine.editFile == QLatin1String("-");
    if (!instance.claim()) {
        QCoreApplication relay(argc, argv);
        if (!editing) {
            const QByteArray line = commandLine.delay
                                        ? encodeDelayedCapture({commandLine.action, *commandLine.delay})
                                        : encodeInstanceMessage(commandLine.action);
            if (instance.sendLine(line))
                return 0;
            std::fputs("quarlo: another instance holds the lock but does not answer\n", stderr);
            return 1;
        }
        EditMessage message{QFileInfo(commandLine.editFile).absoluteFilePath(), false};
        if (fromInput) {
            QString error;
            message = {EditPicture::copyInput(stdin, instance.directory(), &error), true};
            if (message.path.isEmpty()) {
                std::fprintf(stderr, "quarlo: %s\n", qPrintable(error));
                return 1;
            }
        }
        // The instance reads the picture before it answers; a large one takes a while.
        const bool opened = instance.sendLine(encodeEditMessage(message), 30000);
        if (fromInput)
            QFile::remove(message.path); // normally gone already: the instance removes it once read
        if (opened)
            return 0;
        std::fprintf(stderr, "quarlo: %s: not a picture Quarlo can read\n",
                     qPrintable(fromInput ? QStringLiteral("standard input") : commandLine.editFile));
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarlo"));
    QApplication::setApplicationVersion(QStringLiteral(QUARLO_VERSION));
    // The launcher's name: Wayland compositors and task bars find the icon and name through it.
    QGuiApplication::setDesktopFileName(appId());
    // X11 window lists read the icon from each window. The built-in SVG, not the theme's PNGs: Qt
    // sends every available size with every window (menus and toasts too), 512 pixels included.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app/") + appId() + QStringLiteral(".svg")));
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations();

    // The picture of --edit is read first: one that cannot be read ends the program at once.
    std::optional<QImage> picture;
    if (editing) {
        QString path = commandLine.editFile, error;
        if (fromInput)
            path = EditPicture::copyInput(stdin, instance.directory(), &error);
        picture = path.isEmpty() ? std::nullopt : EditPicture::read(path);
        if (fromInput && !path.isEmpty())
            QFile::remove(path);
        if (!picture) {
            std::fprintf(stderr, "quarlo: %s\n",
                         qPrintable(!error.isEmpty() ? error
                                                     : QStringLiteral("%1: not a picture Quarlo can read")
                                                           .arg(fromInput ? QStringLiteral("standard input")
                                                                          : commandLine.editFile)));
            return 1;
        }
    }

    ClipboardHandover clipboardHandover;
    AppDelegate delegate;
    const QuitSignals quitSignals([&delegate] { delegate.quitApp(); });
    QObject::connect(&instance, &SingleInstance::actionRequested, &delegate, &AppDelegate::perform);
    QObject::connect(&instance, &SingleInstance::delayedCaptureRequested, &delegate,
                     &AppDelegate::performCapture);
    instance.editHandler = [&delegate, &instance](const EditMessage &message) {
        const bool inputCopy = EditPicture::isInputCopy(message.path, instance.directory());
        // Only our own private copies go to the clipboard on another process's word.
        if (message.purpose == EditMessage::Purpose::copy && !inputCopy)
            return false;
        const std::optional<QImage> image = EditPicture::read(message.path);
        if (message.removeAfterReading && inputCopy)
            QFile::remove(message.path);
        if (!image)
            return false;
        if (message.purpose == EditMessage::Purpose::copy)
            return delegate.copyPicture(*image);
        delegate.editPicture(*image);
        return true;
    };
    delegate.launch();
    instance.listen();
    // A plain start only starts; "activate" means something when a later start hands it over.
    if (picture)
        delegate.editPicture(*picture);
    else if (commandLine.delay)
        delegate.performCapture(commandLine.action, *commandLine.delay);
    else if (commandLine.action != InstanceAction::activate)
        delegate.perform(commandLine.action);
    const int status = app.exec();
    // Before the application object goes: a clipboard manager keeps the last capture.
    clipboardHandover.handOver();
    return status;
}
