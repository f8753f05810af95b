#pragma once
// Shared by the settings-window tests: a settings store on a private folder, a probe the test
// controls, the shortcut availability, shortcut manager (on a grabber without global grabs) and sound
// manager the window is handed, and a log of every signal of the store and the permission model (by
// name) with the stored record at the moment it was emitted.
#include "TestSupport.h"
#include "feedback/SoundManager.h"
#include "platform/KeyGrabber.h"
#include "platform/PermissionModel.h"
#include "platform/PermissionProbe.h"
#include "settings/SettingsStore.h"
#include "shortcuts/HotkeyAvailability.h"
#include "shortcuts/HotkeyManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

using namespace quarlo;

inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

// Mouse events as the window system delivers them to a widget (position in its coordinates).
inline void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
inline void mouseClick(QWidget *widget, QPoint at = {-1, -1}) {
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

class FakeProbe final : public PermissionProbe {
public:
    bool accessibilityTrusted() const override { return trusted; }
    bool screenRecordingGranted() const override { return screen; }
    bool answersCanChange() const override { return canChange; }
    bool canChange = true;
    bool trusted = true;
    bool screen = true;
};

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        const auto log = [this](const char *name) {
            posted << QString::fromLatin1(name);
            storedAtPost << store.settings();
        };
        test::logStoreSignals(store, context, log);
        QObject::connect(&model, &PermissionModel::accessibilityPermissionsGranted, &context,
                         [log] { log("accessibilityPermissionsGranted"); });
        QObject::connect(&model, &PermissionModel::permissionsStatusChanged, &context,
                         [log] { log("permissionsStatusChanged"); });
    }

    int count(const char *name) const { return int(posted.count(QString::fromLatin1(name))); }

    test::ScratchDir scratch;
    SettingsStore store{scratch.path()};
    FakeProbe probe;
    PermissionModel model{probe};
    HotkeyAvailability shortcuts;
    NullKeyGrabber keys;
    HotkeyManager hotkeys{store, keys, shortcuts};
    SoundManager sounds;
    QObject context;
    QStringList posted;
    QList<Settings> storedAtPost;
};
