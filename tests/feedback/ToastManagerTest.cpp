#include "feedback/ToastManager.h"
#include "TestSupport.h"
#include "feedback/InteractiveToastView.h"
#include "feedback/ToastGeometry.h"
#include "feedback/ToastView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace quarlo;

namespace {

// A tenth of the real durations keeps the lifecycle tests short; ordering is what they check.
const ToastTiming kFast{20, 180, 300, 30};

// Asserts `condition` only while the clock still reads before `deadlineMs`: a loaded machine may
// wake the test late, and then the check proves nothing.
#define EXPECT_BEFORE(clock, deadlineMs, condition)                                                          \
    do {                                                                                                     \
        const bool holds = (condition);                                                                      \
        if ((clock).elapsed() < (deadlineMs)) {                                                              \
            EXPECT_TRUE(holds) << #condition " at " << (clock).elapsed() << " ms";                           \
        }                                                                                                    \
    } while (0)

void sendMouse(QWidget *window, QEvent::Type type, const QPoint &pos) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(pos), QPointF(window->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

bool gone(const QPointer<ToastWindow> &window) {
    return window.isNull() || !window->isVisible();
}

class ToastManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = std::make_unique<ToastManager>();
        manager->setTiming(kFast);
        manager->setEditAction([this](const QImage &image) { edited.push_back(image); });
    }
    void TearDown() override {
        manager.reset();
        // Let fading windows finish and delete themselves.
        test::waitUntil(
            [] {
                // Windows closed straight from a test body wait for a deferred delete.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const QWidgetList widgets = QApplication::topLevelWidgets();
                return std::none_of(widgets.begin(), widgets.end(),
                                    [](QWidget *w) { return qobject_cast<ToastWindow *>(w); });
            },
            1000);
    }

    std::unique_ptr<ToastManager> manager;
    std::vector<QImage> edited;
};

} // namespace

TEST(ToastTiming, RealDurations) {
    EXPECT_EQ(ToastTiming(), (ToastTiming{200, 1800, 3000, 300}));
}

TEST_F(ToastManagerTest, ToastWindowsNeverTakeFocusAndOnlyTheInteractiveOneTakesClicks) {
    manager->showToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"));
    QWidget *plain = manager->currentToast();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->windowTitle(), QStringLiteral("copied"));
    EXPECT_TRUE(plain->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(plain->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                               Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                                               Qt::WindowTransparentForInput));

    manager->showInteractiveToast(QStringLiteral("window.captured"), QStringLiteral("window"), QImage());
    QWidget *interactive = manager->currentToast();
    ASSERT_TRUE(interactive);
    EXPECT_EQ(interactive->windowTitle(), QStringLiteral("window.captured"));
    EXPECT_TRUE(interactive->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(interactive->windowFlags().testFlag(Qt::WindowTransparentForInput));
}

TEST_F(ToastManagerTest, ToastSitsCentredFiftyPointsBelowTheTopOfThePrimaryScreen) {
    manager->showInteractiveToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"),
                                  QImage());
    ToastWindow *window = manager->currentToast();
    ASSERT_TRUE(window);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->cardGeometry(), ToastGeometry::toastRect(screen, window->toastLayout().size));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ToastManagerTest, PlainToastFadesInShowsThenFadesOutAndCloses) {
    QElapsedTimer clock;
    clock.start();
    manager->showToast(QStringLiteral("error"), QStringLiteral("exclamationmark.triangle"));
    QPointer<ToastWindow> window = manager->currentToast();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->fadeOpacity(), 0.0);
    ASSERT_TRUE(test::waitUntil([&] { return window && window->fadeOpacity() == 1.0; }));
    EXPECT_BEFORE(clock, kFast.plainDisplay, window && !window->isFadingOut());
    ASSERT_TRUE(test::waitUntil([&] { return !window || window->isFadingOut(); }));
    EXPECT_GE(clock.elapsed(), kFast.plainDisplay);
    ASSERT_TRUE(test::waitUntil([&] { return window.isNull(); }));
    EXPECT_GE(clock.elapsed(), kFast.plainDisplay + kFast.fadeOut);
    EXPECT_EQ(manager->currentToast(), nullptr);
}

TEST_F(ToastManagerTest, ANewToastReplacesTheOldAtOnceAndTheOldDismissalNeverFires) {
    manager->showToast(QStringLiteral("first"), QStringLiteral("doc.on.clipboard.fill"));
    QPointer<ToastWindow> first = manager->currentToast();
    test::waitUntil([] { return false; }, 100);

    QElapsedTimer clock;
    clock.start();
    manager->showToast(QStringLiteral("second"), QStringLiteral("doc.on.clipboard.fill"));
    QPointer<ToastWindow> second = manager->currentToast();
    EXPECT_TRUE(gone(first)) << "the first toast closes without a fade";
    ASSERT_TRUE(second);
    EXPECT_NE(first.data(), second.data());

    // Past the moment the first toast's timer would have fired, the second is still fully shown.
    test::waitUntil([] { return false; }, kFast.plainDisplay - 100 + kFast.fadeOut + 20);
    EXPECT_BEFORE(clock, kFast.plainDisplay, second && !second->isFadingOut());
    EXPECT_BEFORE(clock, kFast.plainDisplay, manager->currentToast() == second.data());
    ASSERT_TRUE(test::waitUntil([&] { return second.isNull(); }));
}

