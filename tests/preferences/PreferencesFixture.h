#pragma once
// Shared by the settings-window tests: a private settings folder, a probe the test controls, and
// a log of every notification with the stored record at the moment it was posted.
#include "TestSupport.h"
#include "core/NotificationCenter.h"
#include "platform/PermissionModel.h"
#include "platform/PermissionProbe.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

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
        SettingsStore::shared().setDirectory(scratch.path());
        connection = QObject::connect(&NotificationCenter::shared(), &NotificationCenter::posted,
                                      [this](const QString &name) {
                                          posted << name;
                                          storedAtPost << loadSettings();
                                      });
    }
    void TearDown() override { QObject::disconnect(connection); }

    int count(const QString &name) const { return int(posted.count(name)); }

    test::ScratchDir scratch;
    FakeProbe probe;
    PermissionModel model{probe};
    QMetaObject::Connection connection;
    QStringList posted;
    QList<Settings> storedAtPost;
};
