#include "preferences/SettingsWindow.h"

#include "preferences/AppSettingsView.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace quarlo {

SettingsWindow::SettingsWindow(SettingsStore &store, PermissionModel &model, HotkeyAvailability &shortcuts,
                               HotkeyManager &hotkeys, SoundManager &sounds, QWidget *parent)
    : QWidget(parent) {
    //% "Preferences"
    setWindowTitle(qtTrId("Preferences"));
    setObjectName(QStringLiteral("Preferences"));
    m_content = new AppSettingsView(store, model, shortcuts, hotkeys, sounds, SettingsTab::settings, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    // The keys a Linux user closes a settings window with. A running shortcut recording claims
    // the keys it sees first, so Escape there cancels the recording, not the window.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                     QKeySequence(Qt::Key_Escape)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void SettingsWindow::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

} // namespace quarlo
