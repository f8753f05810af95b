#include "preferences/PermissionsSectionView.h"

#include "platform/DesktopSettingsCommand.h"
#include "platform/PermissionModel.h"
#include "platform/PermissionProbe.h"
#include "platform/SymbolIcon.h"
#include "preferences/FormRows.h"
#include "preferences/PermissionRowView.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace quarlo {

namespace {

QWidget *noteRow(const char *textKey, const char *detailKey = nullptr) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *icon = new QLabel;
    icon->setPixmap(
        symbolIcon(QStringLiteral("exclamationmark.triangle.fill"), QColor(0xFF, 0xCC, 0x00)).pixmap(16, 16));
    layout->addWidget(icon, 0, Qt::AlignTop);
    QString wording = qtTrId(textKey);
    if (detailKey)
        wording += QLatin1Char(' ') + qtTrId(detailKey);
    auto *text = new QLabel(wording);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text, 1);
    return row;
}

void openDesktopSettings(PermissionsSectionView::Permission permission) {
    if (permission != PermissionsSectionView::Permission::accessibility)
        return;
    if (const std::optional<DesktopSettingsCommand> command = DesktopSettingsCommand::keyboardShortcuts())
        command->launch();
}

} // namespace

PermissionsSectionView::PermissionsSectionView(PermissionModel &model, QWidget *parent)
    //% "Permissions"
    : QGroupBox(qtTrId("permissions"), parent)
    , m_model(model)
    , m_opener(openDesktopSettings)
    , m_opensAccessibility([] {
        const auto command = DesktopSettingsCommand::keyboardShortcuts();
        return command && command->isInstalled();
    }()) {
    setObjectName(QStringLiteral("permissions"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    m_accessibilityRow = new PermissionRowView(QStringLiteral("accessibility"),
                                               //% "Global shortcuts"
                                               QT_TRID_NOOP("accessibility"));
    m_screenRecordingRow = new PermissionRowView(QStringLiteral("record.circle"),
                                                 //% "Screen capture"
                                                 QT_TRID_NOOP("screen.recording"));
    layout->addWidget(m_accessibilityRow);
    layout->addWidget(m_screenRecordingRow);

    m_information = new QFrame;
    m_information->setObjectName(QStringLiteral("information"));
    m_information->setAttribute(Qt::WA_StyledBackground);
    m_information->setStyleSheet(
        QStringLiteral("QFrame#information { background: palette(base); border-radius: 10px; }"));
    auto *info = new QVBoxLayout(m_information);
    info->setContentsMargins(12, 12, 12, 12);
    info->setSpacing(8);
    //% "This session does not pass key presses to Quarlo while other programs are in front. "
    //% "Set the capture shortcuts in the desktop's keyboard settings instead."
    m_accessibilityNote = noteRow(QT_TRID_NOOP("accessibility.description"),
                                  //% "The desktop owns these shortcuts: bind the command "
                                  //% "\"quarlo --capture-area\" to a key to capture an area, and "
                                  //% "\"quarlo --capture-window\" to capture a window."
                                  QT_TRID_NOOP("accessibility.commands"));
    //% "No screenshot service answers in this session. Install xdg-desktop-portal and the "
    //% "portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr)."
    m_screenRecordingNote = noteRow(QT_TRID_NOOP("screen.recording.missing"));
    info->addWidget(m_accessibilityNote);
    info->addWidget(m_screenRecordingNote);
    // One above the other: side by side they made the form wider than the window's smallest width
    // in most languages (and in English too).
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(8);
    //% "Open keyboard settings"
    m_openAccessibility = new QPushButton(qtTrId("open.accessibility.settings"));
    m_openAccessibility->setDefault(true);
    //% "Open screen capture settings"
    m_openScreenRecording = new QPushButton(qtTrId("open.screen.recording.settings"));
    m_openScreenRecording->setDefault(true);
    buttons->addWidget(m_openAccessibility, 0, Qt::AlignHCenter);
    buttons->addWidget(m_openScreenRecording, 0, Qt::AlignHCenter);
    info->addLayout(buttons);
    layout->addWidget(m_information);

    connect(m_accessibilityRow, &PermissionRowView::allowClicked, this,
            &PermissionsSectionView::requestAccessibility);
    connect(m_openAccessibility, &QPushButton::clicked, this, &PermissionsSectionView::requestAccessibility);
    connect(m_screenRecordingRow, &PermissionRowView::allowClicked, this,
            &PermissionsSectionView::requestScreenRecording);
    connect(m_openScreenRecording, &QPushButton::clicked, this,
            &PermissionsSectionView::requestScreenRecording);

    updateDisplay();
}

PermissionsSectionView::~PermissionsSectionView() {
    stopMonitoring();
}

bool PermissionsSectionView::isPolling() const {
    return m_watching && m_model.isPolling();
}

void PermissionsSectionView::showEvent(QShowEvent *event) {
    QGroupBox::showEvent(event);
    if (!event->spontaneous())
        startMonitoring();
}

void PermissionsSectionView::hideEvent(QHideEvent *event) {
    QGroupBox::hideEvent(event);
    if (!event->spontaneous())
        stopMonitoring();
}

void PermissionsSectionView::startMonitoring() {
    stopMonitoring();
    refreshPermissions();
    if ((m_hasAccessibility && m_hasScreenRecording) || !m_model.probe().answersCanChange()) {
        // Nothing left to wait for; only the notification can bring news.
    } else {
        m_model.addCloseWatcher();
        m_watching = true;
        m_appActiveSubscription = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                                          [this](Qt::ApplicationState state) {
                                              if (state == Qt::ApplicationActive)
                                                  refreshPermissions();
                                          });
    }
    // After the check that noticed the change has returned.
    m_modelSubscription = connect(&m_model, &PermissionModel::changed, this,
                                  &PermissionsSectionView::showModelState, Qt::QueuedConnection);
    m_statusSubscription = connect(&m_model, &PermissionModel::permissionsStatusChanged, this, [this] {
        QTimer::singleShot(0, this, &PermissionsSectionView::refreshPermissions);
    });
}

void PermissionsSectionView::stopPolling() {
    if (m_watching) {
        m_watching = false;
        m_model.removeCloseWatcher();
    }
    disconnect(m_appActiveSubscription);
    m_appActiveSubscription = {};
}

void PermissionsSectionView::stopMonitoring() {
    stopPolling();
    disconnect(m_modelSubscription);
    m_modelSubscription = {};
    disconnect(m_statusSubscription);
    m_statusSubscription = {};
}

void PermissionsSectionView::refreshPermissions() {
    m_model.refresh();
    showModelState();
}

void PermissionsSectionView::showModelState() {
    const bool trusted = m_model.accessibilityTrusted();
    if (trusted != m_hasAccessibility) {
        m_hasAccessibility = trusted;
        if (trusted)
            m_model.announceAccessibilityPermissionsGranted();
    }
    m_hasScreenRecording = m_model.screenRecordingGranted();
    if (m_hasAccessibility && m_hasScreenRecording)
        stopPolling();
    updateDisplay();
}

void PermissionsSectionView::requestAccessibility() {
    // This platform has no prompt of its own; the check only refreshes what the system reports.
    m_model.probe().accessibilityTrusted();
    QTimer::singleShot(openSettingsDelayMs, this, [this] {
        if (m_opener)
            m_opener(Permission::accessibility);
    });
}

void PermissionsSectionView::requestScreenRecording() {
    m_model.probe().screenRecordingGranted();
    QTimer::singleShot(openSettingsDelayMs, this, [this] {
        if (m_opener)
            m_opener(Permission::screenRecording);
    });
}

void PermissionsSectionView::updateDisplay() {
    m_accessibilityRow->setGranted(m_hasAccessibility);
    m_screenRecordingRow->setGranted(m_hasScreenRecording);
    m_information->setVisible(!m_hasAccessibility || !m_hasScreenRecording);
    m_accessibilityNote->setVisible(!m_hasAccessibility);
    m_screenRecordingNote->setVisible(!m_hasScreenRecording);
    // No button that would open nothing.
    m_accessibilityRow->allowButton()->setVisible(!m_hasAccessibility && m_opensAccessibility);
    m_screenRecordingRow->allowButton()->setVisible(!m_hasScreenRecording && m_opensScreenRecording);
    m_openAccessibility->setVisible(!m_hasAccessibility && m_opensAccessibility);
    m_openScreenRecording->setVisible(!m_hasScreenRecording && m_opensScreenRecording);
}

} // namespace quarlo
