#include "app/AppDelegate.h"

#include "app/TaskbarPresence.h"
#include "feedback/CountdownWindow.h"
#include "feedback/ToastManager.h"
#include "feedback/ToastWindow.h" // ToastManager.h needs it complete
#include "platform/CaptureToolFactory.h"
#include "platform/DesktopNotifierFactory.h"
#include "platform/SystemClipboardImage.h"
#include "platform/TrayIcon.h"
#include "platform/WindowActivation.h"
#include "preferences/SettingsWindow.h"
#include "render/PngEncoder.h"
#include "settings/Preferences.h"

#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace quarlo {

AppDelegate::AppDelegate(std::unique_ptr<CaptureTool> tool, std::unique_ptr<ClipboardImage> clipboard,
                         const QString &settingsDirectory, QObject *parent)
    : QObject(parent)
    , m_settings(settingsDirectory)
    , m_savedStyles(settingsDirectory)
    , m_wallpapers(WallpaperSources::forThisDesktop())
    , m_keyGrabber(createKeyGrabber(currentSessionType()))
    , m_permissionProbe(createPermissionProbe(*m_keyGrabber))
    , m_notifier(createDesktopNotifier(currentSessionType()))
    , m_toastManager(std::make_unique<ToastManager>())
    , m_hotkeyManager(m_settings, *m_keyGrabber, m_hotkeyAvailability)
    , m_permissions(*m_permissionProbe)
    , m_permissionMonitor(m_permissions, [this] { m_hotkeyManager.registerHotkeys(); })
    , m_clipboard(clipboard ? std::move(clipboard)
                            : std::make_unique<SystemClipboardImage>(
                                  [](const QImage &image) { return encodePng(image); }))
    , m_captureTool(tool ? std::move(tool) : createCaptureTool(currentSessionType()))
    , m_editor(m_savedStyles, m_wallpapers, m_clipboard.get(), m_toastManager.get())
    , m_pipeline(*m_captureTool, *m_clipboard, *this, m_settings, m_savedStyles, m_hotkeyManager) {
    m_toastManager->setEditAction([this](const QImage &image) { m_editor.showEditor(image); });
    m_toastManager->setNotifier(m_notifier.get());
}

AppDelegate::~AppDelegate() {
    // The tray icon watches the menu, a member destroyed before the icon (a child) would be.
    delete m_statusItem;
    if (m_settingsWindow)
        delete m_settingsWindow.data();
}

SettingsWindow *AppDelegate::settingsWindow() const {
    return m_settingsWindow.data();
}

void AppDelegate::launch() {
    setupStatusItem();
    m_permissionMonitor.checkAccessibilityPermission();
    setupHotkeys();
    registerObservers();
    m_permissionMonitor.startPermissionMonitoring();
    applyTaskbarPresence(m_settings.settings(), m_taskbar);
}

