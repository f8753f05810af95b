#include "editor/EditorWindow.h"

#include "editor/EditorPalette.h"
#include "editor/EditorWindowGeometry.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>

namespace quarlo {

EditorWindow::EditorWindow(QWidget *parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("editorWindow"));
    setWindowTitle(QStringLiteral("Quarlo"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setPalette(EditorPalette::dark());
    EditorPalette::applyToWindowsOpenedBy(this);
    setAutoFillBackground(true);
    setMinimumSize(EditorWindowGeometry::minimumSize);
}

void EditorWindow::setContentView(QWidget *view) {
    removeContentView();
    m_content = view;
    if (!view)
        return;
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
}

void EditorWindow::removeContentView() {
    if (!m_content)
        return;
    QWidget *view = m_content;
    m_content = nullptr;
    view->hide();
    // Deleted later: the removal may run inside one of the view's own signal handlers (Copy).
    view->deleteLater();
}

void EditorWindow::closeEvent(QCloseEvent *event) {
    if (shouldClose && !shouldClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void EditorWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // On X11 the activation request must follow the map; a queued call runs after it.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
        if (QWindow *handle = windowHandle())
            handle->requestActivate();
    });
}

void EditorWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
}

} // namespace quarlo
