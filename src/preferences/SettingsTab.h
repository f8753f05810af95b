#pragma once
// The sidebar entries of the settings window; the raw value is also the key of the entry's text.
#include "style/RawValueEnum.h"

namespace quarlo {

enum class SettingsTab { settings, about };

template<> struct RawValueTable<SettingsTab> {
    static constexpr std::array<RawValueEntry<SettingsTab>, 2> entries{{
        {SettingsTab::settings, u"Settings"},
        {SettingsTab::about, u"About"},
    }};
};

} // namespace quarlo
