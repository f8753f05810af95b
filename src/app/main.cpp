#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "core/AppId.h"
#include "core/Localization.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char **argv) {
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
    if (instance.usable() && !instance.claim()) {
        QCoreApplication relay(argc, argv);
        if (instance.send(commandLine.action))
            return 0;
        std::fputs("quarlo: another instance holds the lock but does not answer\n", stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarlo"));
    QApplication::setApplicationVersion(QStringLiteral(QUARLO_VERSION));
    // The launcher's name: Wayland compositors and task bars find the icon and name through it.
    QGuiApplication::setDesktopFileName(appId());
    QApplication::setWindowIcon(
        QIcon::fromTheme(appId(), QIcon(QStringLiteral(":/icons/app/") + appId() + QStringLiteral(".svg"))));
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations();

    AppDelegate delegate;
    QObject::connect(&instance, &SingleInstance::actionRequested, &delegate, &AppDelegate::perform);
    delegate.applicationDidFinishLaunching();
    instance.listen();
    // A plain start only starts; "activate" means something when a later start hands it over.
    if (commandLine.action != InstanceAction::activate)
        delegate.perform(commandLine.action);
    return app.exec();
}
