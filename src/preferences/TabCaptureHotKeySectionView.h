#pragma once
// The section that shows and records the window-capture shortcut ("tabCaptureHotkey"); it
// records on its own, independently of the area-capture section.
#include "preferences/HotKeySectionView.h"

namespace quarlo {

class TabCaptureHotKeySectionView : public HotKeySectionView {
    Q_OBJECT
public:
    TabCaptureHotKeySectionView(SettingsEditor &editor, const HotkeyAvailability &availability,
                                HotkeyManager &hotkeys, QWidget *parent = nullptr);
};

} // namespace quarlo
