<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="screenshot">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message id="window capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Window Capture</source>
        <translation>Captura de ventana</translation>
    </message>
    <message id="screen capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Capture Screen</source>
        <translation>Capturar toda la pantalla</translation>
    </message>
    <message id="edit.last.capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Edit Last Capture</source>
        <translation>Editar la última captura</translation>
    </message>
    <message id="menu.delay">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Delay</source>
        <translation>Retraso</translation>
    </message>
    <message id="preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message id="quit">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="Preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <location filename="../../src/preferences/SettingsWindow.cpp"/>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message id="copied">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="window.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Window captured</source>
        <translation>Ventana capturada</translation>
    </message>
    <message id="screen.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Screen captured</source>
        <translation>Pantalla capturada</translation>
    </message>
    <message id="error">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/app/ScriptedCapture.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>Capture failed</source>
        <translation>Error en la captura</translation>
    </message>
    <message id="captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Captured</source>
        <translation>Capturado</translation>
    </message>
    <message id="copied.styled">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Copied with your style</source>
        <translation>Copiado con su estilo</translation>
    </message>
    <message id="capture.notSaved">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 (could not be saved)</source>
        <translation>%1 (no se pudo guardar)</translation>
    </message>
    <message id="capture.savedIn">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 · saved in %2</source>
        <translation>%1 · guardado en %2</translation>
    </message>
    <message id="Toggle Sidebar">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Toggle Sidebar</source>
        <translation>Mostrar u ocultar la barra lateral</translation>
    </message>
    <message id="Zoom In">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message id="Zoom Out">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message id="Reset Disposition">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Reset Disposition</source>
        <translation>Restablecer la disposición</translation>
    </message>
    <message id="Undo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="Redo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="tooltip.withKeys">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="toolbar.dragOut">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Drag the finished picture into another program</source>
        <translation>Arrastrar la imagen terminada a otro programa</translation>
    </message>
    <message id="Share">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="Save As…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message id="Open With…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Open With…</source>
        <translation>Abrir con…</translation>
    </message>
    <message id="Copy">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="transparent">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Transparent</source>
        <translation>Transparente</translation>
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
        <translation>Degradado</translation>
    </message>
    <message id="image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message id="background">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message id="import.image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
    </message>
    <message id="corners">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Corners</source>
        <translation>Esquinas</translation>
    </message>
    <message id="Sharp">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Sharp</source>
        <translation>Rectas</translation>
    </message>
    <message id="Curved">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Curved</source>
        <translation>Curvas</translation>
    </message>
    <message id="Round">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Round</source>
        <translation>Redondas</translation>
    </message>
    <message id="Style">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message id="radius">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message id="blur">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message id="saturation">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message id="brightness">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message id="noise">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Noise</source>
        <translation>Grano</translation>
    </message>
    <message id="effects">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message id="export.size">
        <location filename="../../src/editor/panels/ExportSizeSection.cpp"/>
        <source>Export Size</source>
        <translation>Tamaño de exportación</translation>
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
        <translation>Lineal</translation>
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
        <translation>Aleatorio</translation>
    </message>
    <message id="Use 2 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 2 colors</source>
        <translation>Usar 2 colores</translation>
    </message>
    <message id="Use 3 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 3 colors</source>
        <translation>Usar 3 colores</translation>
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
        <translation>Diseño</translation>
    </message>
    <message id="padding">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <source>Padding</source>
        <translation>Margen</translation>
    </message>
    <message id="scale">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message id="mockup">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Mockup</source>
        <translation>Marco</translation>
    </message>
    <message id="size">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="Default">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Default</source>
        <translation>Estándar</translation>
    </message>
    <message id="Glass">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Glass</source>
        <translation>Cristal</translation>
    </message>
    <message id="Border">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message id="Appearance">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message id="Background">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message id="Layout">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message id="Styles">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message id="social.preset.tooltip">
        <location filename="../../src/editor/panels/SocialPresetButton.cpp"/>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message id="social.presets">
        <location filename="../../src/editor/panels/SocialPresetChooser.cpp"/>
        <source>Social Media Sizes</source>
        <translation>Tamaños para redes sociales</translation>
    </message>
    <message id="social.tweet">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Tweet</source>
        <translation>Tuit</translation>
    </message>
    <message id="social.cover">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Cover</source>
        <translation>Portada</translation>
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
        <translation>Publicación</translation>
    </message>
    <message id="social.portrait">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message id="social.story">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Story</source>
        <translation>Historia</translation>
    </message>
    <message id="social.long">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message id="social.optimal">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Optimal</source>
        <translation>Óptimo</translation>
    </message>
    <message id="social.square">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message id="social.shot">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Shot</source>
        <translation>Shot</translation>
    </message>
    <message id="social.full">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message id="social.standard">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="transform">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
    <message id="rotation">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message id="rotation.x">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt X</source>
        <translation>Inclinación X</translation>
    </message>
    <message id="rotation.y">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt Y</source>
        <translation>Inclinación Y</translation>
    </message>
    <message id="Reset">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="loading.wallpapers">
        <location filename="../../src/editor/panels/WallpaperList.cpp"/>
        <source>Loading wallpapers…</source>
        <translation>Cargando fondos de pantalla…</translation>
    </message>
    <message id="Screenshot">
        <location filename="../../src/editor/PicturesFolder.cpp"/>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message id="copy.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to copy.</source>
        <translation>La imagen es demasiado grande para copiarla.</translation>
    </message>
    <message id="copy.tooLarge.details">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Make the padding, the scale or the canvas smaller.</source>
        <translation>Reduzca el margen, la escala o el lienzo.</translation>
    </message>
    <message id="The picture could not be written.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture could not be written.</source>
        <translation>No se ha podido guardar la imagen.</translation>
    </message>
    <message id="Nothing was saved at %1.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Nothing was saved at %1.</source>
        <translation>No se ha guardado nada en %1.</translation>
    </message>
    <message id="No application was found to open the picture.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>No application was found to open the picture.</source>
        <translation>No se ha encontrado ninguna aplicación para abrir la imagen.</translation>
    </message>
    <message id="It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</source>
        <translation>Se conserva en %1 hasta que Quarlo se cierre. Use «Guardar como…» para guardarla en otro lugar.</translation>
    </message>
    <message id="export.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to export.</source>
        <translation>La imagen es demasiado grande para exportarla.</translation>
    </message>
    <message id="Select an image for background">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Select an image for background</source>
        <translation>Seleccionar una imagen de fondo</translation>
    </message>
    <message id="Images">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="Edit">
        <location filename="../../src/feedback/InteractiveToastView.cpp"/>
        <location filename="../../src/platform/FreedesktopNotifier.cpp"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="capture.portal.timeout">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service did not answer.</source>
        <translation>El servicio de capturas de pantalla del escritorio no ha respondido.</translation>
    </message>
    <message id="capture.unavailable.wayland">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service answered. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>Quarlo no puede capturar la pantalla en esta sesión Wayland: ningún servicio de capturas de pantalla del escritorio ha respondido. Instale xdg-desktop-portal y el backend de portal de su escritorio (xdg-desktop-portal-gnome, -kde o -wlr).</translation>
    </message>
    <message id="capture.portal.failed">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service could not take the picture.</source>
        <translation>El servicio de capturas de pantalla del escritorio no ha podido tomar la imagen.</translation>
    </message>
    <message id="capture.portal.badPicture">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service returned no usable picture.</source>
        <translation>El servicio de capturas de pantalla del escritorio no ha devuelto ninguna imagen utilizable.</translation>
    </message>
    <message id="capture.unavailable">
        <location filename="../../src/platform/CaptureToolFactory.cpp"/>
        <source>Quarlo finds no way to capture the screen in this session.</source>
        <translation>Quarlo no encuentra ninguna forma de capturar la pantalla en esta sesión.</translation>
    </message>
    <message id="wayland.shortcuts.unavailable">
        <location filename="../../src/platform/KeyGrabber.cpp"/>
        <source>Global shortcuts are not available in a Wayland session. Bind the commands &quot;quarlo --capture-area&quot; and &quot;quarlo --capture-window&quot; to keys in your desktop&apos;s keyboard settings.</source>
        <translation>Los atajos globales no están disponibles en una sesión Wayland. Asigne los comandos «quarlo --capture-area» y «quarlo --capture-window» a teclas en los ajustes de teclado de su escritorio.</translation>
    </message>
    <message id="capture.noScreen">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>No screen is connected.</source>
        <translation>No hay ninguna pantalla conectada.</translation>
    </message>
    <message id="about">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="version">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="app">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message id="Quarlo">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
    <message id="show dock icon">
        <location filename="../../src/preferences/AppearanceSectionView.cpp"/>
        <source>Show in the taskbar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message id="Settings">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="About">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="copy to clipboard">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Copy captures to the clipboard</source>
        <translation>Copiar las capturas al portapapeles</translation>
    </message>
    <message id="start at login">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Start Quarlo at login</source>
        <translation>Iniciar Quarlo al iniciar sesión</translation>
    </message>
    <message id="Global Shortcut">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Area capture shortcut</source>
        <translation>Atajo de captura de área</translation>
    </message>
    <message id="Click the area above then type the desired key combination">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Click the box above, then type the key combination you want</source>
        <translation>Haga clic en el cuadro de arriba y pulse la combinación de teclas que desee</translation>
    </message>
    <message id="shortcut.heldElsewhere">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Taken by another program</source>
        <translation>Ocupado por otro programa</translation>
    </message>
    <message id="Enter a key combination">
        <location filename="../../src/preferences/HotKeyView.cpp"/>
        <source>Enter a key combination</source>
        <translation>Pulse una combinación de teclas</translation>
    </message>
    <message id="allow">
        <location filename="../../src/preferences/PermissionRowView.cpp"/>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="permissions">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message id="accessibility">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Global shortcuts</source>
        <translation>Atajos globales</translation>
    </message>
    <message id="screen.recording">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Screen capture</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message id="accessibility.description">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>This session does not pass key presses to Quarlo while other programs are in front. Set the capture shortcuts in the desktop&apos;s keyboard settings instead.</source>
        <translation>Esta sesión no pasa las pulsaciones de teclas a Quarlo mientras otros programas están en primer plano. Configure los atajos de captura en los ajustes de teclado del escritorio.</translation>
    </message>
    <message id="accessibility.commands">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>The desktop owns these shortcuts: bind the command &quot;quarlo --capture-area&quot; to a key to capture an area, and &quot;quarlo --capture-window&quot; to capture a window.</source>
        <translation>El escritorio gestiona estos atajos: asigne a una tecla el comando «quarlo --capture-area» para capturar un área y «quarlo --capture-window» para capturar una ventana.</translation>
    </message>
    <message id="screen.recording.missing">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>No screenshot service answers in this session. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>Ningún servicio de capturas de pantalla responde en esta sesión. Instale xdg-desktop-portal y el backend de portal de su escritorio (xdg-desktop-portal-gnome, -kde o -wlr).</translation>
    </message>
    <message id="open.accessibility.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open keyboard settings</source>
        <translation>Abrir los ajustes de teclado</translation>
    </message>
    <message id="open.screen.recording.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open screen capture settings</source>
        <translation>Abrir los ajustes de captura de pantalla</translation>
    </message>
    <message id="sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message id="sound effects">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message id="activate sound effects when capturing">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play a sound when a capture is made</source>
        <translation>Reproducir un sonido en cada captura</translation>
    </message>
    <message id="capture sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Capture sound</source>
        <translation>Sonido de captura</translation>
    </message>
    <message id="test the sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play the sound</source>
        <translation>Reproducir el sonido</translation>
    </message>
    <message id="volume">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message id="choose a sound that will be played each time a capture is made">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Choose the sound played each time a capture is made.</source>
        <translation>Elija el sonido que se reproduce en cada captura.</translation>
    </message>
    <message id="general">
        <location filename="../../src/preferences/SwitchSectionView.cpp"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="Window Capture">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Window capture shortcut</source>
        <translation>Atajo de captura de ventana</translation>
    </message>
    <message id="Configure the shortcut to capture the active window">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Click the box above to set the shortcut that captures a window</source>
        <translation>Haga clic en el cuadro de arriba para definir el atajo que captura una ventana</translation>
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
        <translation>Mayús</translation>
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
        <translation>Súper</translation>
    </message>
    <message id="%1 is already taken by another program; Quarlo leaves that shortcut off.">
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>%1 is already taken by another program; Quarlo leaves that shortcut off.</source>
        <translation>%1 ya está en uso por otro programa; Quarlo deja ese atajo desactivado.</translation>
    </message>
    <message id="key.tab">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="key.space">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message id="key.print">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Print</source>
        <translation>Impr Pant</translation>
    </message>
    <message id="key.insert">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message id="key.home">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="key.pageUp">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message id="key.end">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="key.pageDown">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message id="key.code">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message id="styles.apply">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Apply “%1”</source>
        <translation>Aplicar «%1»</translation>
    </message>
    <message id="styles.options">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style Options</source>
        <translation>Opciones del estilo</translation>
    </message>
    <message id="styles.usedForNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Used for new captures</source>
        <translation>Se usa para las capturas nuevas</translation>
    </message>
    <message id="styles.name">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message id="styles">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message id="styles.save">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style…</source>
        <translation>Guardar estilo…</translation>
    </message>
    <message id="styles.empty">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save the current style to use it again on other captures.</source>
        <translation>Guarde el estilo actual para volver a usarlo en otras capturas.</translation>
    </message>
    <message id="styles.rename">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message id="styles.forNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Use for New Captures</source>
        <translation>Usar para capturas nuevas</translation>
    </message>
    <message id="styles.delete">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="styles.defaultName">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style %1</source>
        <translation>Estilo %1</translation>
    </message>
    <message id="styles.saveTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style</source>
        <translation>Guardar estilo</translation>
    </message>
    <message id="styles.renameTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename Style</source>
        <translation>Cambiar nombre del estilo</translation>
    </message>
    <message id="copied.reduced">
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied at %1 % size: too large for full size</source>
        <translation>Copiado al %1 % del tamaño: demasiado grande para el tamaño completo</translation>
    </message>
    <message id="settings.saveFailed">
        <location filename="../../src/preferences/SettingsContentView.cpp"/>
        <source>The settings could not be saved to %1. The values shown are the ones stored.</source>
        <translation>No se pudo guardar la configuración en %1. Se muestran los valores guardados.</translation>
    </message>
    <message id="shortcut.refused.typingKey">
        <location filename="../../src/shortcuts/HotkeyRules.cpp"/>
        <source>Hold Ctrl, Alt or Super with this key: alone it would be taken from typing in every program.</source>
        <translation>Mantenga pulsada Ctrl, Alt o Súper con esta tecla: sola, dejaría de servir para escribir en todos los programas.</translation>
    </message>
    <message id="captures">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Captures</source>
        <translation>Capturas</translation>
    </message>
    <message id="copy with style">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Copy captures with my style</source>
        <translation>Copiar las capturas con mi estilo</translation>
    </message>
    <message id="copy with style.tooltip">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>The style marked “Use for New Captures” in the editor’s Styles tab.</source>
        <translation>El estilo marcado «Usar para capturas nuevas» en la pestaña Estilos del editor.</translation>
    </message>
    <message id="save to screenshots">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Also save captures to Pictures/Screenshots</source>
        <translation>Guardar también las capturas en Imágenes/Screenshots</translation>
    </message>
    <message id="delay.none">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>No delay</source>
        <translation>Sin retraso</translation>
    </message>
    <message id="delay.seconds">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message id="capture delay">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Delay before a capture</source>
        <translation>Retraso antes de una captura</translation>
    </message>
    <message id="countdown.title">
        <location filename="../../src/feedback/CountdownWindow.cpp"/>
        <source>Capture in</source>
        <translation>Captura en</translation>
    </message>
</context>
</TS>
