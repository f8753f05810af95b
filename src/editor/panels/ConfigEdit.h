#pragma once
// How every panel control writes: copy the style record, change it, hand it back whole, so the
// editor state notices one change and observers redraw once.
#include "editor/ScreenshotEditorViewModel.h"

template<typename Change> void editConfig(ScreenshotEditorViewModel *model, Change &&change) {
    ScreenshotStyleConfig config = model->config();
    change(config);
    model->setConfig(config);
}

// The clear colour: fully transparent. Any colour without opacity counts, since the colour dialog
// keeps red, green and blue when the user drags the opacity to zero.
inline bool isClearColor(const RgbaColor &color) {
    return color.opacity == 0;
}
