#include "app/CapturePipeline.h"

#include "app/CaptureExtras.h"
#include "core/MemoryRelease.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "platform/ClipboardImage.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <optional>
#include <variant>

namespace quarlo {

const CaptureKind CaptureKind::area{CaptureMode::area,
                                    //% "Copied"
                                    QT_TRID_NOOP("copied"), "doc.on.clipboard.fill"};
const CaptureKind CaptureKind::window{CaptureMode::window,
                                      //% "Window captured"
                                      QT_TRID_NOOP("window.captured"), "window"};
const CaptureKind CaptureKind::screen{CaptureMode::screen,
                                      //% "Screen captured"
                                      QT_TRID_NOOP("screen.captured"), "display"};

namespace {
struct Cancelled {};
struct Failed {
    QString reason;
};
using Outcome = std::variant<Cancelled, Failed, QImage>;

// The picker's own keys, as key codes of the stored shortcuts: Escape cancels, Space switches
// between area and window.
constexpr quint16 escapeKeyCode = 53;
constexpr quint16 spaceKeyCode = 49;
} // namespace

bool CapturePipeline::takesPickerKey(const HotkeyConfiguration &shortcut) {
    return shortcut.keyCode == escapeKeyCode || shortcut.keyCode == spaceKeyCode;
}

CapturePipeline::CapturePipeline(CaptureTool &tool, ClipboardImage &clipboard, CaptureEffects &effects,
                                 const SettingsStore &settings, const SavedStylesStore &savedStyles,
                                 HotkeyManager &hotkeys, QObject *parent)
    : QObject(parent)
    , m_tool(tool)
    , m_clipboard(clipboard)
    , m_effects(effects)
    , m_settings(settings)
    , m_savedStyles(savedStyles)
    , m_hotkeys(hotkeys) {}

bool CapturePipeline::countDown(int seconds) {
    for (int left = seconds; left > 0; --left) {
        m_effects.showCountdown(left);
        QEventLoop second;
        bool ticked = false;
        QTimer::singleShot(1000, &second, [&] {
            ticked = true;
            second.quit();
        });
        m_countdown = &second;
        second.exec();
        m_countdown = nullptr;
        // The loop also ends when the countdown is cancelled or the application quits: then no
        // capture follows.
        if (!ticked) {
            m_effects.hideCountdown();
            return false;
        }
    }
    m_effects.hideCountdown();
    return true;
}

void CapturePipeline::cancelCountdown() {
    if (m_countdown)
        m_countdown->quit();
}

void CapturePipeline::run(const CaptureKind &kind, std::optional<int> delaySeconds) {
    // The first capture's nested loop is still waiting; a second tool run would tangle both.
    if (m_running)
        return;
    m_running = true;
    const int delay =
        std::clamp(delaySeconds.value_or(m_settings.preferences().captureDelay), 0, maxDelaySeconds);
    if (delay > 0 && !countDown(delay)) {
        m_running = false;
        return;
    }

    // Read before the pick: the picture goes to the clipboard the moment it arrives.
    const Settings pickSettings = m_settings.settings();
    const bool copy = pickSettings.copyToClipboard;
    // A global shortcut on one of the picker's keys would take the key from the picker (a
    // hand-edited plain Escape could then never cancel): the picker's keys win while it is open.
    const bool yieldKeys =
        takesPickerKey(pickSettings.hotkey) || takesPickerKey(pickSettings.tabCaptureHotkey);
    if (yieldKeys)
        m_hotkeys.setSuspended(true);
    const Preferences preferences = m_settings.preferences();
    const std::optional<ScreenshotStyleConfig> style =
        copy ? CaptureExtras::copyStyle(preferences, m_savedStyles.load(),
                                        ScreenshotEditorViewModel::defaultBackgroundURLFor())
             : std::nullopt;
    QEventLoop loop;
    std::optional<Outcome> outcome;
    bool published = false;
    const auto report = [&](Outcome result) {
        if (outcome)
            return;
        outcome = std::move(result);
        loop.quit();
    };
    const QList<QMetaObject::Connection> connections = {
        connect(&m_tool, &CaptureTool::captured, &loop,
                [&](const QImage &picture) {
                    // Now, while the tool's surface still has the keyboard. A styled copy is
                    // composed on the thread pool; the clipboard is ours meanwhile.
                    published = !picture.isNull();
                    if (published && copy && style)
                        m_clipboard.publishWhenReady(QtConcurrent::run(
                            [picture, style = *style] { return CaptureExtras::composed(picture, style); }));
                    else if (published && copy)
                        published = m_clipboard.publish(picture);
                    report(picture);
                }),
        connect(&m_tool, &CaptureTool::cancelled, &loop, [&] { report(Cancelled{}); }),
        connect(&m_tool, &CaptureTool::failed, &loop, [&](const QString &reason) { report(Failed{reason}); }),
    };
    // Our toast or menu must not end up in the frozen picture: once they are gone, the windows
    // below (and the panel under the tray menu) get a moment to repaint before the freeze.
    if (m_effects.clearOwnSurfaces() || delay > 0) {
        QEventLoop settle;
        QTimer::singleShot(repaintSettleMs, &settle, &QEventLoop::quit);
        settle.exec();
    }
    m_tool.start(kind.mode);
    if (!outcome)
        loop.exec();
    for (const auto &connection : connections)
        disconnect(connection);
    // The loop also ends when the application quits mid-pick: take the picker down with it.
    if (!outcome)
        m_tool.cancel();
    if (yieldKeys)
        m_hotkeys.setSuspended(false);
    m_running = false;
    // The picker's frozen screen and the work buffers of the pick are gone, and the clipboard's
    // PNG is encoded by then: their freed memory goes back to the system.
    QTimer::singleShot(memoryReleaseDelayMs, QCoreApplication::instance(),
                       MemoryRelease::giveBackFreedMemory);
    if (!outcome)
        return;

    if (const auto *failure = std::get_if<Failed>(&*outcome)) {
        //% "Capture failed"
        m_effects.showToast(failure->reason.isEmpty() ? qtTrId("error") : failure->reason,
                            QString::fromLatin1(errorIcon));
        return;
    }
    const auto *picture = std::get_if<QImage>(&*outcome);
    if (!picture || !published)
        return;
    const Settings settings = m_settings.settings();
    if (settings.soundEffectsEnabled)
        m_effects.playSound(settings.captureSound, float(settings.soundEffectsVolume));
    QString message;
    if (!copy) {
        // Not on the clipboard, as the setting says; Edit's Copy puts the finished picture there.
        //% "Captured"
        message = qtTrId("captured");
    } else if (style) {
        //% "Copied with your style"
        message = qtTrId("copied.styled");
    } else {
        message = qtTrId(kind.messageKey);
    }
    if (preferences.saveCapturesToScreenshots) {
        const QString saved =
            CaptureExtras::save(*picture, CaptureExtras::saveFolder(), QDateTime::currentDateTime());
        if (saved.isEmpty()) {
            //% "%1 (could not be saved)"
            message = qtTrId("capture.notSaved").arg(message);
        } else {
            //% "%1 · saved in %2"
            message = qtTrId("capture.savedIn")
                          .arg(message, CaptureExtras::displayPath(QFileInfo(saved).absolutePath()));
        }
    }
    // Edit opens on the capture itself; a new editor starts with the marked style by itself.
    m_effects.showInteractiveToast(message, QString::fromLatin1(kind.iconName), *picture);
}

} // namespace quarlo
