#pragma once
// Tab 0 ("Appearance"): sections "mockup", "corners" and "transform", in this order.
#include <QWidget>

namespace quarlo {

class ColorPanel;
class ScreenshotEditorViewModel;

class AppearanceTab : public QWidget {
    Q_OBJECT
public:
    AppearanceTab(ScreenshotEditorViewModel *model, ColorPanel *colorPanel, QWidget *parent = nullptr);
};

} // namespace quarlo
