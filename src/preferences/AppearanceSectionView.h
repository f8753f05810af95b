#pragma once
// The switch of the dock icon ("show dock icon", stored as showDockIcon), under "general".
#include "preferences/SwitchSectionView.h"

namespace quarlo {

class AppearanceSectionView : public SwitchSectionView {
    Q_OBJECT
public:
    explicit AppearanceSectionView(SettingsEditor &editor, QWidget *parent = nullptr);
};

} // namespace quarlo
