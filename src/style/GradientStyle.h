#pragma once
// Gradient geometry.
#include "style/RawValueEnum.h"

namespace quarlo {

enum class GradientStyle { linear, radial, angular };

template<> struct RawValueTable<GradientStyle> {
    static constexpr std::array<RawValueEntry<GradientStyle>, 3> entries{{
        {GradientStyle::linear, u"linear"},
        {GradientStyle::radial, u"radial"},
        {GradientStyle::angular, u"angular"},
    }};
};

} // namespace quarlo
