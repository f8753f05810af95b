#pragma once
// The key caps of a shortcut, left to right: the modifier symbols in the fixed order Command,
// Option, Control, Shift ("⌘", "⌥", "⌃", "⇧"), whatever order they were pressed in, then the
// key's name. Key code 0 contributes no cap, so (0, Shift) shows only "⇧" and (0, 0) nothing.
#include "settings/HotkeyConfiguration.h"
#include "shortcuts/KeyName.h"
#include <QStringList>

QStringList displayKeys(const HotkeyConfiguration &configuration);
QStringList displayKeys(const HotkeyConfiguration &configuration, const LayoutKeyLookup &layout);
