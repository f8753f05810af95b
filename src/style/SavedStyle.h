#pragma once
// One style the user saved under a name: the whole style record, its background picture by path.
#include "style/ScreenshotStyleConfig.h"
#include <QString>

namespace quarlo {

struct SavedStyle {
    QString name;
    ScreenshotStyleConfig style;

    bool operator==(const SavedStyle &) const = default;
};

} // namespace quarlo
