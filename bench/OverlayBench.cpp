// A drag over the capture overlay: the time one pointer move takes until the window shows it
// (the update painted and flushed) and the area it repaints (px_per_move), beside a whole repaint
// per move, what each move cost before the overlay tracked what changes.
//
// Offscreen by default: the Wayland path, where Qt paints the frozen picture itself, on a
// 1920 x 1080 overlay. With QT_QPA_PLATFORM=xcb and DISPLAY set: the X11 picker over the screen
// frozen on the server, each move followed by a round trip so that the server's work counts too
// (bench/measure-overlay.py times its first paint).
#include "BenchInputs.h"
#include "core/Localization.h"
#include "platform/CaptureOverlay.h"
#include "platform/X11CaptureTool.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quarlo;

namespace {

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void send(QWidget *overlay, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), overlay->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(overlay, &event);
}

struct Picker {
    std::unique_ptr<X11CaptureTool> tool;
    std::unique_ptr<CaptureOverlay> own;
    CaptureOverlay *overlay = nullptr;

    Picker() {
        if (onX11()) {
            tool = std::make_unique<X11CaptureTool>();
            tool->start(CaptureMode::area);
            overlay = tool->overlays().value(0);
        } else {
            QScreen *screen = QGuiApplication::primaryScreen();
            own = std::make_unique<CaptureOverlay>(
                screen, QPixmap::fromImage(benchinputs::screenshot(QSize(1920, 1080))), std::vector<QRect>{},
                CaptureMode::area);
            own->setAttribute(Qt::WA_DeleteOnClose, false);
            own->present(true);
            own->setGeometry(QRect(screen->geometry().topLeft(), QSize(1920, 1080)));
            overlay = own.get();
        }
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        send(overlay, QEvent::MouseMove, {200, 150}, Qt::NoButton);
        send(overlay, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton);
        shown();
    }
    ~Picker() {
        if (tool)
            tool->cancel();
    }

    // The posted update painted and, on X11, done by the server.
    void shown() const {
        QApplication::sendPostedEvents(overlay, QEvent::UpdateRequest);
        QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (onX11())
            benchmark::DoNotOptimize(QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1, 1));
    }
};

// The pointer goes back and forth along a diagonal, a few pixels a move, as a hand drags.
QPoint along(std::int64_t step) {
    const int phase = int(step % 400);
    const int t = phase < 200 ? phase : 400 - phase;
    return QPoint(600 + 5 * t, 450 + 3 * t);
}

void dragMoves(benchmark::State &state, bool whole) {
    Picker picker;
    if (!picker.overlay) {
        state.SkipWithError("no overlay");
        return;
    }
    double pixels = 0;
    std::int64_t step = 0;
    for (auto _ : state) {
        const OverlayLook before = picker.overlay->look();
        send(picker.overlay, QEvent::MouseMove, along(++step), Qt::LeftButton);
        const QRegion changed =
            whole ? QRegion(picker.overlay->rect()) : OverlayLook::changed(before, picker.overlay->look());
        if (whole)
            picker.overlay->update();
        picker.shown();
        for (const QRect &part : changed)
            pixels += double(part.width()) * part.height();
    }
    state.counters["px_per_move"] = benchmark::Counter(pixels / double(state.iterations()));
}

void BM_OverlayDragMove(benchmark::State &state) {
    dragMoves(state, false);
}

void BM_OverlayDragMoveWholeRepaint(benchmark::State &state) {
    dragMoves(state, true);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The size label's text.
    installTranslations({QStringLiteral("en")});
    benchmark::RegisterBenchmark("BM_OverlayDragMove", BM_OverlayDragMove)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    // Over a picture on the X server a whole repaint is no longer Qt's: only the offscreen path
    // still shows what each move cost before.
    if (!onX11())
        benchmark::RegisterBenchmark("BM_OverlayDragMoveWholeRepaint", BM_OverlayDragMoveWholeRepaint)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
