#pragma once
// The editor's toolbar strip: the panel-column toggle on the leading side; zoom in, zoom out and
// reset; undo and redo; flexible space; the drag handle (drag the finished picture out); the Share menu
// ("Save As…", "Open With…") and Copy. It only reports clicks; the editor view connects them to the editor
// state.
//
// Object names: "toolbar.sidebar", "toolbar.zoomIn", "toolbar.zoomOut", "toolbar.reset",
// "toolbar.undo", "toolbar.redo", "toolbar.dragOut", "toolbar.share" (its menu actions "share.saveAs",
// "share.openWith"), "toolbar.copy". "Open With…" becomes a submenu of the applications set with
// setOpenWithApplications (actions "share.openWith.0", ...), the default first.
#include "platform/DesktopApplications.h"
#include <QList>
#include <QWidget>

class QMenu;

class QToolButton;
class QAction;

namespace quarlo {

class EditorToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 44;

    explicit EditorToolbar(QWidget *parent = nullptr);

    QToolButton *button(const QString &objectName) const;
    QAction *saveAsAction() const { return m_saveAs; }
    QAction *openWithAction() const { return m_openWith; }
    void setUndoAvailable(bool canUndo, bool canRedo);
    // The applications "Open With…" offers; none leaves it a plain entry (the desktop's default).
    void setOpenWithApplications(const QList<DesktopApplication> &applications);
    QMenu *openWithMenu() const { return m_openWithMenu; }

Q_SIGNALS:
    void toggleColumnClicked();
    void zoomInClicked();
    void zoomOutClicked();
    void resetClicked();
    void undoClicked();
    void redoClicked();
    void saveAsChosen();
    void openWithChosen();
    void openWithApplicationChosen(const DesktopApplication &application);
    // The share menu is about to open (the view refreshes the applications then).
    void shareMenuAboutToShow();
    void copyClicked();
    // The drag handle was dragged far enough to start a drag.
    void dragOutStarted();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Sets up `button` (a new plain tool button when null) as one of the bar's buttons.
    QToolButton *addButton(const char *objectName, const QString &symbol, const QString &tooltip,
                           QToolButton *button = nullptr);

    QAction *m_saveAs = nullptr;
    QAction *m_openWith = nullptr;
    QMenu *m_openWithMenu = nullptr;
};

} // namespace quarlo
