#include "preferences/TabCaptureHotKeySectionView.h"

namespace quarlo {

TabCaptureHotKeySectionView::TabCaptureHotKeySectionView(SettingsEditor &editor,
                                                         const HotkeyAvailability &availability,
                                                         HotkeyManager &hotkeys, QWidget *parent)
    : HotKeySectionView({&Settings::tabCaptureHotkey,
                         //% "Window capture shortcut"
                         QT_TRID_NOOP("Window Capture"),
                         //% "Click the box above to set the shortcut that captures a window"
                         QT_TRID_NOOP("Configure the shortcut to capture the active window")},
                        editor, availability, hotkeys, parent) {}

} // namespace quarlo
