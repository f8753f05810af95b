// Ctrl+C in the editor as another program sees it, on a real X server (a private Xvfb unless
// DISPLAY is set): the editor's window unmapped, the CLIPBOARD selection owned by us, and the
// first paste of "image/png" complete, asked by a second X client at the moment it sees the new
// owner (the earliest a paste can come). The editor runs on the xcb platform through the real
// controller and clipboard; the paster is a thread with its own X connection that reads the
// answer as any client does (INCR transfer included).
//
// Reported per Copy (means; take medians over --benchmark_repetitions): closed_ms, owned_ms,
// pasted_ms from the command; returned_ms, the time the command held the GUI thread, and
// main_cpu_ms, the GUI thread's CPU from the command to the paste complete. The iteration time is
// the paste. The machine may be shared: compare runs made side by side.
#include "BenchInputs.h"
#include "EditorSession.h"
#include "PrivateXvfb.h"
#include "core/MemoryRelease.h"
#include "editor/EditorCanvas.h"
#include "editor/EditorWindow.h"
#include "editor/ScreenshotEditorView.h"
#include "editor/ScreenshotEditorViewModel.h"
#include "editor/ScreenshotEditorWindow.h"
#include "platform/SystemClipboardImage.h"
#include "render/PngEncoder.h"
#include "settings/SavedStylesStore.h"
#include "settings/SettingsStore.h"
#include "wallpapers/WallpaperCache.h"
#include "wallpapers/WallpaperSources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>
#include <xcb/xcb.h>

using namespace quarlo;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// ----- the other program -----

xcb_atom_t internAtom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Another X client: takes the CLIPBOARD back before each Copy (so a new owner is seen), watches
// the editor window, and pastes the moment we own the selection.
class Paster {
public:
    struct Times {
        Clock::time_point closed, owned, pasted;
        std::size_t bytes = 0;
        bool ok = false;
    };

    Paster() {
        m_c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        m_clipboard = internAtom(m_c, "CLIPBOARD");
        m_png = internAtom(m_c, "image/png");
        m_incr = internAtom(m_c, "INCR");
        m_property = internAtom(m_c, "QUARLO_BENCH_PASTE");
        xcb_flush(m_c);
    }
    ~Paster() { xcb_disconnect(m_c); }

    // Owns the CLIPBOARD itself, so that the next owner seen is the Copy's.
    void takeClipboard() {
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    // Runs on the paster's thread: waits for `window` to unmap and the selection to change hands,
    // then pastes.
    Times watch(xcb_window_t window, const std::atomic<bool> &cancel) {
        Times times;
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        m_started = true;
        bool closed = false, owned = false;
        while (!(closed && owned) && !cancel) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
                if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY &&
                    reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window == window && !closed) {
                    closed = true;
                    times.closed = Clock::now();
                }
                std::free(event);
            }
            if (!owned) {
                xcb_get_selection_owner_reply_t *reply =
                    xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_clipboard), nullptr);
                if (reply && reply->owner != m_window && reply->owner != XCB_NONE) {
                    owned = true;
                    times.owned = Clock::now();
                    // The paste goes out at once; the window's unmap is still watched meanwhile.
                    xcb_convert_selection(m_c, m_window, m_clipboard, m_png, m_property, XCB_CURRENT_TIME);
                    xcb_flush(m_c);
                }
                std::free(reply);
            }
            if (!(closed && owned))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (cancel)
            return times;
        times.bytes = receive(cancel, &times.ok);
        times.pasted = Clock::now();
        return times;
    }

    bool started() const { return m_started; }
    void resetStarted() { m_started = false; }

