#include "platform/PermissionModel.h"

#include "platform/PermissionProbe.h"

#include <QDateTime>
#include <QTimer>

namespace quarlo {

PermissionModel::PermissionModel(PermissionProbe &probe, Clock clock, QObject *parent)
    : QObject(parent)
    , m_probe(probe)
    , m_clock(std::move(clock)) {}

PermissionModel::~PermissionModel() = default;

double PermissionModel::systemClock() {
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

void PermissionModel::start() {
    m_started = true;
    m_final = !m_probe.answersCanChange();
    delete m_timer;
    m_timer = nullptr;
    apply(m_probe.accessibilityTrusted(), m_probe.screenRecordingGranted());
    updatePoll();
}

void PermissionModel::poll() {
    if (m_final)
        return;
    const bool trusted = m_probe.accessibilityTrusted();
    bool screen = false;
    if (m_closeWatchers > 0) {
        screen = m_probe.screenRecordingGranted();
    } else if (m_screenRecording) {
        // Once seen granted it is assumed to stay granted: no more probing in the background.
        screen = true;
    } else {
        const double now = m_clock();
        if (!m_lastScreenRecordingCheckTime ||
            now - *m_lastScreenRecordingCheckTime > screenRecordingRecheckSeconds) {
            screen = m_probe.screenRecordingGranted();
            m_lastScreenRecordingCheckTime = now;
        }
    }
    apply(trusted, screen);
    if (!m_probe.answersCanChange()) {
        m_final = true;
        updatePoll();
    }
}

void PermissionModel::refresh() {
    apply(m_probe.accessibilityTrusted(), m_probe.screenRecordingGranted());
}

void PermissionModel::addCloseWatcher() {
    ++m_closeWatchers;
    if (!m_final && !m_probe.answersCanChange())
        m_final = true;
    updatePoll();
}

void PermissionModel::removeCloseWatcher() {
    if (m_closeWatchers > 0)
        --m_closeWatchers;
    updatePoll();
}

void PermissionModel::apply(bool accessibility, bool screenRecording) {
    if (accessibility == m_accessibility && screenRecording == m_screenRecording)
        return;
    m_accessibility = accessibility;
    m_screenRecording = screenRecording;
    Q_EMIT changed();
}

void PermissionModel::updatePoll() {
    const bool wanted = !m_final && (m_started || m_closeWatchers > 0);
    if (wanted == (m_timer != nullptr))
        return;
    if (!wanted) {
        // Possibly from inside its own timeout: taken out of the tree now, deleted later.
        m_timer->stop();
        m_timer->setParent(nullptr);
        m_timer->deleteLater();
        m_timer = nullptr;
        return;
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(pollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &PermissionModel::poll);
    m_timer->start();
}

} // namespace quarlo
