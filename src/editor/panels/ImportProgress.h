#pragma once
// The Import button while a picture is decoded: disabled, its icon a turning arc, back to the
// normal icon once the model's import ends.
class QPushButton;

namespace quarlo {

class ScreenshotEditorViewModel;

void showImportProgress(QPushButton *button, ScreenshotEditorViewModel *model);

} // namespace quarlo
