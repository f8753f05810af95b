#include "editor/ScreenshotEditorWindow.h"

#include "core/MemoryRelease.h"
#include "editor/EditorWindow.h"
#include "editor/EditorWindowGeometry.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "feedback/ToastManager.h"
#include "feedback/ToastWindow.h" // ToastManager.h holds a QPointer to it
#include "platform/ClipboardImage.h"
#include "platform/WindowActivation.h"
#include "render/CanvasCompositor.h"
#include "settings/SavedStylesStore.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>

namespace quarlo {

ScreenshotEditorWindow::ScreenshotEditorWindow(SavedStylesStore &savedStyles, WallpaperCache &wallpapers,
                                               ClipboardImage *clipboard, ToastManager *toasts,
                                               QObject *parent)
    : QObject(parent)
    , m_savedStyles(savedStyles)
    , m_wallpapers(wallpapers)
    , m_clipboard(clipboard)
    , m_toasts(toasts) {}

ScreenshotEditorWindow::~ScreenshotEditorWindow() {
    // The editor holds on to the stores and the wallpaper list, which go right after this.
    if (EditorWindow *window = m_editorWindow) {
        m_editorWindow = nullptr;
        window->shouldClose = nullptr;
        disconnect(window, nullptr, this, nullptr);
        delete window;
    }
}

EditorWindow *ScreenshotEditorWindow::editorWindow() const {
    return m_editorWindow;
}

ScreenshotEditorView *ScreenshotEditorWindow::editorView() const {
    return m_editorWindow ? qobject_cast<ScreenshotEditorView *>(m_editorWindow->contentView()) : nullptr;
}

void ScreenshotEditorWindow::showEditor(const QImage &image,
                                        const std::optional<ScreenshotStyleConfig> &style) {
    // At most one editor: whoever calls (the toast's Edit included) replaces the open one.
    if (m_editorWindow) {
        closeEditorWindow();
        m_isClosing = false;
    }
    const bool hadNone = m_lastImage.isNull();
    keepLastPicture(image);
    m_lastStyle = style;
    if (hadNone)
        Q_EMIT lastCaptureChanged();
    QScreen *screen = EditorWindowGeometry::editorScreen();
    const std::optional<QRect> frame = screen ? std::optional<QRect>(screen->geometry()) : std::nullopt;
    const QRect content = EditorWindowGeometry::contentRect(frame);

    auto *window = new EditorWindow;
    if (screen)
        window->setScreen(screen);
    // The content rectangle, not the frame: the window manager adds its decoration around it.
    if (screen)
        window->setGeometry(content);
    else
        window->resize(content.size());
    m_editorWindow = window;
    connect(window, &QObject::destroyed, this, [this, window] {
        // Only the current window's end concerns us; a replaced one may be deleted later.
        if (!m_editorWindow || m_editorWindow.data() == window)
            windowDestroyed();
    });
    window->shouldClose = [this] { return handleCloseRequest(); };

    QPointer<ScreenshotEditorWindow> self(this);
    auto *view = new ScreenshotEditorView(
        image, m_savedStyles, EditorServices{m_wallpapers, m_pictures, m_stylePreviews},
        [self](const QFuture<QImage> &picture, double scale) {
            if (self)
                self->copyAndClose(picture, scale);
        },
        [self] {
            if (self)
                self->closeEditor();
        });
    if (style) {
        view->viewModel()->startWithStyle(*style);
    } else {
        const SavedStyles saved = m_savedStyles.load();
        if (const SavedStyle *forNew = saved.styleForNewCaptures())
            view->viewModel()->startWithStyle(forNew->style);
    }
    window->setContentView(view);
    bringToFront(window);
}

void ScreenshotEditorWindow::keepLastPicture(const QImage &image) {
    if (!m_lastImage.holds(image))
        m_lastImage = KeptPicture(image);
}

void ScreenshotEditorWindow::setLastCapture(const QImage &image) {
    keepLastPicture(image);
    m_lastStyle.reset();
    Q_EMIT lastCaptureChanged();
}

void ScreenshotEditorWindow::editLastCapture() {
    if (m_lastImage.isNull())
        return;
    // Copies: showEditor replaces the open editor, which updates both.
    const QImage image = m_lastImage.picture();
    const std::optional<ScreenshotStyleConfig> style = m_lastStyle;
    showEditor(image, style);
}

void ScreenshotEditorWindow::rememberEditedPicture() {
    ScreenshotEditorView *view = editorView();
    if (!view)
        return;
    const bool changed = m_lastImage.isNull();
    keepLastPicture(view->viewModel()->originalImage());
    m_lastStyle = view->viewModel()->config();
    if (changed)
        Q_EMIT lastCaptureChanged();
}

void ScreenshotEditorWindow::releaseWindow(bool hide) {
    rememberEditedPicture();
    EditorWindow *window = m_editorWindow;
    m_editorWindow = nullptr;
    if (!window)
        return;
    window->removeContentView();
    window->shouldClose = nullptr;
    // Detached like a delegate: its deferred deletion must not reach the next editor.
    disconnect(window, nullptr, this, nullptr);
    if (hide)
        window->hide();
    // The decoded pictures, and the drawing stages kept between frames, served this editor alone.
    m_pictures.clear();
    CanvasCompositor::releaseSharedStages();
    // Once the window, its view and the editor state are gone, and the background loads they
    // started have had a moment to end, the freed memory goes back to the system.
    connect(window, &QObject::destroyed, QCoreApplication::instance(), [] {
        QTimer::singleShot(memoryReleaseDelayMs, QCoreApplication::instance(),
                           MemoryRelease::giveBackFreedMemory);
    });
    window->deleteLater();
}

void ScreenshotEditorWindow::closeEditor() {
    if (m_isClosing || !m_editorWindow)
        return;
    m_isClosing = true;
    releaseWindow(true);
    m_isClosing = false;
}

void ScreenshotEditorWindow::closeEditorWindow() {
    releaseWindow(true);
}

bool ScreenshotEditorWindow::handleCloseRequest() {
    // The teardown hides and releases the window; the platform never closes it itself.
    closeEditor();
    return false;
}

void ScreenshotEditorWindow::windowDestroyed() {
    // The window went away by other means (destroyed elsewhere): forget it.
    if (m_isClosing)
        return;
    m_isClosing = true;
    m_editorWindow = nullptr;
    m_isClosing = false;
}

void ScreenshotEditorWindow::copyAndClose(const QFuture<QImage> &picture, double scale) {
    // While the editor still has the keyboard: a Wayland compositor refuses unfocused clients.
    if (m_clipboard)
        m_clipboard->publishWhenReady(picture);
    closeEditor();
    Q_EMIT copied();
    // A canvas too large for two pixels per point comes smaller: the toast says so rather than
    // let the user find out on pasting.
    const bool reduced = scale >= 1 && scale < 2 - 1e-9;
    const int percent = int(std::lround(scale / 2 * 100));
    QTimer::singleShot(copiedToastDelayMs, this, [toasts = m_toasts, reduced, percent] {
        if (!toasts)
            return;
        // The same text as the capture's toast, unless the picture came smaller.
        //% "Copied"
        QString message = qtTrId("copied");
        if (reduced) {
            //% "Copied at %1 % size: too large for full size"
            message = qtTrId("copied.reduced").arg(percent);
        }
        toasts->showToast(message, QStringLiteral("doc.on.clipboard.fill"));
    });
}

} // namespace quarlo
