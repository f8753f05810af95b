#include "preferences/TabCaptureHotKeySectionView.h"

TabCaptureHotKeySectionView::TabCaptureHotKeySectionView(SettingsEditor &editor, QWidget *parent)
    : HotKeySectionView({&Settings::tabCaptureHotkey, "Window Capture",
                         "Configure the shortcut to capture the active window"},
                        editor, parent) {}
