#include "preferences/TabCaptureHotKeySectionView.h"

TabCaptureHotKeySectionView::TabCaptureHotKeySectionView(SettingsEditor &editor,
                                                         const ShortcutAvailability &availability,
                                                         HotkeyManager &hotkeys, QWidget *parent)
    : HotKeySectionView({&Settings::tabCaptureHotkey,
                         //% "Window capture shortcut"
                         QT_TRID_NOOP("Window Capture"),
                         //% "Click the box above to set the shortcut that captures a window"
                         QT_TRID_NOOP("Configure the shortcut to capture the active window")},
                        editor, availability, hotkeys, parent) {}
