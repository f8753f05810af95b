<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="screenshot">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message id="window capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Window Capture</source>
        <translation>Zrzut okna</translation>
    </message>
    <message id="screen capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Capture Screen</source>
        <translation>Zrzut całego ekranu</translation>
    </message>
    <message id="edit.last.capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Edit Last Capture</source>
        <translation>Edytuj ostatni zrzut</translation>
    </message>
    <message id="menu.delay">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message id="preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Preferences…</source>
        <translation>Preferencje…</translation>
    </message>
    <message id="quit">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="Preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <location filename="../../src/preferences/SettingsWindow.cpp"/>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message id="copied">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message id="window.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Window captured</source>
        <translation>Wykonano zrzut okna</translation>
    </message>
    <message id="screen.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Screen captured</source>
        <translation>Zrobiono zrzut ekranu</translation>
    </message>
    <message id="error">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/app/ScriptedCapture.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>Capture failed</source>
        <translation>Nie udało się wykonać zrzutu</translation>
    </message>
    <message id="captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Captured</source>
        <translation>Przechwycono</translation>
    </message>
    <message id="copied.styled">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Copied with your style</source>
        <translation>Skopiowano z Twoim stylem</translation>
    </message>
    <message id="capture.notSaved">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 (could not be saved)</source>
        <translation>%1 (nie udało się zapisać)</translation>
    </message>
    <message id="capture.savedIn">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 · saved in %2</source>
        <translation>%1 · zapisano w %2</translation>
    </message>
    <message id="Toggle Sidebar">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Toggle Sidebar</source>
        <translation>Pokaż/ukryj panel boczny</translation>
    </message>
    <message id="Zoom In">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message id="Zoom Out">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="Reset Disposition">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Reset Disposition</source>
        <translation>Przywróć układ</translation>
    </message>
    <message id="Undo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="Redo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="tooltip.withKeys">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="toolbar.dragOut">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Drag the finished picture into another program</source>
        <translation>Przeciągnij gotowy obraz do innego programu</translation>
    </message>
    <message id="Share">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message id="Save As…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Save As…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message id="Open With…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Open With…</source>
        <translation>Otwórz za pomocą…</translation>
    </message>
    <message id="Copy">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="transparent">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Transparent</source>
        <translation>Przezroczyste</translation>
    </message>
    <message id="color">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <location filename="../../src/editor/panels/ColorPanel.cpp"/>
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="gradient">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message id="image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message id="background">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message id="import.image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Import Image</source>
        <translation>Importuj obraz</translation>
    </message>
    <message id="corners">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Corners</source>
        <translation>Narożniki</translation>
    </message>
    <message id="Sharp">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Sharp</source>
        <translation>Ostre</translation>
    </message>
    <message id="Curved">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Curved</source>
        <translation>Zaokrąglone</translation>
    </message>
    <message id="Round">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Round</source>
        <translation>Okrągłe</translation>
    </message>
    <message id="Style">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message id="radius">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message id="blur">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Blur</source>
        <translation>Rozmycie</translation>
    </message>
    <message id="saturation">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message id="brightness">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message id="noise">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Noise</source>
        <translation>Ziarno</translation>
    </message>
    <message id="effects">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message id="export.size">
        <location filename="../../src/editor/panels/ExportSizeSection.cpp"/>
        <source>Export Size</source>
        <translation>Rozmiar eksportu</translation>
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
        <translation>Liniowy</translation>
    </message>
    <message id="Radial">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Radial</source>
        <translation>Radialny</translation>
    </message>
    <message id="Angular">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Angular</source>
        <translation>Kątowy</translation>
    </message>
    <message id="Randomize">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Randomize</source>
        <translation>Losuj</translation>
    </message>
    <message id="Use 2 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 2 colors</source>
        <translation>Użyj 2 kolorów</translation>
    </message>
    <message id="Use 3 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 3 colors</source>
        <translation>Użyj 3 kolorów</translation>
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
        <translation>Układ</translation>
    </message>
    <message id="padding">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <source>Padding</source>
        <translation>Margines</translation>
    </message>
    <message id="scale">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message id="mockup">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Mockup</source>
        <translation>Ramka</translation>
    </message>
    <message id="size">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="Default">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message id="Glass">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Glass</source>
        <translation>Szkło</translation>
    </message>
    <message id="Border">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Border</source>
        <translation>Obramowanie</translation>
    </message>
    <message id="Appearance">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="Background">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message id="Layout">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Layout</source>
        <translation>Układ</translation>
    </message>
    <message id="Styles">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Styles</source>
        <translation>Style</translation>
    </message>
    <message id="social.preset.tooltip">
        <location filename="../../src/editor/panels/SocialPresetButton.cpp"/>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message id="social.presets">
        <location filename="../../src/editor/panels/SocialPresetChooser.cpp"/>
        <source>Social Media Sizes</source>
        <translation>Media społecznościowe</translation>
    </message>
    <message id="social.tweet">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Tweet</source>
        <translation>Tweet</translation>
    </message>
    <message id="social.cover">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Cover</source>
        <translation>Okładka</translation>
    </message>
    <message id="social.thumbnail">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message id="social.banner">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Banner</source>
        <translation>Baner</translation>
    </message>
    <message id="social.post">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message id="social.portrait">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Portrait</source>
        <translation>Pionowy</translation>
    </message>
    <message id="social.story">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Story</source>
        <translation>Relacja</translation>
    </message>
    <message id="social.long">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Long</source>
        <translation>Długi</translation>
    </message>
    <message id="social.optimal">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Optimal</source>
        <translation>Optymalny</translation>
    </message>
    <message id="social.square">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message id="social.shot">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Shot</source>
        <translation>Shot</translation>
    </message>
    <message id="social.full">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message id="social.standard">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message id="transform">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Transform</source>
        <translation>Przekształcenie</translation>
    </message>
    <message id="rotation">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message id="rotation.x">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt X</source>
        <translation>Pochylenie X</translation>
    </message>
    <message id="rotation.y">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt Y</source>
        <translation>Pochylenie Y</translation>
    </message>
    <message id="Reset">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message id="loading.wallpapers">
        <location filename="../../src/editor/panels/WallpaperList.cpp"/>
        <source>Loading wallpapers…</source>
        <translation>Wczytywanie tapet…</translation>
    </message>
    <message id="Screenshot">
        <location filename="../../src/editor/PicturesFolder.cpp"/>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message id="copy.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to copy.</source>
        <translation>Obraz jest zbyt duży, aby go skopiować.</translation>
    </message>
    <message id="copy.tooLarge.details">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Make the padding, the scale or the canvas smaller.</source>
        <translation>Zmniejsz margines, skalę lub płótno.</translation>
    </message>
    <message id="The picture could not be written.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture could not be written.</source>
        <translation>Nie udało się zapisać obrazu.</translation>
    </message>
    <message id="Nothing was saved at %1.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Nothing was saved at %1.</source>
        <translation>Nic nie zostało zapisane w %1.</translation>
    </message>
    <message id="No application was found to open the picture.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>No application was found to open the picture.</source>
        <translation>Nie znaleziono programu, który otworzy obraz.</translation>
    </message>
    <message id="It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</source>
        <translation>Obraz pozostaje w %1 do zamknięcia programu Quarlo. Użyj „Zapisz jako…”, aby zachować go w innym miejscu.</translation>
    </message>
    <message id="export.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to export.</source>
        <translation>Obraz jest zbyt duży, aby go wyeksportować.</translation>
    </message>
    <message id="Select an image for background">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Select an image for background</source>
        <translation>Wybierz obraz tła</translation>
    </message>
    <message id="Images">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message id="Edit">
        <location filename="../../src/feedback/InteractiveToastView.cpp"/>
        <location filename="../../src/platform/FreedesktopNotifier.cpp"/>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="capture.portal.timeout">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service did not answer.</source>
        <translation>Usługa zrzutów ekranu środowiska nie odpowiedziała.</translation>
    </message>
    <message id="capture.unavailable.wayland">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service answered. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>Quarlo nie może wykonać zrzutu ekranu w tej sesji Wayland: żadna usługa zrzutów ekranu środowiska nie odpowiedziała. Zainstaluj xdg-desktop-portal oraz zaplecze portalu dla swojego środowiska (xdg-desktop-portal-gnome, -kde lub -wlr).</translation>
    </message>
    <message id="capture.portal.failed">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service could not take the picture.</source>
        <translation>Usługa zrzutów ekranu środowiska nie mogła wykonać zrzutu.</translation>
    </message>
    <message id="capture.portal.badPicture">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service returned no usable picture.</source>
        <translation>Usługa zrzutów ekranu środowiska nie zwróciła użytecznego obrazu.</translation>
    </message>
    <message id="capture.unavailable">
        <location filename="../../src/platform/CaptureToolFactory.cpp"/>
        <source>Quarlo finds no way to capture the screen in this session.</source>
        <translation>Quarlo nie znajduje w tej sesji sposobu na wykonanie zrzutu ekranu.</translation>
    </message>
    <message id="wayland.shortcuts.unavailable">
        <location filename="../../src/platform/KeyGrabber.cpp"/>
        <source>Global shortcuts are not available in a Wayland session. Bind the commands &quot;quarlo --capture-area&quot; and &quot;quarlo --capture-window&quot; to keys in your desktop&apos;s keyboard settings.</source>
        <translation>Skróty globalne nie są dostępne w sesji Wayland. Przypisz polecenia „quarlo --capture-area” i „quarlo --capture-window” do klawiszy w ustawieniach klawiatury środowiska.</translation>
    </message>
    <message id="capture.noScreen">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>No screen is connected.</source>
        <translation>Nie podłączono żadnego ekranu.</translation>
    </message>
    <message id="about">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="version">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="app">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Application</source>
        <translation>Program</translation>
    </message>
    <message id="Quarlo">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
    <message id="show dock icon">
        <location filename="../../src/preferences/AppearanceSectionView.cpp"/>
        <source>Show in the taskbar</source>
        <translation>Pokazuj na pasku zadań</translation>
    </message>
    <message id="Settings">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="About">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="copy to clipboard">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Copy captures to the clipboard</source>
        <translation>Kopiuj zrzuty do schowka</translation>
    </message>
    <message id="start at login">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Start Quarlo at login</source>
        <translation>Uruchamiaj Quarlo po zalogowaniu</translation>
    </message>
    <message id="Global Shortcut">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Area capture shortcut</source>
        <translation>Skrót zrzutu obszaru</translation>
    </message>
    <message id="Click the area above then type the desired key combination">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Click the box above, then type the key combination you want</source>
        <translation>Kliknij pole powyżej, a następnie naciśnij wybraną kombinację klawiszy</translation>
    </message>
    <message id="shortcut.heldElsewhere">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Taken by another program</source>
        <translation>Zajęty przez inny program</translation>
    </message>
    <message id="Enter a key combination">
        <location filename="../../src/preferences/HotKeyView.cpp"/>
        <source>Enter a key combination</source>
        <translation>Naciśnij kombinację klawiszy</translation>
    </message>
    <message id="allow">
        <location filename="../../src/preferences/PermissionRowView.cpp"/>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message id="permissions">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message id="accessibility">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Global shortcuts</source>
        <translation>Skróty globalne</translation>
    </message>
    <message id="screen.recording">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Screen capture</source>
        <translation>Przechwytywanie ekranu</translation>
    </message>
    <message id="accessibility.description">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>This session does not pass key presses to Quarlo while other programs are in front. Set the capture shortcuts in the desktop&apos;s keyboard settings instead.</source>
        <translation>Ta sesja nie przekazuje naciśnięć klawiszy do programu Quarlo, gdy na pierwszym planie są inne programy. Zamiast tego ustaw skróty zrzutów w ustawieniach klawiatury środowiska.</translation>
    </message>
    <message id="accessibility.commands">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>The desktop owns these shortcuts: bind the command &quot;quarlo --capture-area&quot; to a key to capture an area, and &quot;quarlo --capture-window&quot; to capture a window.</source>
        <translation>Tymi skrótami zarządza środowisko pulpitu: przypisz do klawisza polecenie „quarlo --capture-area”, aby przechwycić obszar, oraz „quarlo --capture-window”, aby przechwycić okno.</translation>
    </message>
    <message id="screen.recording.missing">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>No screenshot service answers in this session. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>W tej sesji nie odpowiada żadna usługa zrzutów ekranu. Zainstaluj xdg-desktop-portal i backend portalu swojego środowiska (xdg-desktop-portal-gnome, -kde lub -wlr).</translation>
    </message>
    <message id="open.accessibility.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open keyboard settings</source>
        <translation>Otwórz ustawienia klawiatury</translation>
    </message>
    <message id="open.screen.recording.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open screen capture settings</source>
        <translation>Otwórz ustawienia przechwytywania ekranu</translation>
    </message>
    <message id="sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message id="sound effects">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound effects</source>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message id="activate sound effects when capturing">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play a sound when a capture is made</source>
        <translation>Odtwarzaj dźwięk przy każdym zrzucie</translation>
    </message>
    <message id="capture sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Capture sound</source>
        <translation>Dźwięk zrzutu</translation>
    </message>
    <message id="test the sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play the sound</source>
        <translation>Odtwórz dźwięk</translation>
    </message>
    <message id="volume">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message id="choose a sound that will be played each time a capture is made">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Choose the sound played each time a capture is made.</source>
        <translation>Wybierz dźwięk odtwarzany przy każdym zrzucie.</translation>
    </message>
    <message id="general">
        <location filename="../../src/preferences/SwitchSectionView.cpp"/>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message id="Window Capture">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Window capture shortcut</source>
        <translation>Skrót zrzutu okna</translation>
    </message>
    <message id="Configure the shortcut to capture the active window">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Click the box above to set the shortcut that captures a window</source>
        <translation>Kliknij pole powyżej, aby ustawić skrót wykonujący zrzut okna</translation>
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
        <translation>Skrót %1 jest już zajęty przez inny program; Quarlo pozostawia go wyłączonym.</translation>
    </message>
    <message id="key.tab">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="key.space">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message id="key.print">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Print</source>
        <translation>Print Screen</translation>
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
        <translation>Klawisz %1</translation>
    </message>
    <message id="styles.apply">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Apply “%1”</source>
        <translation>Zastosuj „%1”</translation>
    </message>
    <message id="styles.options">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style Options</source>
        <translation>Opcje stylu</translation>
    </message>
    <message id="styles.usedForNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Used for new captures</source>
        <translation>Używany dla nowych zrzutów</translation>
    </message>
    <message id="styles.name">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message id="styles">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Styles</source>
        <translation>Style</translation>
    </message>
    <message id="styles.save">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style…</source>
        <translation>Zapisz styl…</translation>
    </message>
    <message id="styles.empty">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save the current style to use it again on other captures.</source>
        <translation>Zapisz bieżący styl, aby użyć go ponownie dla innych zrzutów.</translation>
    </message>
    <message id="styles.rename">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename…</source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message id="styles.forNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Use for New Captures</source>
        <translation>Używaj dla nowych zrzutów</translation>
    </message>
    <message id="styles.delete">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="styles.defaultName">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style %1</source>
        <translation>Styl %1</translation>
    </message>
    <message id="styles.saveTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style</source>
        <translation>Zapisz styl</translation>
    </message>
    <message id="styles.renameTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename Style</source>
        <translation>Zmień nazwę stylu</translation>
    </message>
    <message id="copied.reduced">
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied at %1 % size: too large for full size</source>
        <translation>Skopiowano w %1 % rozmiaru: za duży na pełny rozmiar</translation>
    </message>
    <message id="settings.saveFailed">
        <location filename="../../src/preferences/SettingsContentView.cpp"/>
        <source>The settings could not be saved to %1. The values shown are the ones stored.</source>
        <translation>Nie można zapisać ustawień w %1. Wyświetlane są zapisane wartości.</translation>
    </message>
    <message id="shortcut.refused.typingKey">
        <location filename="../../src/shortcuts/HotkeyRules.cpp"/>
        <source>Hold Ctrl, Alt or Super with this key: alone it would be taken from typing in every program.</source>
        <translation>Przytrzymaj Ctrl, Alt lub Super z tym klawiszem: sam zostałby odebrany pisaniu we wszystkich programach.</translation>
    </message>
    <message id="captures">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Captures</source>
        <translation>Zrzuty</translation>
    </message>
    <message id="copy with style">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Copy captures with my style</source>
        <translation>Kopiuj zrzuty z moim stylem</translation>
    </message>
    <message id="copy with style.tooltip">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>The style marked “Use for New Captures” in the editor’s Styles tab.</source>
        <translation>Styl oznaczony „Używaj dla nowych zrzutów” na karcie Style w edytorze.</translation>
    </message>
    <message id="save to screenshots">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Also save captures to Pictures/Screenshots</source>
        <translation>Zapisuj też zrzuty w Obrazy/Screenshots</translation>
    </message>
    <message id="delay.none">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>No delay</source>
        <translation>Bez opóźnienia</translation>
    </message>
    <message id="delay.seconds">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message id="capture delay">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Delay before a capture</source>
        <translation>Opóźnienie przed zrzutem</translation>
    </message>
    <message id="countdown.title">
        <location filename="../../src/feedback/CountdownWindow.cpp"/>
        <source>Capture in</source>
        <translation>Zrzut za</translation>
    </message>
</context>
</TS>
