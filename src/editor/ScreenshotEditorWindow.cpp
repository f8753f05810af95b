#include "editor/ScreenshotEditorWindow.h"

ScreenshotEditorWindow &ScreenshotEditorWindow::shared()
{
    static ScreenshotEditorWindow window;
    return window;
}

void ScreenshotEditorWindow::showEditor(const QImage &) {}
