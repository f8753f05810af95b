#pragma once
// The names that travel through NotificationCenter, with who posts and who listens.
#include <QString>

namespace Notifications {
// Posted by saveSettings after every successful save; nobody inside the program listens.
inline const QString SettingsChanged = QStringLiteral("SettingsChanged");
// Posted by the settings window and the shortcut recorders; the controller re-registers the shortcuts.
inline const QString HotkeyConfigurationChanged = QStringLiteral("HotkeyConfigurationChanged");
// Posted by the settings window; the controller re-reads the activation policy.
inline const QString DockIconChanged = QStringLiteral("DockIconChanged");
// Posted when global key delivery becomes possible; the controller re-registers the shortcuts.
inline const QString AccessibilityPermissionsGranted = QStringLiteral("AccessibilityPermissionsGranted");
// Posted by the permission poll on any change; the permissions section refreshes.
inline const QString PermissionsStatusChanged = QStringLiteral("PermissionsStatusChanged");
// Posted after every save of the saved styles; an open editor's styles section refreshes.
inline const QString SavedStylesChanged = QStringLiteral("SavedStylesChanged");
// Posted after every save of Preferences.json; nobody inside the program listens yet.
inline const QString PreferencesChanged = QStringLiteral("PreferencesChanged");
} // namespace Notifications
