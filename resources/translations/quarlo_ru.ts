<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="screenshot">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message id="window capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/shortcuts/HotkeyManager.cpp"/>
        <source>Window Capture</source>
        <translation>Снимок окна</translation>
    </message>
    <message id="screen capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Capture Screen</source>
        <translation>Снимок всего экрана</translation>
    </message>
    <message id="edit.last.capture">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Edit Last Capture</source>
        <translation>Изменить последний снимок</translation>
    </message>
    <message id="menu.delay">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message id="preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Preferences…</source>
        <translation>Настройки…</translation>
    </message>
    <message id="quit">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message id="Preferences">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <location filename="../../src/preferences/SettingsWindow.cpp"/>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message id="copied">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message id="window.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Window captured</source>
        <translation>Снимок окна сделан</translation>
    </message>
    <message id="screen.captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Screen captured</source>
        <translation>Снимок экрана сделан</translation>
    </message>
    <message id="error">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <location filename="../../src/app/ScriptedCapture.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>Capture failed</source>
        <translation>Не удалось сделать снимок</translation>
    </message>
    <message id="captured">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Captured</source>
        <translation>Снимок сделан</translation>
    </message>
    <message id="copied.styled">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>Copied with your style</source>
        <translation>Скопировано с вашим стилем</translation>
    </message>
    <message id="capture.notSaved">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 (could not be saved)</source>
        <translation>%1 (не удалось сохранить)</translation>
    </message>
    <message id="capture.savedIn">
        <location filename="../../src/app/CapturePipeline.cpp"/>
        <source>%1 · saved in %2</source>
        <translation>%1 · сохранено в %2</translation>
    </message>
    <message id="Toggle Sidebar">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Toggle Sidebar</source>
        <translation>Показать/скрыть боковую панель</translation>
    </message>
    <message id="Zoom In">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message id="Zoom Out">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message id="Reset Disposition">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Reset Disposition</source>
        <translation>Сбросить расположение</translation>
    </message>
    <message id="Undo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="Redo">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="tooltip.withKeys">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="toolbar.dragOut">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Drag the finished picture into another program</source>
        <translation>Перетащить готовое изображение в другую программу</translation>
    </message>
    <message id="Share">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="Save As…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message id="Open With…">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Open With…</source>
        <translation>Открыть с помощью…</translation>
    </message>
    <message id="Copy">
        <location filename="../../src/editor/EditorToolbar.cpp"/>
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="transparent">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message id="color">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <location filename="../../src/editor/panels/ColorPanel.cpp"/>
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message id="gradient">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Gradient</source>
        <translation>Градиент</translation>
    </message>
    <message id="image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message id="background">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="import.image">
        <location filename="../../src/editor/panels/BackgroundSection.cpp"/>
        <source>Import Image</source>
        <translation>Импорт изображения</translation>
    </message>
    <message id="corners">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Corners</source>
        <translation>Углы</translation>
    </message>
    <message id="Sharp">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Sharp</source>
        <translation>Острые</translation>
    </message>
    <message id="Curved">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Curved</source>
        <translation>Плавные</translation>
    </message>
    <message id="Round">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Round</source>
        <translation>Круглые</translation>
    </message>
    <message id="Style">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Style</source>
        <translation>Стиль</translation>
    </message>
    <message id="radius">
        <location filename="../../src/editor/panels/CornersSection.cpp"/>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message id="blur">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message id="saturation">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message id="brightness">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message id="noise">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Noise</source>
        <translation>Зерно</translation>
    </message>
    <message id="effects">
        <location filename="../../src/editor/panels/EffectsSection.cpp"/>
        <source>Effects</source>
        <translation>Эффекты</translation>
    </message>
    <message id="export.size">
        <location filename="../../src/editor/panels/ExportSizeSection.cpp"/>
        <source>Export Size</source>
        <translation>Размер экспорта</translation>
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
        <translation>Линейный</translation>
    </message>
    <message id="Radial">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Radial</source>
        <translation>Радиальный</translation>
    </message>
    <message id="Angular">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Angular</source>
        <translation>Угловой</translation>
    </message>
    <message id="Randomize">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Randomize</source>
        <translation>Случайно</translation>
    </message>
    <message id="Use 2 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 2 colors</source>
        <translation>Использовать 2 цвета</translation>
    </message>
    <message id="Use 3 colors">
        <location filename="../../src/editor/panels/GradientEditor.cpp"/>
        <source>Use 3 colors</source>
        <translation>Использовать 3 цвета</translation>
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
        <translation>Макет</translation>
    </message>
    <message id="padding">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <source>Padding</source>
        <translation>Отступ</translation>
    </message>
    <message id="scale">
        <location filename="../../src/editor/panels/LayoutSection.cpp"/>
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message id="mockup">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Mockup</source>
        <translation>Рамка</translation>
    </message>
    <message id="size">
        <location filename="../../src/editor/panels/MockupSection.cpp"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="Default">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Default</source>
        <translation>Обычная</translation>
    </message>
    <message id="Glass">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Glass</source>
        <translation>Стекло</translation>
    </message>
    <message id="Border">
        <location filename="../../src/editor/panels/MockupTile.cpp"/>
        <source>Border</source>
        <translation>Кайма</translation>
    </message>
    <message id="Appearance">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message id="Background">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="Layout">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Layout</source>
        <translation>Макет</translation>
    </message>
    <message id="Styles">
        <location filename="../../src/editor/panels/PanelTabBar.cpp"/>
        <source>Styles</source>
        <translation>Стили</translation>
    </message>
    <message id="social.preset.tooltip">
        <location filename="../../src/editor/panels/SocialPresetButton.cpp"/>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message id="social.presets">
        <location filename="../../src/editor/panels/SocialPresetChooser.cpp"/>
        <source>Social Media Sizes</source>
        <translation>Размеры для соцсетей</translation>
    </message>
    <message id="social.tweet">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Tweet</source>
        <translation>Твит</translation>
    </message>
    <message id="social.cover">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Cover</source>
        <translation>Обложка</translation>
    </message>
    <message id="social.thumbnail">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Thumbnail</source>
        <translation>Миниатюра</translation>
    </message>
    <message id="social.banner">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Banner</source>
        <translation>Баннер</translation>
    </message>
    <message id="social.post">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Post</source>
        <translation>Пост</translation>
    </message>
    <message id="social.portrait">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message id="social.story">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Story</source>
        <translation>История</translation>
    </message>
    <message id="social.long">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Long</source>
        <translation>Длинный</translation>
    </message>
    <message id="social.optimal">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Optimal</source>
        <translation>Оптимальный</translation>
    </message>
    <message id="social.square">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message id="social.shot">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Shot</source>
        <translation>Шот</translation>
    </message>
    <message id="social.full">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Full</source>
        <translation>Полный</translation>
    </message>
    <message id="social.standard">
        <location filename="../../src/editor/panels/SocialPresetNames.cpp"/>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message id="transform">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Transform</source>
        <translation>Трансформация</translation>
    </message>
    <message id="rotation">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message id="rotation.x">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt X</source>
        <translation>Наклон X</translation>
    </message>
    <message id="rotation.y">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Tilt Y</source>
        <translation>Наклон Y</translation>
    </message>
    <message id="Reset">
        <location filename="../../src/editor/panels/TransformSection.cpp"/>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message id="loading.wallpapers">
        <location filename="../../src/editor/panels/WallpaperList.cpp"/>
        <source>Loading wallpapers…</source>
        <translation>Загрузка обоев…</translation>
    </message>
    <message id="Screenshot">
        <location filename="../../src/editor/PicturesFolder.cpp"/>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message id="copy.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to copy.</source>
        <translation>Изображение слишком большое для копирования.</translation>
    </message>
    <message id="copy.tooLarge.details">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Make the padding, the scale or the canvas smaller.</source>
        <translation>Уменьшите отступ, масштаб или холст.</translation>
    </message>
    <message id="The picture could not be written.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture could not be written.</source>
        <translation>Не удалось записать изображение.</translation>
    </message>
    <message id="Nothing was saved at %1.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>Nothing was saved at %1.</source>
        <translation>В %1 ничего не сохранено.</translation>
    </message>
    <message id="No application was found to open the picture.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>No application was found to open the picture.</source>
        <translation>Не найдено приложение, которое может открыть изображение.</translation>
    </message>
    <message id="It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>It is kept at %1 until Quarlo quits. Use Save As… to keep it elsewhere.</source>
        <translation>Оно хранится в %1, пока Quarlo не будет закрыт. Чтобы сохранить его в другом месте, используйте «Сохранить как…».</translation>
    </message>
    <message id="export.tooLarge">
        <location filename="../../src/editor/ScreenshotEditorView.cpp"/>
        <source>The picture is too large to export.</source>
        <translation>Изображение слишком большое для экспорта.</translation>
    </message>
    <message id="Select an image for background">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Select an image for background</source>
        <translation>Выберите изображение для фона</translation>
    </message>
    <message id="Images">
        <location filename="../../src/editor/ScreenshotEditorViewModel.cpp"/>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message id="Edit">
        <location filename="../../src/feedback/InteractiveToastView.cpp"/>
        <location filename="../../src/platform/FreedesktopNotifier.cpp"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="capture.portal.timeout">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service did not answer.</source>
        <translation>Служба снимков экрана рабочего стола не ответила.</translation>
    </message>
    <message id="capture.unavailable.wayland">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>Quarlo cannot capture the screen in this Wayland session: no desktop screenshot service answered. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>Quarlo не может сделать снимок экрана в этом сеансе Wayland: служба снимков экрана рабочего стола не ответила. Установите xdg-desktop-portal и модуль портала для вашего рабочего стола (xdg-desktop-portal-gnome, -kde или -wlr).</translation>
    </message>
    <message id="capture.portal.failed">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service could not take the picture.</source>
        <translation>Службе снимков экрана рабочего стола не удалось сделать снимок.</translation>
    </message>
    <message id="capture.portal.badPicture">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <source>The desktop&apos;s screenshot service returned no usable picture.</source>
        <translation>Служба снимков экрана рабочего стола не вернула пригодного изображения.</translation>
    </message>
    <message id="capture.unavailable">
        <location filename="../../src/platform/CaptureToolFactory.cpp"/>
        <source>Quarlo finds no way to capture the screen in this session.</source>
        <translation>Quarlo не нашёл способа сделать снимок экрана в этом сеансе.</translation>
    </message>
    <message id="wayland.shortcuts.unavailable">
        <location filename="../../src/platform/KeyGrabber.cpp"/>
        <source>Global shortcuts are not available in a Wayland session. Bind the commands &quot;quarlo --capture-area&quot; and &quot;quarlo --capture-window&quot; to keys in your desktop&apos;s keyboard settings.</source>
        <translation>Глобальные сочетания клавиш недоступны в сеансе Wayland. Назначьте команды «quarlo --capture-area» и «quarlo --capture-window» клавишам в настройках клавиатуры вашего рабочего стола.</translation>
    </message>
    <message id="capture.noScreen">
        <location filename="../../src/platform/PortalCaptureTool.cpp"/>
        <location filename="../../src/platform/X11CaptureTool.cpp"/>
        <source>No screen is connected.</source>
        <translation>Не подключено ни одного экрана.</translation>
    </message>
    <message id="about">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="version">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="app">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message id="Quarlo">
        <location filename="../../src/preferences/AboutSectionView.cpp"/>
        <source>Quarlo</source>
        <translation>Quarlo</translation>
    </message>
    <message id="show dock icon">
        <location filename="../../src/preferences/AppearanceSectionView.cpp"/>
        <source>Show in the taskbar</source>
        <translation>Показывать на панели задач</translation>
    </message>
    <message id="Settings">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="About">
        <location filename="../../src/preferences/AppSettingsView.cpp"/>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="copy to clipboard">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Copy captures to the clipboard</source>
        <translation>Копировать снимки в буфер обмена</translation>
    </message>
    <message id="start at login">
        <location filename="../../src/preferences/GeneralSectionView.cpp"/>
        <source>Start Quarlo at login</source>
        <translation>Запускать Quarlo при входе в систему</translation>
    </message>
    <message id="Global Shortcut">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Area capture shortcut</source>
        <translation>Сочетание клавиш для снимка области</translation>
    </message>
    <message id="Click the area above then type the desired key combination">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Click the box above, then type the key combination you want</source>
        <translation>Щёлкните поле выше, затем нажмите нужное сочетание клавиш</translation>
    </message>
    <message id="shortcut.heldElsewhere">
        <location filename="../../src/preferences/HotKeySectionView.cpp"/>
        <source>Taken by another program</source>
        <translation>Занято другой программой</translation>
    </message>
    <message id="Enter a key combination">
        <location filename="../../src/preferences/HotKeyView.cpp"/>
        <source>Enter a key combination</source>
        <translation>Нажмите сочетание клавиш</translation>
    </message>
    <message id="allow">
        <location filename="../../src/preferences/PermissionRowView.cpp"/>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message id="permissions">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message id="accessibility">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Global shortcuts</source>
        <translation>Глобальные сочетания клавиш</translation>
    </message>
    <message id="screen.recording">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Screen capture</source>
        <translation>Снимки экрана</translation>
    </message>
    <message id="accessibility.description">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>This session does not pass key presses to Quarlo while other programs are in front. Set the capture shortcuts in the desktop&apos;s keyboard settings instead.</source>
        <translation>Этот сеанс не передаёт Quarlo нажатия клавиш, пока на переднем плане другие программы. Назначьте сочетания клавиш для снимков в настройках клавиатуры рабочего стола.</translation>
    </message>
    <message id="accessibility.commands">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>The desktop owns these shortcuts: bind the command &quot;quarlo --capture-area&quot; to a key to capture an area, and &quot;quarlo --capture-window&quot; to capture a window.</source>
        <translation>Этими сочетаниями клавиш управляет рабочий стол: назначьте клавишу команде «quarlo --capture-area», чтобы снимать область, и «quarlo --capture-window», чтобы снимать окно.</translation>
    </message>
    <message id="screen.recording.missing">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>No screenshot service answers in this session. Install xdg-desktop-portal and the portal backend of your desktop (xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>В этом сеансе не отвечает ни одна служба снимков экрана. Установите xdg-desktop-portal и серверную часть портала для вашего рабочего стола (xdg-desktop-portal-gnome, -kde или -wlr).</translation>
    </message>
    <message id="open.accessibility.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open keyboard settings</source>
        <translation>Открыть настройки клавиатуры</translation>
    </message>
    <message id="open.screen.recording.settings">
        <location filename="../../src/preferences/PermissionsSectionView.cpp"/>
        <source>Open screen capture settings</source>
        <translation>Открыть настройки снимков экрана</translation>
    </message>
    <message id="sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message id="sound effects">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message id="activate sound effects when capturing">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play a sound when a capture is made</source>
        <translation>Воспроизводить звук при каждом снимке</translation>
    </message>
    <message id="capture sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Capture sound</source>
        <translation>Звук снимка</translation>
    </message>
    <message id="test the sound">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Play the sound</source>
        <translation>Прослушать звук</translation>
    </message>
    <message id="volume">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message id="choose a sound that will be played each time a capture is made">
        <location filename="../../src/preferences/SoundSectionView.cpp"/>
        <source>Choose the sound played each time a capture is made.</source>
        <translation>Выберите звук, который воспроизводится при каждом снимке.</translation>
    </message>
    <message id="general">
        <location filename="../../src/preferences/SwitchSectionView.cpp"/>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message id="Window Capture">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Window capture shortcut</source>
        <translation>Сочетание клавиш для снимка окна</translation>
    </message>
    <message id="Configure the shortcut to capture the active window">
        <location filename="../../src/preferences/TabCaptureHotKeySectionView.cpp"/>
        <source>Click the box above to set the shortcut that captures a window</source>
        <translation>Щёлкните поле выше, чтобы задать сочетание клавиш для снимка окна</translation>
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
        <translation>Сочетание %1 уже занято другой программой; Quarlo оставляет его выключенным.</translation>
    </message>
    <message id="key.tab">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="key.space">
        <location filename="../../src/shortcuts/KeyName.cpp"/>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Клавиша %1</translation>
    </message>
    <message id="styles.apply">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Apply “%1”</source>
        <translation>Применить «%1»</translation>
    </message>
    <message id="styles.options">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style Options</source>
        <translation>Параметры стиля</translation>
    </message>
    <message id="styles.usedForNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Used for new captures</source>
        <translation>Для новых снимков</translation>
    </message>
    <message id="styles.name">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message id="styles">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Styles</source>
        <translation>Стили</translation>
    </message>
    <message id="styles.save">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style…</source>
        <translation>Сохранить стиль…</translation>
    </message>
    <message id="styles.empty">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save the current style to use it again on other captures.</source>
        <translation>Сохраните текущий стиль, чтобы применять его к другим снимкам.</translation>
    </message>
    <message id="styles.rename">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message id="styles.forNewCaptures">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Use for New Captures</source>
        <translation>Использовать для новых снимков</translation>
    </message>
    <message id="styles.delete">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="styles.defaultName">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Style %1</source>
        <translation>Стиль %1</translation>
    </message>
    <message id="styles.saveTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Save Style</source>
        <translation>Сохранить стиль</translation>
    </message>
    <message id="styles.renameTitle">
        <location filename="../../src/editor/panels/SavedStylesSection.cpp"/>
        <source>Rename Style</source>
        <translation>Переименовать стиль</translation>
    </message>
    <message id="copied.reduced">
        <location filename="../../src/editor/ScreenshotEditorWindow.cpp"/>
        <source>Copied at %1 % size: too large for full size</source>
        <translation>Скопировано в размере %1 %: слишком большое для полного размера</translation>
    </message>
    <message id="settings.saveFailed">
        <location filename="../../src/preferences/SettingsContentView.cpp"/>
        <source>The settings could not be saved to %1. The values shown are the ones stored.</source>
        <translation>Не удалось сохранить настройки в %1. Показаны сохранённые значения.</translation>
    </message>
    <message id="shortcut.refused.typingKey">
        <location filename="../../src/shortcuts/HotkeyRules.cpp"/>
        <source>Hold Ctrl, Alt or Super with this key: alone it would be taken from typing in every program.</source>
        <translation>Удерживайте Ctrl, Alt или Super с этой клавишей: одна она перестала бы работать для набора текста во всех программах.</translation>
    </message>
    <message id="captures">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Captures</source>
        <translation>Снимки</translation>
    </message>
    <message id="copy with style">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Copy captures with my style</source>
        <translation>Копировать снимки с моим стилем</translation>
    </message>
    <message id="copy with style.tooltip">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>The style marked “Use for New Captures” in the editor’s Styles tab.</source>
        <translation>Стиль, отмеченный «Использовать для новых снимков» на вкладке «Стили» редактора.</translation>
    </message>
    <message id="save to screenshots">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Also save captures to Pictures/Screenshots</source>
        <translation>Также сохранять снимки в Изображения/Screenshots</translation>
    </message>
    <message id="delay.none">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>No delay</source>
        <translation>Без задержки</translation>
    </message>
    <message id="delay.seconds">
        <location filename="../../src/app/AppDelegate.cpp"/>
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message id="capture delay">
        <location filename="../../src/preferences/CapturesSectionView.cpp"/>
        <source>Delay before a capture</source>
        <translation>Задержка перед снимком</translation>
    </message>
    <message id="countdown.title">
        <location filename="../../src/feedback/CountdownWindow.cpp"/>
        <source>Capture in</source>
        <translation>Снимок через</translation>
    </message>
</context>
</TS>
