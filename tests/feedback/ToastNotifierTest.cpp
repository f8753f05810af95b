#include "TestSupport.h"
#include "feedback/ToastManager.h"
#include "feedback/ToastWindow.h"
#include "platform/DesktopNotifier.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace quarlo;

namespace {

class ScriptedNotifier final : public DesktopNotifier {
public:
    bool isAvailable(bool withEdit) const override { return available && (!withEdit || actions); }
    void notify(const QString &message, const QString &, const QImage &picture, bool withEdit,
                int timeoutMs) override {
        log << QStringLiteral("%1 %2x%3 %4 %5")
                   .arg(message)
                   .arg(picture.width())
                   .arg(picture.height())
                   .arg(withEdit ? QStringLiteral("edit") : QStringLiteral("plain"))
                   .arg(timeoutMs);
    }
    void withdraw() override { log << QStringLiteral("withdraw"); }
    void pressEdit() { Q_EMIT editRequested(); }

    bool available = true;
    bool actions = true;
    QStringList log;
};

int toastWindows() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<ToastWindow *>(widget) && widget->isVisible();
    return count;
}

struct ToastNotifierTest : ::testing::Test {
    void SetUp() override {
        manager.setTiming({20, 180, 300, 30});
        manager.setNotifier(&notifier);
        manager.setEditAction([this](const QImage &image) { edited << image; });
    }
    void TearDown() override {
        manager.setNotifier(nullptr);
        manager.dismissToast();
        test::waitUntil([] { return toastWindows() == 0; }, 2000);
    }
    ScriptedNotifier notifier;
    ToastManager manager;
    QList<QImage> edited;
    QImage picture{40, 30, QImage::Format_RGB32};
};

} // namespace

TEST_F(ToastNotifierTest, WhereTheNotifierServesToastsBecomeNotificationsAndEditOpensThePicture) {
    manager.showInteractiveToast(QStringLiteral("Copied"), QStringLiteral("doc.on.clipboard.fill"), picture);
    manager.showToast(QStringLiteral("Capture failed"), QStringLiteral("xmark.circle.fill"));
    EXPECT_EQ(notifier.log, (QStringList{QStringLiteral("Copied 40x30 edit 350"),
                                         QStringLiteral("Capture failed 0x0 plain 230")}));
    EXPECT_EQ(toastWindows(), 0);
    // Edit of a notification that a plain one replaced opens nothing.
    notifier.pressEdit();
    EXPECT_TRUE(edited.isEmpty());

    manager.showInteractiveToast(QStringLiteral("Copied"), QStringLiteral("doc.on.clipboard.fill"), picture);
    notifier.pressEdit();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.front().size(), QSize(40, 30));
}

TEST_F(ToastNotifierTest, WithoutTheNotifierOrWithoutItsEditTheToastWindowShows) {
    struct Row {
        const char *name;
        bool available;
        bool actions;
        bool interactive;
        bool window;
    };
    const std::vector<Row> rows = {
        {"no server: interactive window", false, false, true, true},
        {"no server: plain window", false, false, false, true},
        {"server without actions: interactive window", true, false, true, true},
        {"server without actions: plain notification", true, false, false, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        notifier.available = row.available;
        notifier.actions = row.actions;
        notifier.log.clear();
        if (row.interactive)
            manager.showInteractiveToast(QStringLiteral("Copied"), QStringLiteral("x"), picture);
        else
            manager.showToast(QStringLiteral("Copied"), QStringLiteral("x"));
        EXPECT_EQ(toastWindows(), row.window ? 1 : 0);
        EXPECT_EQ(notifier.log.size(), row.window ? 0 : 1);
        manager.dismissToast();
        test::waitUntil([] { return toastWindows() == 0; }, 2000);
    }
}
