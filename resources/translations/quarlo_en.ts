<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="screenshot">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message id="window capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Window Capture</source>
        <translation>Window Capture</translation>
    </message>
    <message id="screen capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Capture Screen</source>
        <translation>Capture Screen</translation>
    </message>
    <message id="edit.last.capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Edit Last Capture</source>
        <translation>Edit Last Capture</translation>
    </message>
    <message id="menu.delay">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message id="preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Preferences…</source>
        <translation>Preferences…</translation>
    </message>
    <message id="quit">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="Preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <location filename="../../src/preferences/SettingsWindow.cpp"/>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="copied">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message id="window.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Window captured</source>
        <translation>Window captured</translation>
    </message>
    <message id="screen.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Screen captured</source>
        <translation>Screen captured</translation>
    </message>
    <message id="error">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/app/ScriptedCapture.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>Capture failed</source>
        <translation>Capture failed</translation>
    </message>
    <message id="captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Captured</source>
        <translation>Captured</translation>
    </message>
    <message id="copied.styled">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Copied with your style</source>
        <translation>Copied with your style</translation>
    </message>
    <message id="capture.notSaved">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 (could not be saved)</source>
        <translation>%1 (could not be saved)</translation>
    </message>
    <message id="capture.savedIn">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 · saved in %2</source>
        <translation>%1 · saved in %2</translation>
    </message>
    <message id="Toggle Sidebar">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Toggle Sidebar</source>
        <translation>Toggle Sidebar</translation>
    </message>
    <message id="Zoom In">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message id="Zoom Out">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message id="Reset Disposition">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Reset Disposition</source>
        <translation>Reset Disposition</translation>
    </message>
    <message id="Undo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="Redo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="tooltip.withKeys">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="toolbar.dragOut">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Drag the finished picture into another program</source>
        <translation>Drag the finished picture into another program</translation>
    </message>
    <message id="Share">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="Save As…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Save As…</source>
        <translation>Save As…</translation>
    </message>
    <message id="Open With…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Open With…</source>
        <translation>Open With…</translation>
    </message>
    <message id="Copy">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="transparent">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message id="color">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <location filename="../../src/editor/panels/ColorPanel.cpp"/>
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="gradient">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message id="image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="background">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="import.image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Import Image</source>
        <translation>Import Image</translation>
    </message>
    <message id="corners">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Corners</source>
        <translation>Corners</translation>
    </message>
    <message id="Sharp">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Sharp</source>
        <translation>Sharp</translation>
    </message>
    <message id="Curved">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Curved</source>
        <translation>Curved</translation>
    </message>
    <message id="Round">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message id="Style">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message id="radius">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message id="blur">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message id="saturation">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message id="brightness">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message id="noise">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message id="effects">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Effects</source>
        <translation>Effects</translation>
    </message>
    <message id="export.size">
        <location filename="../../src/editor/panels/ExportSizeSection.cpp"/>
        <source>Export Size</source>
        <translation>Export Size</translation>
    </message>
    <message id="%@ — %@">
        <location filename="../../src/editor/panels/ExportSizeSection.cpp"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="%lld × %lld">
        <location filename="../../src/editor/panels/ExportSizeSection.cpp"/>
        <location filename="../../src/platform/CaptureGeometry.cpp"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="Linear">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message id="Radial">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message id="Angular">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Angular</source>
        <translation>Angular</translation>
    </message>
    <message id="Randomize">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Randomize</source>
        <translation>Randomize</translation>
    </message>
    <message id="Use 2 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 2 colors</source>
        <translation>Use 2 colors</translation>
    </message>
    <message id="Use 3 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 3 colors</source>
        <translation>Use 3 colors</translation>
    </message>
    <message id="%lld°">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message id="layout">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="padding">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <source>Padding</source>
        <translation>Padding</translation>
    </message>
    <message id="scale">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message id="mockup">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Mockup</source>
        <translation>Mockup</translation>
    </message>
    <message id="size">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="Default">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="Glass">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Glass</source>
        <translation>Glass</translation>
    </message>
    <message id="Border">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message id="Appearance">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="Background">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="Layout">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="Styles">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message id="social.preset.tooltip">
        <location filename="../../src/editor/panels/SocialPresetButton.cpp"/>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message id="social.presets">
        <location filename="../../src/editor/panels/SocialPresetChooser.cpp"/>
        <source>Social Media Sizes</source>
        <translation>Social Media Sizes</translation>
    </message>
    <message id="social.tweet">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Tweet</source>
        <translation>Tweet</translation>
    </message>
    <message id="social.cover">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message id="social.thumbnail">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Thumbnail</source>
        <translation>Thumbnail</translation>
    </message>
    <message id="social.banner">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message id="social.post">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message id="social.portrait">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message id="social.story">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Story</source>
        <translation>Story</translation>
    </message>
    <message id="social.long">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message id="social.optimal">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message id="social.square">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message id="social.shot">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Shot</source>
        <translation>Shot</translation>
    </message>
    <message id="social.full">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message id="social.standard">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="transform">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Transform</source>
        <translation>Transform</translation>
    </message>
    <message id="rotation">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="rotation.x">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt X</source>
        <translation>Tilt X</translation>
    </message>
    <message id="rotation.y">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt Y</source>
        <translation>Tilt Y</translation>
    </message>
    <message id="Reset">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="loading.wallpapers">
        <location filename="../../src/editor/panels/WallpaperList.cpp"/>
        <source>Loading wallpapers…</source>
        <translation>Loading wallpapers…</translation>
    </message>
    <message id="Screenshot">
        <location filename="../../src/editor/PicturesFolder.cpp"/>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message id="copy.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to copy.</source>
        <translation>The picture is too large to copy.</translation>
    </message>
    <message id="copy.tooLarge.details">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Make the padding, the scale or the canvas smaller.</source>
        <translation>Make the padding, the scale or the canvas smaller.</translation>
    </message>
    <message id="The picture could not be written.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture could not be written.</source>
        <translation>The picture could not be written.</translation>
    </message>
    <message id="Nothing was saved at %1.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Nothing was saved at %1.</source>
        <translation>Nothing was saved at %1.</translation>
    </message>
    <message id="No application was found to open the picture.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>No application was found to open the picture.</source>
        <translation>No application was found to open the picture.</translation>
    </message>
    <message id="It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</source>
        <translation>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</translation>
    </message>
    <message id="export.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to export.</source>
        <translation>The picture is too large to export.</translation>
    </message>
    <message id="Select an image for background">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Select an image for background</source>
        <translation>Select an image for background</translation>
    </message>
    <message id="Images">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="Edit">
        <location filename="../../src/feedback/InteractiveToastView.cpp"/>
        <location filename="../../src/platform/FreedesktopNotifier.cpp"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="about">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="version">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="app">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message id="Quarlo">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
    <message id="show dock icon">
        <location filename="../../src/preferences/AppearanceSectionView.cpp"/>
        <source>Show in the taskbar</source>
        <translation>Show in the taskbar</translation>
    </message>
    <message id="Settings">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="About">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="copy to clipboard">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Copy captures to the clipboard</source>
        <translation>Copy captures to the clipboard</translation>
    </message>
    <message id="start at login">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Start Quarlo at login</source>
        <translation>Start Quarlo at login</translation>
    </message>
    <message id="Global Shortcut">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Area capture shortcut</source>
        <translation>Area capture shortcut</translation>
    </message>
    <message id="Click the area above then type the desired key combination">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Click the box above, then type the key combination you want</source>
        <translation>Click the box above, then type the key combination you want</translation>
    </message>
    <message id="shortcut.heldElsewhere">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Taken by another program</source>
        <translation>Taken by another program</translation>
    </message>
    <message id="Enter a key combination">
        <location filename="../../src/preferences/HotKeyView.cpp"/>
        <source>Enter a key combination</source>
        <translation>Enter a key combination</translation>
    </message>
    <message id="allow">
        <location filename="../../src/preferences/PermissionRowView.cpp"/>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message id="permissions">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="accessibility">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Global shortcuts</source>
        <translation>Global shortcuts</translation>
    </message>
    <message id="screen.recording">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Screen capture</source>
        <translation>Screen capture</translation>
    </message>
    <message id="accessibility.description">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>This session does not pass key presses to Quarlo while other programs are in front. Set the capture shortcuts in the desktop&apos;s keyboard settings instead.</source>
        <translation>This session does not pass key presses to Quarlo while other programs are in front. Set the capture shortcuts in the desktop&apos;s keyboard settings instead.</translation>
    </message>
    <message id="accessibility.commands">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>The desktop owns these shortcuts: bind the command &quot;quarlo --capture-area&quot; to a key to capture an area, and &quot;quarlo --capture-window&quot; to capture a window.</source>
        <translation>The desktop owns these shortcuts: bind the command &quot;quarlo --capture-area&quot; to a key to capture an area, and &quot;quarlo --capture-window&quot; to capture a window.</translation>
    </message>
    <message id="screen.recording.missing">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>No screenshot service answers in this session. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>No screenshot service answers in this session. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</translation>
    </message>
    <message id="open.accessibility.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open keyboard settings</source>
        <translation>Open keyboard settings</translation>
    </message>
    <message id="open.screen.recording.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open screen capture settings</source>
        <translation>Open screen capture settings</translation>
    </message>
    <message id="sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="sound effects">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound effects</source>
        <translation>Sound effects</translation>
    </message>
    <message id="activate sound effects when capturing">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play a sound when a capture is made</source>
        <translation>Play a sound when a capture is made</translation>
    </message>
    <message id="capture sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Capture sound</source>
        <translation>Capture sound</translation>
    </message>
    <message id="test the sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play the sound</source>
        <translation>Play the sound</translation>
    </message>
    <message id="volume">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="choose a sound that will be played each time a capture is made">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Choose the sound played each time a capture is made.</source>
        <translation>Choose the sound played each time a capture is made.</translation>
    </message>
    <message id="general">
        <location filename="../../src/preferences/SwitchSectionView.cpp"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="Window Capture">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Window capture shortcut</source>
        <translation>Window capture shortcut</translation>
    </message>
    <message id="Configure the shortcut to capture the active window">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Click the box above to set the shortcut that captures a window</source>
        <translation>Click the box above to set the shortcut that captures a window</translation>
    </message>
    <message id="modifier.ctrl">
        <location filename="../../src/shortcuts/HotkeyDisplay.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="modifier.shift">
        <location filename="../../src/shortcuts/HotkeyDisplay.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="modifier.alt">
        <location filename="../../src/shortcuts/HotkeyDisplay.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message id="modifier.super">
        <location filename="../../src/shortcuts/HotkeyDisplay.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message id="%1 is already taken by another program; Quarlo leaves that shortcut off.">
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>%1 is already taken by another program; Quarlo leaves that shortcut off.</source>
        <translation>%1 is already taken by another program; Quarlo leaves that shortcut off.</translation>
    </message>
    <message id="key.tab">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="key.space">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="key.print">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="key.insert">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message id="key.home">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="key.pageUp">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message id="key.end">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="key.pageDown">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message id="key.code">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Key %1</source>
        <translation>Key %1</translation>
    </message>
    <message id="wayland.shortcuts.unavailable">
        <location filename="../../src/platform/KeyGrabber.cpp"/>
        <source>Global shortcuts are not available in a Wayland session. Bind the commands &quot;quarlo --capture-area&quot; and &quot;quarlo --capture-window&quot; to keys in your desktop&apos;s keyboard settings.</source>
        <translation>Global shortcuts are not available in a Wayland session. Bind the commands &quot;quarlo --capture-area&quot; and &quot;quarlo --capture-window&quot; to keys in your desktop&apos;s keyboard settings.</translation>
    </message>
    <message id="capture.portal.timeout">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service did not answer.</source>
        <translation>The desktop&apos;s screenshot service did not answer.</translation>
    </message>
    <message id="capture.unavailable.wayland">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service answered. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service answered. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</translation>
    </message>
    <message id="capture.portal.failed">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service could not take the picture.</source>
        <translation>The desktop&apos;s screenshot service could not take the picture.</translation>
    </message>
    <message id="capture.portal.badPicture">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service returned no usable picture.</source>
        <translation>The desktop&apos;s screenshot service returned no usable picture.</translation>
    </message>
    <message id="capture.unavailable">
        <location filename="../../src/platform/CaptureToolFactory.cpp"/>
        <source>Quarlo finds no way to capture the screen in this session.</source>
        <translation>Quarlo finds no way to capture the screen in this session.</translation>
    </message>
    <message id="capture.noScreen">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>No screen is connected.</source>
        <translation>No screen is connected.</translation>
    </message>
    <message id="styles.apply">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Apply “%1”</source>
        <translation>Apply “%1”</translation>
    </message>
    <message id="styles.options">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style Options</source>
        <translation>Style Options</translation>
    </message>
    <message id="styles.usedForNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Used for new captures</source>
        <translation>Used for new captures</translation>
    </message>
    <message id="styles.name">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="styles">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Styles</source>
        <translation>Styles</translation>
    </message>
    <message id="styles.save">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style…</source>
        <translation>Save Style…</translation>
    </message>
    <message id="styles.empty">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save the current style to use it again on other captures.</source>
        <translation>Save the current style to use it again on other captures.</translation>
    </message>
    <message id="styles.rename">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message id="styles.forNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Use for New Captures</source>
        <translation>Use for New Captures</translation>
    </message>
    <message id="styles.delete">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="styles.defaultName">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style %1</source>
        <translation>Style %1</translation>
    </message>
    <message id="styles.saveTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style</source>
        <translation>Save Style</translation>
    </message>
    <message id="styles.renameTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename Style</source>
        <translation>Rename Style</translation>
    </message>
    <message id="copied.reduced">
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied at %1 % size: too large for full size</source>
        <translation>Copied at %1 % size: too large for full size</translation>
    </message>
    <message id="settings.saveFailed">
        <location filename="../../src/preferences/SettingsContentView.cpp"/>
        <source>The settings could not be saved to %1. The values shown are the ones stored.</source>
        <translation>The settings could not be saved to %1. The values shown are the ones stored.</translation>
    </message>
    <message id="shortcut.refused.typingKey">
        <location filename="../../src/shortcuts/HotkeyRules.cpp"/>
        <source>Hold Ctrl, Alt or Super with this key: alone it would be taken from typing in every program.</source>
        <translation>Hold Ctrl, Alt or Super with this key: alone it would be taken from typing in every program.</translation>
    </message>
    <message id="captures">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Captures</source>
        <translation>Captures</translation>
    </message>
    <message id="copy with style">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Copy captures with my style</source>
        <translation>Copy captures with my style</translation>
    </message>
    <message id="copy with style.tooltip">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>The style marked “Use for New Captures” in the editor’s Styles tab.</source>
        <translation>The style marked “Use for New Captures” in the editor’s Styles tab.</translation>
    </message>
    <message id="save to screenshots">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Also save captures to Pictures/Screenshots</source>
        <translation>Also save captures to Pictures/Screenshots</translation>
    </message>
    <message id="delay.none">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>No delay</source>
        <translation>No delay</translation>
    </message>
    <message id="delay.seconds">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message id="capture delay">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Delay before a capture</source>
        <translation>Delay before a capture</translation>
    </message>
    <message id="countdown.title">
        <location filename="../../src/feedback/CountdownWindow.cpp"/>
        <source>Capture in</source>
        <translation>Capture in</translation>
    </message>
</context>
</TS>
