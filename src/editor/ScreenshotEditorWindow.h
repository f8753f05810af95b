#pragma once
// Holds at most one editor window. showEditor replaces any open editor with a new one on `image`.
#include <QImage>
#include <QObject>

class ScreenshotEditorWindow : public QObject {
    Q_OBJECT
public:
    static ScreenshotEditorWindow &shared();
    void showEditor(const QImage &image);
};
