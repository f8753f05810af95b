#include "app/CapturePipeline.h"

#include "core/Localization.h"
#include "platform/ClipboardMonitor.h"
#include "settings/SettingsStore.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>

const CaptureKind CaptureKind::area{CaptureMode::area, "copied", "doc.on.clipboard.fill"};
const CaptureKind CaptureKind::window{CaptureMode::window, "window.captured", "macwindow"};

CapturePipeline::CapturePipeline(CaptureTool &tool, const ClipboardMonitor &clipboard,
                                 CaptureEffects &effects, QObject *parent)
    : QObject(parent)
    , m_tool(tool)
    , m_clipboard(clipboard)
    , m_effects(effects) {}

void CapturePipeline::run(const CaptureKind &kind) {
    // The first capture's nested loop is still waiting; a second tool run would tangle both.
    if (m_running)
        return;
    m_running = true;
    const quint64 before = m_clipboard.changeCount();

    QEventLoop loop;
    bool toolFinished = false;
    const auto connection = connect(&m_tool, &CaptureTool::finished, &loop, [&] {
        toolFinished = true;
        loop.quit();
    });
    if (!m_tool.start(kind.mode)) {
        disconnect(connection);
        m_running = false;
        m_effects.showToast(localized("error"), QStringLiteral("xmark.circle.fill"));
        return;
    }
    if (!toolFinished)
        loop.exec();
    disconnect(connection);
    // The loop also ends when the application quits mid-pick: take the picker down with it.
    if (!toolFinished)
        m_tool.cancel();
    m_running = false;

    if (m_clipboard.changeCount() == before)
        return;
    const Settings settings = loadSettings();
    if (settings.soundEffectsEnabled)
        m_effects.playSound(settings.captureSound, float(settings.soundEffectsVolume));

    const QMimeData *content = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QImage image =
        content && content->hasImage() ? qvariant_cast<QImage>(content->imageData()) : QImage();
    if (!image.isNull())
        m_effects.showInteractiveToast(localized(kind.messageKey), QString::fromLatin1(kind.iconName), image);
    else
        m_effects.showToast(localized(kind.messageKey), QString::fromLatin1(kind.iconName));
}
