#pragma once
// Holds at most one editor window. showEditor replaces any open editor with a new one on `image`:
// sized from the screen under the pointer, centred, raised and activated. Copy puts the rendered
// picture on the clipboard through the application's clipboard service, closes the editor and
// shows the toast "copied" 0.3 s later through the application's toast manager (either may be
// absent: then that step is skipped). The close button, Escape and Copy all run one guarded teardown;
// closing the editor never quits the program. The application object owns the one controller;
// destroying it closes the open editor at once. Main thread only.
#include "editor/KeptPicture.h"
#include "editor/StylePreviews.h"
#include "style/ScreenshotStyleConfig.h"
#include "wallpapers/DecodedPictureCache.h"
#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <optional>

namespace quarlo {

class ClipboardImage;
class EditorWindow;
class SavedStylesStore;
class ToastManager;
class ScreenshotEditorView;
class WallpaperCache;

class ScreenshotEditorWindow : public QObject {
    Q_OBJECT
public:
    // Every editor gets the application's saved styles and wallpaper list; `clipboard` and
    // `toasts` may be null. All of them outlive the controller.
    ScreenshotEditorWindow(SavedStylesStore &savedStyles, WallpaperCache &wallpapers,
                           ClipboardImage *clipboard = nullptr, ToastManager *toasts = nullptr,
                           QObject *parent = nullptr);
    ~ScreenshotEditorWindow() override;

    // The editor starts with `style` when given, else with the saved style marked for new captures,
    // else with the default style.
    void showEditor(const QImage &image, const std::optional<ScreenshotStyleConfig> &style = std::nullopt);
    // The last capture (or picture opened in the editor) and the style its editor last had, for
    // "Edit Last Capture". A new capture forgets the style.
    void setLastCapture(const QImage &image);
    bool hasLastCapture() const { return !m_lastImage.isNull(); }
    // Opens the editor on the last capture with its last style; nothing when there is none.
    void editLastCapture();

    // Teardown without the re-entry guard (the toast's Edit, before showEditor).
    void closeEditorWindow();
    // The guarded teardown: hides the window and releases it, its view and the editor state.
    void closeEditor();
    // `picture` is the export still being composed, at `scale` pixels per point; the clipboard
    // takes it at once and a paste waits for it.
    void copyAndClose(const QFuture<QImage> &picture, double scale);

    EditorWindow *editorWindow() const;
    ScreenshotEditorView *editorView() const;
    // The background pictures the editors decode: the full ones go when an editor closes, the
    // thumbnails stay as long as the controller.
    DecodedPictureCache &pictures() { return m_pictures; }
    bool isClosing() const { return m_isClosing; }
    void setClosing(bool closing) { m_isClosing = closing; }

    // After an editor window is gone, how long until its freed memory is returned to the system.
    static constexpr int memoryReleaseDelayMs = 500;
    // The delay of the "Copied" toast, in milliseconds.
    static constexpr int copiedToastDelayMs = 300;

Q_SIGNALS:
    // The clipboard holds the rendered picture and the editor is gone.
    void copied();
    void lastCaptureChanged();

private:
    bool handleCloseRequest();
    void windowDestroyed();
    void releaseWindow(bool hide);

    void rememberEditedPicture();
    // Keeps `image` as the last picture, unless it is the one kept already (no second encoding).
    void keepLastPicture(const QImage &image);

    // First: the open editor and the work it left on the thread pool use it to the end.
    DecodedPictureCache m_pictures;
    // The saved styles' previews, kept for the run; before the window too, as its views use them.
    StylePreviews m_stylePreviews;
    QPointer<EditorWindow> m_editorWindow;
    // Kept encoded: most runs never edit the last capture again.
    KeptPicture m_lastImage;
    std::optional<ScreenshotStyleConfig> m_lastStyle;

    SavedStylesStore &m_savedStyles;
    WallpaperCache &m_wallpapers;
    ClipboardImage *m_clipboard = nullptr;
    QPointer<ToastManager> m_toasts;
    bool m_isClosing = false;
};

} // namespace quarlo
