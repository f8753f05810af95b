<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="screenshot">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message id="window capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Window Capture</source>
        <translation>Cattura finestra</translation>
    </message>
    <message id="screen capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Capture Screen</source>
        <translation>Cattura tutto lo schermo</translation>
    </message>
    <message id="edit.last.capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Edit Last Capture</source>
        <translation>Modifica l’ultima cattura</translation>
    </message>
    <message id="menu.delay">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message id="preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Preferences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message id="quit">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message id="Preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <location filename="../../src/preferences/SettingsWindow.cpp"/>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message id="copied">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message id="window.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Window captured</source>
        <translation>Finestra catturata</translation>
    </message>
    <message id="screen.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Screen captured</source>
        <translation>Schermo catturato</translation>
    </message>
    <message id="error">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/app/ScriptedCapture.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>Capture failed</source>
        <translation>Cattura non riuscita</translation>
    </message>
    <message id="captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Captured</source>
        <translation>Catturato</translation>
    </message>
    <message id="copied.styled">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Copied with your style</source>
        <translation>Copiato con il tuo stile</translation>
    </message>
    <message id="capture.notSaved">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 (could not be saved)</source>
        <translation>%1 (impossibile salvare)</translation>
    </message>
    <message id="capture.savedIn">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 · saved in %2</source>
        <translation>%1 · salvato in %2</translation>
    </message>
    <message id="Toggle Sidebar">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Toggle Sidebar</source>
        <translation>Mostra/nascondi barra laterale</translation>
    </message>
    <message id="Zoom In">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message id="Zoom Out">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message id="Reset Disposition">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Reset Disposition</source>
        <translation>Ripristina disposizione</translation>
    </message>
    <message id="Undo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="Redo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="tooltip.withKeys">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="toolbar.dragOut">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Drag the finished picture into another program</source>
        <translation>Trascina l’immagine finita in un altro programma</translation>
    </message>
    <message id="Share">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message id="Save As…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message id="Open With…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Open With…</source>
        <translation>Apri con…</translation>
    </message>
    <message id="Copy">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="transparent">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message id="color">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <location filename="../../src/editor/panels/ColorPanel.cpp"/>
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message id="gradient">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Gradient</source>
        <translation>Sfumatura</translation>
    </message>
    <message id="image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message id="background">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="import.image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Import Image</source>
        <translation>Importa immagine</translation>
    </message>
    <message id="corners">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Corners</source>
        <translation>Angoli</translation>
    </message>
    <message id="Sharp">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Sharp</source>
        <translation>Vivi</translation>
    </message>
    <message id="Curved">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Curved</source>
        <translation>Curvi</translation>
    </message>
    <message id="Round">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Round</source>
        <translation>Tondi</translation>
    </message>
    <message id="Style">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message id="radius">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message id="blur">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message id="saturation">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message id="brightness">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message id="noise">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Noise</source>
        <translation>Grana</translation>
    </message>
    <message id="effects">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message id="export.size">
        <location filename="../../src/editor/panels/ExportSizeSection.cpp"/>
        <source>Export Size</source>
        <translation>Dimensioni di esportazione</translation>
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
        <translation>Lineare</translation>
    </message>
    <message id="Radial">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Radial</source>
        <translation>Radiale</translation>
    </message>
    <message id="Angular">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Angular</source>
        <translation>Angolare</translation>
    </message>
    <message id="Randomize">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Randomize</source>
        <translation>Casuale</translation>
    </message>
    <message id="Use 2 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 2 colors</source>
        <translation>Usa 2 colori</translation>
    </message>
    <message id="Use 3 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 3 colors</source>
        <translation>Usa 3 colori</translation>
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
        <translation>Margine</translation>
    </message>
    <message id="scale">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message id="mockup">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Mockup</source>
        <translation>Cornice</translation>
    </message>
    <message id="size">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="Default">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="Glass">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Glass</source>
        <translation>Vetro</translation>
    </message>
    <message id="Border">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message id="Appearance">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="Background">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="Layout">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message id="Styles">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message id="social.preset.tooltip">
        <location filename="../../src/editor/panels/SocialPresetButton.cpp"/>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message id="social.presets">
        <location filename="../../src/editor/panels/SocialPresetChooser.cpp"/>
        <source>Social Media Sizes</source>
        <translation>Formati per i social</translation>
    </message>
    <message id="social.tweet">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Tweet</source>
        <translation>Tweet</translation>
    </message>
    <message id="social.cover">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Cover</source>
        <translation>Copertina</translation>
    </message>
    <message id="social.thumbnail">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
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
        <translation>Verticale</translation>
    </message>
    <message id="social.story">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Story</source>
        <translation>Storia</translation>
    </message>
    <message id="social.long">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Long</source>
        <translation>Lungo</translation>
    </message>
    <message id="social.optimal">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Optimal</source>
        <translation>Ottimale</translation>
    </message>
    <message id="social.square">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message id="social.shot">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Shot</source>
        <translation>Shot</translation>
    </message>
    <message id="social.full">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Full</source>
        <translation>Intero</translation>
    </message>
    <message id="social.standard">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="transform">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
    <message id="rotation">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message id="rotation.x">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt X</source>
        <translation>Rotazione X</translation>
    </message>
    <message id="rotation.y">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt Y</source>
        <translation>Rotazione Y</translation>
    </message>
    <message id="Reset">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message id="loading.wallpapers">
        <location filename="../../src/editor/panels/WallpaperList.cpp"/>
        <source>Loading wallpapers…</source>
        <translation>Caricamento degli sfondi…</translation>
    </message>
    <message id="Screenshot">
        <location filename="../../src/editor/PicturesFolder.cpp"/>
        <source>Screenshot</source>
        <translation>Schermata</translation>
    </message>
    <message id="copy.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to copy.</source>
        <translation>L’immagine è troppo grande per essere copiata.</translation>
    </message>
    <message id="copy.tooLarge.details">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Make the padding, the scale or the canvas smaller.</source>
        <translation>Riduci il margine, la scala o la tela.</translation>
    </message>
    <message id="The picture could not be written.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture could not be written.</source>
        <translation>Impossibile salvare l&apos;immagine.</translation>
    </message>
    <message id="Nothing was saved at %1.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Nothing was saved at %1.</source>
        <translation>Non è stato salvato nulla in %1.</translation>
    </message>
    <message id="No application was found to open the picture.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>No application was found to open the picture.</source>
        <translation>Non è stata trovata alcuna applicazione per aprire l&apos;immagine.</translation>
    </message>
    <message id="It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</source>
        <translation>Resta in %1 finché Quarlo non viene chiuso. Usa «Salva come…» per conservarla altrove.</translation>
    </message>
    <message id="export.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to export.</source>
        <translation>L’immagine è troppo grande per essere esportata.</translation>
    </message>
    <message id="Select an image for background">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Select an image for background</source>
        <translation>Seleziona un&apos;immagine per lo sfondo</translation>
    </message>
    <message id="Images">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message id="Edit">
        <location filename="../../src/feedback/InteractiveToastView.cpp"/>
        <location filename="../../src/platform/FreedesktopNotifier.cpp"/>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="capture.portal.timeout">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service did not answer.</source>
        <translation>Il servizio di schermate del desktop non ha risposto.</translation>
    </message>
    <message id="capture.unavailable.wayland">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service answered. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>Quarlo non può catturare lo schermo in questa sessione Wayland: nessun servizio di schermate del desktop ha risposto. Installa xdg-desktop-portal e il backend del portale del tuo desktop (xdg-desktop-portal-gnome, -kde o -wlr).</translation>
    </message>
    <message id="capture.portal.failed">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service could not take the picture.</source>
        <translation>Il servizio di schermate del desktop non è riuscito a catturare l&apos;immagine.</translation>
    </message>
    <message id="capture.portal.badPicture">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service returned no usable picture.</source>
        <translation>Il servizio di schermate del desktop non ha restituito un&apos;immagine utilizzabile.</translation>
    </message>
    <message id="capture.unavailable">
        <location filename="../../src/platform/CaptureToolFactory.cpp"/>
        <source>Quarlo finds no way to capture the screen in this session.</source>
        <translation>Quarlo non trova alcun modo per catturare lo schermo in questa sessione.</translation>
    </message>
    <message id="wayland.shortcuts.unavailable">
        <location filename="../../src/platform/KeyGrabber.cpp"/>
        <source>Global shortcuts are not available in a Wayland session. Bind the commands &quot;quarlo --capture-area&quot; and &quot;quarlo --capture-window&quot; to keys in your desktop&apos;s keyboard settings.</source>
        <translation>Le scorciatoie globali non sono disponibili in una sessione Wayland. Associa i comandi «quarlo --capture-area» e «quarlo --capture-window» a dei tasti nelle impostazioni della tastiera del desktop.</translation>
    </message>
    <message id="capture.noScreen">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>No screen is connected.</source>
        <translation>Nessuno schermo collegato.</translation>
    </message>
    <message id="about">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="version">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="app">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message id="Quarlo">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
    <message id="show dock icon">
        <location filename="../../src/preferences/AppearanceSectionView.cpp"/>
        <source>Show in the taskbar</source>
        <translation>Mostra nella barra delle applicazioni</translation>
    </message>
    <message id="Settings">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="About">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="copy to clipboard">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Copy captures to the clipboard</source>
        <translation>Copia le catture negli appunti</translation>
    </message>
    <message id="start at login">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Start Quarlo at login</source>
        <translation>Avvia Quarlo all’accesso</translation>
    </message>
    <message id="Global Shortcut">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Area capture shortcut</source>
        <translation>Scorciatoia per catturare un&apos;area</translation>
    </message>
    <message id="Click the area above then type the desired key combination">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Click the box above, then type the key combination you want</source>
        <translation>Fai clic sul riquadro qui sopra, poi digita la combinazione di tasti desiderata</translation>
    </message>
    <message id="shortcut.heldElsewhere">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Taken by another program</source>
        <translation>Usata da un altro programma</translation>
    </message>
    <message id="Enter a key combination">
        <location filename="../../src/preferences/HotKeyView.cpp"/>
        <source>Enter a key combination</source>
        <translation>Digita una combinazione di tasti</translation>
    </message>
    <message id="allow">
        <location filename="../../src/preferences/PermissionRowView.cpp"/>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message id="permissions">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Permissions</source>
        <translation>Permessi</translation>
    </message>
    <message id="accessibility">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Global shortcuts</source>
        <translation>Scorciatoie globali</translation>
    </message>
    <message id="screen.recording">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Screen capture</source>
        <translation>Cattura dello schermo</translation>
    </message>
    <message id="accessibility.description">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>This session does not pass key presses to Quarlo while other programs are in front. Set the capture shortcuts in the desktop&apos;s keyboard settings instead.</source>
        <translation>Questa sessione non passa i tasti premuti a Quarlo mentre altri programmi sono in primo piano. Imposta invece le scorciatoie di cattura nelle impostazioni della tastiera del desktop.</translation>
    </message>
    <message id="accessibility.commands">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>The desktop owns these shortcuts: bind the command &quot;quarlo --capture-area&quot; to a key to capture an area, and &quot;quarlo --capture-window&quot; to capture a window.</source>
        <translation>Queste scorciatoie sono gestite dal desktop: assegna a un tasto il comando «quarlo --capture-area» per catturare un’area e «quarlo --capture-window» per catturare una finestra.</translation>
    </message>
    <message id="screen.recording.missing">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>No screenshot service answers in this session. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>In questa sessione non risponde alcun servizio di screenshot. Installa xdg-desktop-portal e il backend del portale del tuo desktop (xdg-desktop-portal-gnome, -kde o -wlr).</translation>
    </message>
    <message id="open.accessibility.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open keyboard settings</source>
        <translation>Apri impostazioni tastiera</translation>
    </message>
    <message id="open.screen.recording.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open screen capture settings</source>
        <translation>Apri impostazioni di cattura dello schermo</translation>
    </message>
    <message id="sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message id="sound effects">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message id="activate sound effects when capturing">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play a sound when a capture is made</source>
        <translation>Riproduci un suono a ogni cattura</translation>
    </message>
    <message id="capture sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Capture sound</source>
        <translation>Suono di cattura</translation>
    </message>
    <message id="test the sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play the sound</source>
        <translation>Riproduci il suono</translation>
    </message>
    <message id="volume">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="choose a sound that will be played each time a capture is made">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Choose the sound played each time a capture is made.</source>
        <translation>Scegli il suono riprodotto a ogni cattura.</translation>
    </message>
    <message id="general">
        <location filename="../../src/preferences/SwitchSectionView.cpp"/>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="Window Capture">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Window capture shortcut</source>
        <translation>Scorciatoia per catturare una finestra</translation>
    </message>
    <message id="Configure the shortcut to capture the active window">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Click the box above to set the shortcut that captures a window</source>
        <translation>Fai clic sul riquadro qui sopra per impostare la scorciatoia che cattura una finestra</translation>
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
        <translation>Maiusc</translation>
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
        <translation>%1 è già usata da un altro programma; Quarlo lascia disattivata quella scorciatoia.</translation>
    </message>
    <message id="key.tab">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="key.space">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message id="key.print">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Print</source>
        <translation>Stamp</translation>
    </message>
    <message id="key.insert">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message id="key.home">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="key.pageUp">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message id="key.end">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message id="key.pageDown">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message id="key.code">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Key %1</source>
        <translation>Tasto %1</translation>
    </message>
    <message id="styles.apply">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Apply “%1”</source>
        <translation>Applica «%1»</translation>
    </message>
    <message id="styles.options">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style Options</source>
        <translation>Opzioni dello stile</translation>
    </message>
    <message id="styles.usedForNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Used for new captures</source>
        <translation>Usato per le nuove catture</translation>
    </message>
    <message id="styles.name">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message id="styles">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Styles</source>
        <translation>Stili</translation>
    </message>
    <message id="styles.save">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style…</source>
        <translation>Salva stile…</translation>
    </message>
    <message id="styles.empty">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save the current style to use it again on other captures.</source>
        <translation>Salva lo stile attuale per riutilizzarlo su altre catture.</translation>
    </message>
    <message id="styles.rename">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message id="styles.forNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Use for New Captures</source>
        <translation>Usa per le nuove catture</translation>
    </message>
    <message id="styles.delete">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="styles.defaultName">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style %1</source>
        <translation>Stile %1</translation>
    </message>
    <message id="styles.saveTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style</source>
        <translation>Salva stile</translation>
    </message>
    <message id="styles.renameTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename Style</source>
        <translation>Rinomina stile</translation>
    </message>
    <message id="copied.reduced">
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied at %1 % size: too large for full size</source>
        <translation>Copiato al %1 % delle dimensioni: troppo grande per le dimensioni piene</translation>
    </message>
    <message id="settings.saveFailed">
        <location filename="../../src/preferences/SettingsContentView.cpp"/>
        <source>The settings could not be saved to %1. The values shown are the ones stored.</source>
        <translation>Impossibile salvare le impostazioni in %1. I valori mostrati sono quelli salvati.</translation>
    </message>
    <message id="shortcut.refused.typingKey">
        <location filename="../../src/shortcuts/HotkeyRules.cpp"/>
        <source>Hold Ctrl, Alt or Super with this key: alone it would be taken from typing in every program.</source>
        <translation>Tieni premuto Ctrl, Alt o Super con questo tasto: da solo verrebbe tolto alla scrittura in ogni programma.</translation>
    </message>
    <message id="captures">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Captures</source>
        <translation>Catture</translation>
    </message>
    <message id="copy with style">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Copy captures with my style</source>
        <translation>Copia le catture con il mio stile</translation>
    </message>
    <message id="copy with style.tooltip">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>The style marked “Use for New Captures” in the editor’s Styles tab.</source>
        <translation>Lo stile segnato «Usa per le nuove catture» nella scheda Stili dell’editor.</translation>
    </message>
    <message id="save to screenshots">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Also save captures to Pictures/Screenshots</source>
        <translation>Salva le catture anche in Immagini/Screenshots</translation>
    </message>
    <message id="delay.none">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>No delay</source>
        <translation>Nessun ritardo</translation>
    </message>
    <message id="delay.seconds">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message id="capture delay">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Delay before a capture</source>
        <translation>Ritardo prima di una cattura</translation>
    </message>
    <message id="countdown.title">
        <location filename="../../src/feedback/CountdownWindow.cpp"/>
        <source>Capture in</source>
        <translation>Cattura tra</translation>
    </message>
</context>
</TS>
