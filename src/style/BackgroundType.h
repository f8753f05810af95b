#pragma once
// What lies behind the screenshot on the canvas.
#include "style/RawValueEnum.h"

namespace quarlo {

enum class BackgroundType { transparent, color, gradient, image };

template<> struct RawValueTable<BackgroundType> {
    static constexpr std::array<RawValueEntry<BackgroundType>, 4> entries{{
        {BackgroundType::transparent, u"transparent"},
        {BackgroundType::color, u"color"},
        {BackgroundType::gradient, u"gradient"},
        {BackgroundType::image, u"image"},
    }};
};

} // namespace quarlo