private:
    xcb_generic_event_t *waitEvent(const std::atomic<bool> &cancel) {
        while (!cancel) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
                return event;
            if (xcb_connection_has_error(m_c))
                return nullptr;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return nullptr;
    }

    // The SelectionNotify and the data, in one piece or INCR chunks. Bytes received (0: none).
    std::size_t receive(const std::atomic<bool> &cancel, bool *ok) {
        std::size_t total = 0;
        bool incremental = false;
        for (;;) {
            xcb_generic_event_t *event = waitEvent(cancel);
            if (!event)
                return total;
            const uint8_t type = event->response_type & 0x7f;
            const bool notify = type == XCB_SELECTION_NOTIFY;
            const bool newValue =
                type == XCB_PROPERTY_NOTIFY &&
                reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == m_property &&
                reinterpret_cast<xcb_property_notify_event_t *>(event)->state == XCB_PROPERTY_NEW_VALUE;
            if (notify && reinterpret_cast<xcb_selection_notify_event_t *>(event)->property == XCB_NONE) {
                std::free(event);
                return 0; // refused
            }
            std::free(event);
            if (!(notify && !incremental) && !(newValue && incremental))
                continue;
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 28),
                nullptr);
            if (!reply)
                return total;
            const int length = xcb_get_property_value_length(reply);
            if (notify && reply->type == m_incr) {
                incremental = true; // deleting the property asked for the first chunk
            } else if (incremental && length == 0) {
                std::free(reply);
                *ok = total > 0;
                return total;
            } else {
                total += std::size_t(length);
                if (!incremental) {
                    std::free(reply);
                    *ok = total > 0;
                    return total;
                }
            }
            std::free(reply);
            xcb_flush(m_c);
        }
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_png = 0, m_incr = 0, m_property = 0;
    std::atomic<bool> m_started = false;
};

// Short slices: the paste's own events are timed.
void pumpUntil(const std::function<bool()> &done, int timeoutMs = 20000) {
    benchsession::pumpUntil(done, timeoutMs, 2);
}

using benchsession::Session;
using benchsession::settled;

// Ctrl+C with the default style (the bundled background picture) on a 1920 x 1080 capture.
void BM_CopyToPasteOnX(benchmark::State &state) {
    const QImage capture = benchinputs::screenshot(QSize(1920, 1080));
    Session session;
    ScreenshotEditorWindow &controller = session.editor;
    Paster paster;
    double closed = 0, owned = 0, pasted = 0, returned = 0, cpu = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        controller.showEditor(capture);
        ScreenshotEditorView *view = controller.editorView();
        pumpUntil([&] { return view && settled(view) && controller.editorWindow()->isVisible(); });
        EditorWindow *window = controller.editorWindow();
        if (!view || !settled(view) || !window) {
            state.SkipWithError("the editor did not settle");
            return;
        }
        // Painted and idle, as when the user presses the key.
        pumpUntil([] { return false; }, 100);
        paster.takeClipboard();
        pumpUntil([] { return false; }, 20); // our clipboard hears it lost the selection

        std::atomic<bool> cancel = false, finished = false;
        Paster::Times times;
        paster.resetStarted();
        std::thread other([&, id = xcb_window_t(window->winId())] {
            times = paster.watch(id, cancel);
            finished = true;
        });
        while (!paster.started())
            std::this_thread::yield();

        const double cpuStart = threadCpuMs();
        const Clock::time_point start = Clock::now();
        view->viewModel()->copyImage();
        const Clock::time_point back = Clock::now();
        QElapsedTimer limit;
        limit.start();
        // The event loop serves the paste, as the tray process does.
        while (limit.elapsed() < 20000 && !finished)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        cancel = true;
        other.join();
        const double cpuEnd = threadCpuMs();
        if (!times.ok) {
            state.SkipWithError("no paste arrived");
            return;
        }
        closed += msSince(start, times.closed);
        owned += msSince(start, times.owned);
        pasted += msSince(start, times.pasted);
        returned += msSince(start, back);
        cpu += cpuEnd - cpuStart;
        bytes = times.bytes;
        state.SetIterationTime(msSince(start, times.pasted) / 1000);
        pumpUntil([] { return false; }, ScreenshotEditorWindow::memoryReleaseDelayMs + 100);
    }
    const double n = double(state.iterations());
    state.counters["closed_ms"] = closed / n;
    state.counters["owned_ms"] = owned / n;
    state.counters["pasted_ms"] = pasted / n;
    state.counters["returned_ms"] = returned / n;
    state.counters["main_cpu_ms"] = cpu / n;
    state.counters["png_MB"] = double(bytes) / 1e6;
}

} // namespace

BENCHMARK(BM_CopyToPasteOnX)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char **argv) {
    const benchx::PrivateXvfb server;
    if (!server.ok())
        return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
    MemoryRelease::configureAllocator(); // as the application does
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
