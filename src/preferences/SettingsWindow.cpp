#include "preferences/SettingsWindow.h"

#include "platform/PermissionProbe.h"
#include "preferences/AppSettingsView.h"

#include <QCloseEvent>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(QWidget *parent)
    : SettingsWindow(PermissionProbe::system(), parent) {}

SettingsWindow::SettingsWindow(PermissionProbe &probe, QWidget *parent)
    : QWidget(parent) {
    //% "Preferences"
    setWindowTitle(qtTrId("Preferences"));
    setObjectName(QStringLiteral("Preferences"));
    m_content = new AppSettingsView(probe, SettingsTab::settings, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
}

void SettingsWindow::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}
