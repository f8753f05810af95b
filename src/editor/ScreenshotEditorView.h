#pragma once
// The content of an editor window. The canvas area fills the view; the 300-point panel column
// lies over its left side below the toolbar strip and can be hidden with the toolbar's toggle
// (the composition keeps its place either way). Owns the editor state for its image.
//
// A picture file dropped on the editor, or a picture pasted with Ctrl+V, takes the screenshot's
// place; the style stays. The finished picture is dragged out into other programs from the
// toolbar's drag handle, or from the canvas with Ctrl held (a plain drag there still moves the
// screenshot or pans).
//
// Keyboard: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, Ctrl+C copies, Ctrl+V pastes a picture, Ctrl+S saves
// ("Save As…"), Ctrl+= / Ctrl++ and Ctrl+- zoom, Ctrl+0 fits, Escape closes the editor.
//
// Object names: "editor.view", "editor.canvas", "editor.toolbar" (see EditorToolbar for its
// buttons), "editor.panelColumn" (the column's container; the column's own controls are named as
// StylePanelColumn documents).
#include "editor/EditorServices.h"
#include "platform/DesktopApplications.h"
#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QPropertyAnimation;
class QTimer;

namespace quarlo {

class EditorCanvas;
class EditorToolbar;
class SavedStylesStore;
class ScreenshotEditorViewModel;
class StylePanelColumn;

class ScreenshotEditorView : public QWidget {
    Q_OBJECT
public:
    // The export being composed and its pixels per point (ScreenshotEditorViewModel::onCopy).
    using CopyCallback = std::function<void(const QFuture<QImage> &picture, double scale)>;
    using CloseCallback = std::function<void()>;
    // Asks where to save; returns the path (empty: cancelled) and sets the chosen filter.
    // `suggestion` is the path the dialog starts with (Screenshots folder, dated name).
    using SavePathChooser =
        std::function<QString(QWidget *parent, const QString &suggestion, QString *selectedFilter)>;
    using UrlOpener = std::function<bool(const QUrl &)>;
    // The applications that open PNG pictures, default first; and how one is started on a file.
    using ApplicationLister = std::function<QList<DesktopApplication>()>;
    using ApplicationLauncher = std::function<bool(const DesktopApplication &, const QString &path)>;

    // `savedStyles` (the Styles tab's) and `services` (see EditorServices) outlive the view.
    ScreenshotEditorView(const QImage &originalImage, SavedStylesStore &savedStyles,
                         const EditorServices &services, CopyCallback onCopy, CloseCallback onClose,
                         QWidget *parent = nullptr);
    ~ScreenshotEditorView() override;

    ScreenshotEditorViewModel *viewModel() const { return m_model; }
    EditorCanvas *canvas() const { return m_canvas; }
    EditorToolbar *toolbar() const { return m_toolbar; }
    StylePanelColumn *panelColumn() const { return m_column; }

    bool isColumnVisible() const { return m_columnVisible; }
    void setColumnVisible(bool visible, bool animated = true);
    int selectedTab() const;

    // "Save As…": renders, asks for a path, writes atomically. False when cancelled or failed; a
    // failed write is reported in a notice.
    bool saveAs();
    // "Open With…": renders, writes a private PNG named after the capture and opens it with
    // `application`, or the desktop's default without one. When no application takes it, a
    // notice ("editor.notice") names the file, which stays until exit.
    bool openWith(const std::optional<DesktopApplication> &application = std::nullopt);
    // Ctrl+V: the clipboard's picture replaces the screenshot; false when it holds none.
    bool pasteImage();
    // Renders the finished picture and drags it out (returns once it was dropped or cancelled).
    Qt::DropAction dragOut(QWidget *source);
    void setSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    void setApplications(ApplicationLister lister, ApplicationLauncher launcher) {
        m_listApplications = std::move(lister);
        m_launchApplication = std::move(launcher);
    }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void installShortcuts();
    // One press-drag-release of the pointer is one undo step (a slider drag, a click).
    void beginPointerGroup();
    void endPointerGroup();
    // Ctrl + drag on the canvas: true when the event belongs to such a drag.
    bool filterCanvasDragOut(QEvent *event);
    // A window-modal message over the editor that does not block the caller.
    void showNotice(const QString &title, const QString &text, const QString &details);
    // The notice for a canvas that cannot be drawn even at one pixel per point.
    void showTooLargeNotice(const QString &title);
    void layoutChildren();
    QRect columnGeometry(bool visible) const;

    CopyCallback m_onCopy;
    CloseCallback m_onClose;
    ScreenshotEditorViewModel *m_model;
    EditorCanvas *m_canvas;
    EditorToolbar *m_toolbar;
    QWidget *m_columnContainer;
    StylePanelColumn *m_column;
    QPropertyAnimation *m_columnAnimation;
    bool m_columnVisible = true;
    bool m_appeared = false;
    bool m_pointerGroup = false;
    std::optional<QPoint> m_dragOutPress; // a Ctrl press on the canvas, until it moves or ends
    QTimer *m_pointerGroupEnd;
    SavePathChooser m_chooseSavePath;
    UrlOpener m_openUrl;
    ApplicationLister m_listApplications;
    ApplicationLauncher m_launchApplication;
    // When the capture came to the editor: it names saved and shared files.
    QDateTime m_captureTime = QDateTime::currentDateTime();
};

} // namespace quarlo
