#pragma once
// The editor's toolbar strip: the panel-column toggle on the leading side; zoom in, zoom out and
// reset; undo and redo; flexible space; the drag handle (drag the finished picture out); the Share menu
// ("Save As…", "Open With…") and Copy. It only reports clicks; the editor view connects them to the editor
// state.
//
// Object names: "toolbar.sidebar", "toolbar.zoomIn", "toolbar.zoomOut", "toolbar.reset",
// "toolbar.undo", "toolbar.redo", "toolbar.dragOut", "toolbar.share" (its menu actions "share.saveAs",
// "share.openWith"), "toolbar.copy".
#include <QWidget>

class QToolButton;
class QAction;

class EditorToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 44;

    explicit EditorToolbar(QWidget *parent = nullptr);

    QToolButton *button(const QString &objectName) const;
    QAction *saveAsAction() const { return m_saveAs; }
    QAction *openWithAction() const { return m_openWith; }
    void setUndoAvailable(bool canUndo, bool canRedo);

Q_SIGNALS:
    void toggleColumnClicked();
    void zoomInClicked();
    void zoomOutClicked();
    void resetClicked();
    void undoClicked();
    void redoClicked();
    void saveAsChosen();
    void openWithChosen();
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
};
