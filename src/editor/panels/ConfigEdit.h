#pragma once
// How every panel control writes: copy the style record, change it, hand it back whole, so the
// editor state notices one change and observers redraw once.
#include "editor/ScreenshotEditorViewModel.h"
#include "style/StyleEdits.h"

namespace quarlo {

template<typename Change> void editConfig(ScreenshotEditorViewModel *model, Change &&change) {
    ScreenshotStyleConfig config = model->config();
    change(config);
    model->setConfig(config);
}

} // namespace quarlo
