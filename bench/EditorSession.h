#pragma once
// What the session benchmarks share: the objects the application owns for its editors, an event
// pump for code that runs outside exec(), and the editor's settled state as a user sees it.
#include "editor/EditorCanvas.h"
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
#include <functional>

using namespace quarlo;

namespace benchsession {

// Processes events in slices of `sliceMs` until `done` or `timeoutMs`.
inline void pumpUntil(const std::function<bool()> &done, int timeoutMs = 20000, int sliceMs = 5) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents, sliceMs);
        // Outside exec() the closed editors' deferred deletions would wait for ever.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the application object owns for its editors, made once for the run.
struct Session {
    SystemClipboardImage clipboard{[](const QImage &image) { return encodePng(image); }};
    SavedStylesStore savedStyles{SettingsStore::defaultDirectory()};
    WallpaperCache wallpapers{WallpaperSources::forThisDesktop()};
    ScreenshotEditorWindow editor{savedStyles, wallpapers, &clipboard};
};

// The editor settled: fitted and its background drawn, as a user sees it before pressing Ctrl+C.
inline bool settled(ScreenshotEditorView *view) {
    const auto &config = view->viewModel()->config();
    return config.zoom < 100 && (!config.backgroundImageURL || view->canvas()->loadedBackgroundImage());
}

} // namespace benchsession
