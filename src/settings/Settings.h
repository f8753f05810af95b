#pragma once
// The whole settings record, a plain value. The application's SettingsStore holds the current one;
// readers ask it, so a save is seen by the very next reader.
#include "settings/CaptureSound.h"
#include "settings/HotkeyConfiguration.h"

namespace quarlo {

struct Settings {
    HotkeyConfiguration hotkey = {21, ModifierFlag::Shift | ModifierFlag::Alt}; // area: shift-alt-4
    HotkeyConfiguration tabCaptureHotkey = {17,
                                            ModifierFlag::Shift | ModifierFlag::Alt}; // window: shift-alt-T
    bool showDockIcon = true;
    bool copyToClipboard = true;
    bool soundEffectsEnabled = true;
    double soundEffectsVolume = 0.5;
    CaptureSound captureSound = CaptureSound::frog;

    bool operator==(const Settings &) const = default;
};

} // namespace quarlo
