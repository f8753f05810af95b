#pragma once
// A named gradient recipe from the catalogue.
#include "style/SimpleGradientConfig.h"
#include <QString>
#include <QUuid>

namespace quarlo {

struct SimpleGradientPreset {
    QUuid id;
    QString name;
    SimpleGradientConfig config;

    bool operator==(const SimpleGradientPreset &) const = default;
};

} // namespace quarlo