void AppDelegate::setupStatusItem() {
    // Menu actions and shortcuts only queue the work: a capture runs a nested event loop, which
    // must not start inside the menu's or the key grab's own event handling.
    const auto queued = [this](void (AppDelegate::*operation)()) {
        return [self = QPointer(this), operation] {
            QMetaObject::invokeMethod(
                self.data(),
                [self, operation] {
                    if (self)
                        (self.data()->*operation)();
                },
                Qt::QueuedConnection);
        };
    };
    //% "Screenshot"
    m_menu.addAction(qtTrId("screenshot"), this, queued(&AppDelegate::screenshotCapture));
    //% "Window Capture"
    m_menu.addAction(qtTrId("window capture"), this, queued(&AppDelegate::tabCapture));
    //% "Capture Screen"
    m_menu.addAction(qtTrId("screen capture"), this, queued(&AppDelegate::screenCapture))
        ->setObjectName(QStringLiteral("menu.captureScreen"));
    // Disabled, and so passed over by the keyboard, until there is a capture to go back to.
    //% "Edit Last Capture"
    QAction *editLast = m_menu.addAction(qtTrId("edit.last.capture"), this, [this] {
        QMetaObject::invokeMethod(
            &m_editor, [this] { m_editor.editLastCapture(); }, Qt::QueuedConnection);
    });
    editLast->setObjectName(QStringLiteral("menu.editLastCapture"));
    editLast->setEnabled(m_editor.hasLastCapture());
    connect(&m_editor, &ScreenshotEditorWindow::lastCaptureChanged, editLast,
            [this, editLast] { editLast->setEnabled(m_editor.hasLastCapture()); });
    //% "Delay"
    QMenu *delay = m_menu.addMenu(qtTrId("menu.delay"));
    delay->setObjectName(QStringLiteral("menu.delay"));
    buildDelayMenu(delay);
    //% "Preferences…"
    m_menu.addAction(qtTrId("preferences"), QKeySequence(Qt::CTRL | Qt::Key_Comma), this,
                     queued(&AppDelegate::openSettings));
    //% "Quit"
    m_menu.addAction(qtTrId("quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, queued(&AppDelegate::quitApp));
    connect(&m_menu, &QMenu::aboutToHide, this, [this] { m_sinceMenuClosed.start(); });
    m_statusItem = new TrayIcon(&m_menu, this);
    m_statusItem->show();
}

void AppDelegate::setupHotkeys() {
    const auto later = [self = QPointer(this)](void (AppDelegate::*operation)()) {
        return [self, operation] {
            if (self)
                QMetaObject::invokeMethod(self.data(), operation, Qt::QueuedConnection);
        };
    };
    m_hotkeyManager.screenshotHandler =
        HotkeyHandler{m_settings.settings().hotkey, later(&AppDelegate::screenshotCapture)};
    m_hotkeyManager.tabCaptureHandler =
        HotkeyHandler{m_settings.settings().tabCaptureHotkey, later(&AppDelegate::tabCapture)};
    m_hotkeyManager.registerHotkeys();
}

void AppDelegate::registerObservers() {
    connect(&m_settings, &SettingsStore::dockIconChanged, this, &AppDelegate::dockIconChanged);
    connect(&m_settings, &SettingsStore::hotkeyConfigurationChanged, this, &AppDelegate::hotkeyChanged);
    connect(&m_permissions, &PermissionModel::accessibilityPermissionsGranted, this,
            &AppDelegate::accessibilityPermissionsGranted);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationActivated();
    });
}

void AppDelegate::screenshotCapture() {
    m_pipeline.run(CaptureKind::area);
}

void AppDelegate::tabCapture() {
    m_pipeline.run(CaptureKind::window);
}

void AppDelegate::screenCapture() {
    m_pipeline.run(CaptureKind::screen);
}

void AppDelegate::buildDelayMenu(QMenu *menu) {
    auto *choices = new QActionGroup(menu);
    for (int seconds : captureDelays) {
        //% "%1 seconds"
        QString text = qtTrId("delay.seconds").arg(QLocale().toString(seconds));
        if (seconds == 0) {
            //% "No delay"
            text = qtTrId("delay.none");
        }
        QAction *choice = menu->addAction(text);
        choice->setCheckable(true);
        choice->setData(seconds);
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, seconds] {
            Preferences preferences = m_settings.preferences();
            preferences.captureDelay = seconds;
            m_settings.savePreferences(preferences);
        });
    }
    // The stored delay, marked whenever the menu opens (Preferences may have changed it).
    connect(menu, &QMenu::aboutToShow, menu, [this, menu] {
        const int stored = m_settings.preferences().captureDelay;
        for (QAction *choice : menu->actions())
            choice->setChecked(choice->data().toInt() == stored);
    });
}

void AppDelegate::showCountdown(int secondsLeft) {
    if (!m_countdown) {
        m_countdown = std::make_unique<CountdownWindow>();
        connect(m_countdown.get(), &CountdownWindow::cancelRequested, this,
                [this] { m_pipeline.cancelCountdown(); });
    }
    // The disc never has the focus, so Escape is grabbed for as long as it shows.
    KeyGrabber &grabber = *m_keyGrabber;
    if (!m_countdownEscape && grabber.grabsAtOnce()) {
        constexpr int escapeEvdevCode = 1;
        m_countdownEscape =
            grabber
                .grab(escapeEvdevCode, 0,
                      [this](const KeyPress &) {
                          // Queued: the grabber's callback must not end its own grab.
                          QMetaObject::invokeMethod(
                              this, [this] { m_pipeline.cancelCountdown(); }, Qt::QueuedConnection);
                      })
                .token;
    }
    m_countdown->showSeconds(secondsLeft);
}

