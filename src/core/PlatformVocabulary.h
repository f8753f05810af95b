#pragma once
// The program's vocabulary, written down once. The records, fields, enumerations, functions,
// stored keys and notifications named by the behaviour this program reproduces keep those names
// (ScreenshotStyleConfig, Settings, HotkeyConfiguration, showDockIcon, dockIconChanged,
// AppDelegate, HotkeyManager, registerHotkeys, setupStatusItem, the keys of Settings.json and of
// the saved styles, the sound names). What came from the other desktop's platform is named in Qt
// and Linux terms instead:
//
//   other desktop's term                  here
//   ------------------------------------  -----------------------------------------------------
//   applicationDidFinishLaunching         AppDelegate::launch(), called by main() once the
//                                         QApplication exists
//   applicationDidBecomeActive            AppDelegate::applicationActivated(), on
//                                         QGuiApplication::applicationStateChanged(Active)
//   windowShouldClose                     ScreenshotEditorWindow::handleCloseRequest(), from the
//                                         editor window's closeEvent
//   windowWillClose                       ScreenshotEditorWindow::windowDestroyed(), on the
//                                         window's QObject::destroyed
//   activation policy (regular,           TaskbarPresence (inTaskbar, trayOnly): the windows show
//   accessory)                            in the taskbar, or are marked skip-taskbar and the
//                                         program lives in the tray
//   ModifierFlag::Option, ::Command       ModifierFlag::Alt, ::Super (the same bits, 0x80000 and
//                                         0x100000, so stored shortcuts read the same)
//   CGFloat (SliderWithDefaultCGFloat)    qreal (SliderWithDefaultQreal)
//   the "macwindow" symbol                the "window" symbol (resources/icons/symbols/window.svg)
//   dock icon                             taskbar entry; the stored key keeps its name
//                                         (showDockIcon)
//
// One spelling per concept:
//   Hotkey    the global key combination that starts a capture, and everything in code built
//             around it: HotkeyConfiguration, HotkeyManager, HotkeyHandler, HotkeyRecorder,
//             HotkeyRules, HotkeyMatching, HotkeyDisplay, HotkeyAvailability, HotkeyEvent.
//   HotKey    only the settings-window views whose names are given (HotKeySectionView,
//             TabCaptureHotKeySectionView, HotKeyView, isSettingHotKey).
//   KeyGrab   the platform service that claims any key combination desktop-wide (KeyGrabber,
//             X11KeyGrabber, PortalKeyGrabber); it also holds Escape during a countdown, so it is
//             not about hotkeys only.
//   Shortcut  the word people read (shown texts and their ids), Qt's and the desktop portal's
//             own terms (QShortcut, QEvent::ShortcutOverride, GlobalShortcuts, BindShortcuts),
//             the editor's window-local key shortcuts, the layer folder src/shortcuts, and the
//             given names matchesShortcut and shortcutModifierMask (with shortcutModifierFlags,
//             its companion).
//
// All code is in namespace quarlo. Outside it stay main(), the fuzz targets' entry points, the C
// forwarders of LazyCodecLibraries.cpp, the Q_DECLARE_METATYPE lines and the forward
// declarations of Qt's and C libraries' types. Qt style sheets name our classes with their
// namespace ("quarlo--PermissionRowView"). Test and benchmark programs say
// `using namespace quarlo;`.
