// The X11 picker over a real X server: what the screen shows while the picker is up, pixel for
// pixel, against the overlay drawn whole with QPainter over the frozen screen (dimming, frame,
// label, crosshair), after the changes a pick goes through. Needs the xcb platform and skips
// anywhere else: CTest runs it on a private Xvfb (CaptureOverlayOnXvfb).
#include "TestSupport.h"

#include "platform/CaptureGeometry.h"
#include "platform/CaptureOverlay.h"
#include "platform/X11CaptureTool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace quarlo;

namespace {

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A desktop of every colour: a window of noise over the whole screen.
class NoiseWindow : public QWidget {
public:
    NoiseWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_noise = QImage(screen.size(), QImage::Format_RGB32);
        QRandomGenerator random(11);
        for (int y = 0; y < m_noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(m_noise.scanLine(y));
            for (int x = 0; x < m_noise.width(); ++x)
                line[x] = 0xff000000u | (random.generate() & 0xffffffu);
        }
        setGeometry(screen);
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).drawImage(0, 0, m_noise);
        painted = true;
    }

private:
    QImage m_noise;
};

// The overlay as one whole QPainter repaint draws it.
QImage drawnWhole(const QImage &frozen, const QRect &lit, const QColor &frame,
                  std::optional<QPoint> crosshair, const QFont &font) {
    QImage canvas(frozen.size(), QImage::Format_RGB32);
    QPainter painter(&canvas);
    const QRect all(QPoint(), frozen.size());
    painter.drawImage(all, frozen);
    painter.setClipRegion(QRegion(all) - lit);
    painter.fillRect(all, QColor(0, 0, 0, 110));
    painter.setClipping(false);
    if (!lit.isEmpty()) {
        painter.setPen(QPen(frame, 1));
        painter.drawRect(lit.adjusted(0, 0, -1, -1));
        const QString text = CaptureGeometry::sizeLabel(lit.size());
        const QRect box =
            CaptureGeometry::labelRect(lit, QFontMetrics(font).size(0, text) + QSize(12, 6), frozen.size());
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(box, 4, 4);
        painter.fillPath(path, QColor(0, 0, 0, 190));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (crosshair) {
        painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
        painter.drawLine(0, crosshair->y(), frozen.width(), crosshair->y());
        painter.drawLine(crosshair->x(), 0, crosshair->x(), frozen.height());
    }
    return canvas;
}

QImage screenNow() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void mouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

int differing(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

class CaptureOverlayOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onX11())
            GTEST_SKIP() << "needs the xcb platform";
        desktop = std::make_unique<NoiseWindow>();
        desktop->show();
        ASSERT_TRUE(test::waitUntil([&] { return desktop->painted; }));
        settle();
        frozen = screenNow();
        tool.start(CaptureMode::area);
        ASSERT_EQ(tool.overlays().size(), 1);
        overlay = tool.overlays().front();
        settle();
    }
    void TearDown() override {
        if (onX11())
            tool.cancel();
    }

    std::unique_ptr<NoiseWindow> desktop;
    QImage frozen;
    X11CaptureTool tool;
    CaptureOverlay *overlay = nullptr;
};

} // namespace

TEST_F(CaptureOverlayOnServer, ShowsWhatAWholeRepaintShowsThroughAPick) {
    struct Step {
        const char *what;
        std::function<void()> act;
        QRect lit;
        std::optional<QPoint> crosshair;
    };
    const std::vector<Step> steps = {
        {"the crosshair",
         [&] {
             mouse(overlay, QEvent::MouseMove, {300, 200}, Qt::NoButton);
         },
         {},
         QPoint(300, 200)},
        {"the crosshair moved",
         [&] {
             mouse(overlay, QEvent::MouseMove, {310, 230}, Qt::NoButton);
         },
         {},
         QPoint(310, 230)},
        {"a drag begun",
         [&] {
             mouse(overlay, QEvent::MouseButtonPress, {310, 230}, Qt::LeftButton);
             mouse(overlay, QEvent::MouseMove, {700, 500}, Qt::LeftButton);
         },
         QRect(310, 230, 390, 270), std::nullopt},
        {"the drag grown",
         [&] {
             mouse(overlay, QEvent::MouseMove, {900, 640}, Qt::LeftButton);
         },
         QRect(310, 230, 590, 410), std::nullopt},
        {"the drag shrunk and turned",
         [&] {
             mouse(overlay, QEvent::MouseMove, {100, 90}, Qt::LeftButton);
         },
         QRect(100, 90, 210, 140), std::nullopt},
    };
    for (const Step &step : steps) {
        step.act();
        settle();
        EXPECT_EQ(overlay->look().lit, step.lit) << step.what;
        const QImage expected = drawnWhole(frozen, step.lit, Qt::white, step.crosshair, overlay->font());
        EXPECT_EQ(differing(screenNow(), expected), 0) << step.what;
    }
}

TEST_F(CaptureOverlayOnServer, TheAreaTakenIsTheFrozenScreensPixels) {
    QImage taken;
    QObject::connect(&tool, &CaptureTool::captured, [&](const QImage &image) { taken = image; });
    mouse(overlay, QEvent::MouseMove, {50, 60}, Qt::NoButton);
    mouse(overlay, QEvent::MouseButtonPress, {50, 60}, Qt::LeftButton);
    mouse(overlay, QEvent::MouseMove, {450, 360}, Qt::LeftButton);
    mouse(overlay, QEvent::MouseButtonRelease, {450, 360}, Qt::NoButton);
    ASSERT_FALSE(taken.isNull());
    EXPECT_EQ(taken.format(), QImage::Format_RGB32);
    EXPECT_EQ(taken, frozen.copy(50, 60, 400, 300));
}

// The next pick reuses the last one's overlay and server memory: it shows and takes the screen as
// it is then, not as it was.
TEST_F(CaptureOverlayOnServer, TheNextPickFreezesTheScreenAnew) {
    tool.cancel();
    desktop->hide();
    settle();
    const QImage now = screenNow();
    ASSERT_NE(differing(now, frozen), 0);
    tool.start(CaptureMode::area);
    ASSERT_EQ(tool.overlays().size(), 1);
    overlay = tool.overlays().front();
    mouse(overlay, QEvent::MouseMove, {40, 50}, Qt::NoButton);
    settle();
    EXPECT_EQ(differing(screenNow(), drawnWhole(now, {}, Qt::white, QPoint(40, 50), overlay->font())), 0);
    QImage taken;
    QObject::connect(&tool, &CaptureTool::captured, [&](const QImage &image) { taken = image; });
    mouse(overlay, QEvent::MouseButtonPress, {40, 50}, Qt::LeftButton);
    mouse(overlay, QEvent::MouseMove, {240, 150}, Qt::LeftButton);
    mouse(overlay, QEvent::MouseButtonRelease, {240, 150}, Qt::NoButton);
    EXPECT_EQ(taken, now.copy(40, 50, 200, 100));
}
