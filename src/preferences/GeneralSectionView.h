#pragma once
// The switch "copy to clipboard" (stored as copyToClipboard), under the same "general" header.
#include "preferences/SwitchSectionView.h"

class GeneralSectionView : public SwitchSectionView {
    Q_OBJECT
public:
    explicit GeneralSectionView(SettingsEditor &editor, QWidget *parent = nullptr);
};
