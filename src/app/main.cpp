#include "core/Localization.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarlo"));
    QApplication::setApplicationVersion(QStringLiteral(QUARLO_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    installTranslations();
    return app.exec();
}