TEST_F(ToastManagerTest, InteractiveToastStaysThreeSecondsThenFadesOut) {
    QElapsedTimer clock;
    clock.start();
    manager->showInteractiveToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"),
                                  QImage());
    QPointer<ToastWindow> window = manager->currentToast();
    test::waitUntil([] { return false; }, kFast.plainDisplay + kFast.fadeOut + 20);
    EXPECT_BEFORE(clock, kFast.interactiveDisplay, window && !window->isFadingOut());
    ASSERT_TRUE(test::waitUntil([&] { return !window || window->isFadingOut(); }));
    EXPECT_GE(clock.elapsed(), kFast.interactiveDisplay);
    ASSERT_TRUE(test::waitUntil([&] { return window.isNull(); }));
    EXPECT_EQ(manager->currentToast(), nullptr);
    EXPECT_TRUE(edited.empty());
}

TEST_F(ToastManagerTest, EditDismissesTheToastAtOnceAndOpensTheImage) {
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::red);
    manager->showInteractiveToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"), image);
    auto *window = qobject_cast<InteractiveToastView *>(manager->currentToast());
    ASSERT_TRUE(window);
    QPointer<ToastWindow> guard = window;
    const QPoint outside(2, 2);
    sendMouse(window, QEvent::MouseButtonPress, outside);
    sendMouse(window, QEvent::MouseButtonRelease, outside);
    EXPECT_TRUE(edited.empty()) << "only the button edits";

    const QPoint button = window->buttonGeometry().center();
    sendMouse(window, QEvent::MouseButtonPress, button);
    sendMouse(window, QEvent::MouseButtonRelease, button);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], image);
    EXPECT_TRUE(window->isFadingOut());
    ASSERT_TRUE(test::waitUntil([&] { return guard.isNull(); }, kFast.fadeOut + 1000));
    EXPECT_EQ(manager->currentToast(), nullptr);
}

TEST_F(ToastManagerTest, TheEndOfAnOldFadeNeverClearsANewerToast) {
    manager->showInteractiveToast(QStringLiteral("old"), QStringLiteral("doc.on.clipboard.fill"), QImage());
    QPointer<ToastWindow> old = manager->currentToast();
    manager->dismissToast();
    ASSERT_TRUE(old && old->isFadingOut());

    QElapsedTimer clock;
    clock.start();
    manager->showInteractiveToast(QStringLiteral("new"), QStringLiteral("doc.on.clipboard.fill"), QImage());
    QPointer<ToastWindow> fresh = manager->currentToast();
    test::waitUntil([] { return false; }, kFast.fadeOut * 3);
    EXPECT_TRUE(gone(old));
    EXPECT_BEFORE(clock, kFast.interactiveDisplay, manager->currentToast() == fresh.data());
    // The new toast's own timer still dismisses it.
    ASSERT_TRUE(test::waitUntil([&] { return fresh.isNull(); }));
    EXPECT_GE(clock.elapsed(), kFast.interactiveDisplay);
}

TEST_F(ToastManagerTest, ASecondDismissDuringTheFadeStillCloses) {
    manager->showToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"));
    QPointer<ToastWindow> window = manager->currentToast();
    manager->dismissToast();
    test::waitUntil([] { return false; }, kFast.fadeOut / 2);
    manager->dismissToast();
    ASSERT_TRUE(test::waitUntil([&] { return window.isNull(); }));
    EXPECT_EQ(manager->currentToast(), nullptr);
    manager->dismissToast(); // nothing left to dismiss
}

TEST_F(ToastManagerTest, ToastsFinishWhenTheirManagerIsGone) {
    auto shortLived = std::make_unique<ToastManager>();
    shortLived->setTiming(kFast);
    shortLived->showToast(QStringLiteral("Copied"), QStringLiteral("doc.on.clipboard.fill"));
    QPointer<ToastWindow> plain = shortLived->currentToast();
    shortLived.reset();
    EXPECT_TRUE(plain && plain->isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return plain.isNull(); }));

    shortLived = std::make_unique<ToastManager>();
    shortLived->setTiming(kFast);
    shortLived->showInteractiveToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"),
                                     QImage());
    QPointer<ToastWindow> interactive = shortLived->currentToast();
    shortLived.reset();
    ASSERT_TRUE(test::waitUntil([&] { return interactive.isNull(); }));
}

TEST_F(ToastManagerTest, EditButtonBrightensUnderThePointer) {
    // The toast must outlast the hover animations also on a loaded machine.
    ToastTiming timing = kFast;
    timing.interactiveDisplay = 60000;
    manager->setTiming(timing);
    manager->showInteractiveToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"),
                                  QImage());
    QPointer<InteractiveToastView> window = qobject_cast<InteractiveToastView *>(manager->currentToast());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isHovered());
    EXPECT_DOUBLE_EQ(window->buttonFill(), 0.05);
    sendMouse(window, QEvent::MouseMove, window->buttonGeometry().center());
    EXPECT_TRUE(window->isHovered());
    EXPECT_TRUE(test::waitUntil([&] { return std::abs(window->buttonFill() - 0.10) < 1e-9; }));
    sendMouse(window, QEvent::MouseMove, QPoint(1, 1));
    EXPECT_FALSE(window->isHovered());
    EXPECT_TRUE(test::waitUntil([&] { return std::abs(window->buttonFill() - 0.05) < 1e-9; }));
}

// The real durations once: a plain toast is gone about 2.1 s after it appeared.
TEST(ToastManagerRealTime, PlainToastIsGoneAfterTwoPointOneSeconds) {
    ToastManager manager;
    QElapsedTimer clock;
    clock.start();
    manager.showToast(QStringLiteral("copied"), QStringLiteral("doc.on.clipboard.fill"));
    QPointer<ToastWindow> window = manager.currentToast();
    ASSERT_TRUE(test::waitUntil([&] { return window.isNull(); }, 4000));
    EXPECT_GE(clock.elapsed(), 2100);
    EXPECT_LT(clock.elapsed(), 3000);
}
