#pragma once
// One quarlo-render run after its arguments were parsed: the starting style, the style file, the
// input picture, the render (export or on-screen) and the atomic write of the output.
#include "RenderArguments.h"
#include "style/ScreenshotStyleConfig.h"
#include <QString>

namespace quarlo {

struct RenderOutcome {
    int exitStatus = 0; // 0 done, 2 bad input or style, 1 nothing rendered or not written
    QString error;      // one line for stderr when exitStatus is not 0
};

// The record a new editor starts with: the default style, with the default background picture
// when it is installed (or found in the source tree).
ScreenshotStyleConfig startingStyle();

RenderOutcome runRender(const RenderArguments &arguments);

} // namespace quarlo