void AppDelegate::hideCountdown() {
    if (m_countdownEscape) {
        m_keyGrabber->ungrab(*m_countdownEscape);
        m_countdownEscape.reset();
    }
    if (m_countdown)
        m_countdown->hide();
}

void AppDelegate::performCapture(InstanceAction action, int delaySeconds) {
    const CaptureKind *kind = action == InstanceAction::captureArea     ? &CaptureKind::area
                              : action == InstanceAction::captureWindow ? &CaptureKind::window
                              : action == InstanceAction::captureScreen ? &CaptureKind::screen
                                                                        : nullptr;
    if (!kind)
        return perform(action);
    QMetaObject::invokeMethod(
        this, [this, kind, delaySeconds] { m_pipeline.run(*kind, delaySeconds); }, Qt::QueuedConnection);
}

void AppDelegate::openSettings() {
    if (!m_settingsWindow) {
        auto *window =
            new SettingsWindow(m_settings, m_permissions, m_hotkeyAvailability, m_hotkeyManager, m_sounds);
        window->setAttribute(Qt::WA_DeleteOnClose);
        //% "Preferences"
        window->setWindowTitle(qtTrId("Preferences"));
        window->resize(window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(QSize(200, 200)));
        if (const QScreen *screen =
                QGuiApplication::screenAt(QCursor::pos()) ?: QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), window->size());
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
        m_settingsWindow = window;
    }
    bringToFront(m_settingsWindow);
}

void AppDelegate::quitApp() {
    QCoreApplication::quit();
}

void AppDelegate::dockIconChanged() {
    applyTaskbarPresence(m_settings.settings(), m_taskbar);
}

void AppDelegate::hotkeyChanged() {
    m_hotkeyManager.registerHotkeys();
}

void AppDelegate::accessibilityPermissionsGranted() {
    m_hotkeyManager.registerHotkeys();
}

void AppDelegate::applicationActivated() {
    m_permissionMonitor.checkPermissions();
}

void AppDelegate::editPicture(const QImage &image) {
    m_editor.showEditor(image);
}

bool AppDelegate::copyPicture(const QImage &image) {
    return m_clipboard->publish(image);
}

void AppDelegate::perform(InstanceAction action) {
    void (AppDelegate::*operation)() = nullptr;
    switch (action) {
    case InstanceAction::activate:
        // Started again from the launcher: without a tray icon to click, Preferences is the way in.
        if (m_statusItem && m_statusItem->isHosted())
            return;
        operation = &AppDelegate::openSettings;
        break;
    case InstanceAction::captureArea:
        operation = &AppDelegate::screenshotCapture;
        break;
    case InstanceAction::captureWindow:
        operation = &AppDelegate::tabCapture;
        break;
    case InstanceAction::captureScreen:
        operation = &AppDelegate::screenCapture;
        break;
    case InstanceAction::preferences:
        operation = &AppDelegate::openSettings;
        break;
    case InstanceAction::quit:
        operation = &AppDelegate::quitApp;
        break;
    }
    QMetaObject::invokeMethod(this, operation, Qt::QueuedConnection);
}

bool AppDelegate::clearOwnSurfaces() {
    bool cleared = m_toastManager->hideNow();
    if (m_menu.isVisible()) {
        m_menu.hide();
        cleared = true;
    }
    // The menu hides before its action runs; the panel under it may not have repainted yet.
    constexpr qint64 recentMs = 500;
    if (m_sinceMenuClosed.isValid() && m_sinceMenuClosed.elapsed() < recentMs)
        cleared = true;
    return cleared;
}

void AppDelegate::playSound(CaptureSound sound, float volume) {
    m_sounds.playSound(sound, volume);
}

void AppDelegate::showToast(const QString &message, const QString &iconName) {
    m_toastManager->showToast(message, iconName);
}

void AppDelegate::showInteractiveToast(const QString &message, const QString &iconName, const QImage &image) {
    m_editor.setLastCapture(image);
    m_toastManager->showInteractiveToast(message, iconName, image);
}

} // namespace quarlo
