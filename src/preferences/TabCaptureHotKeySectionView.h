#pragma once
// The section that shows and records the window-capture shortcut ("tabCaptureHotkey"); it
// records on its own, independently of the area-capture section.
#include "preferences/HotKeySectionView.h"

class TabCaptureHotKeySectionView : public HotKeySectionView {
    Q_OBJECT
public:
    explicit TabCaptureHotKeySectionView(SettingsEditor &editor, QWidget *parent = nullptr);
};
