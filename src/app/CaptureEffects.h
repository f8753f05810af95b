#pragma once
// What a finished capture shows and plays. The application passes toasts and sounds through this
// seam so the capture pipeline can be driven and observed on its own.
#include "settings/CaptureSound.h"

#include <QImage>
#include <QString>

namespace quarlo {

class CaptureEffects {
public:
    virtual ~CaptureEffects() = default;
    virtual void playSound(CaptureSound sound, float volume) = 0;
    virtual void showToast(const QString &message, const QString &iconName) = 0;
    virtual void showInteractiveToast(const QString &message, const QString &iconName,
                                      const QImage &image) = 0;
    // Takes our own surfaces (a toast, the tray menu) off the screen before the screen is frozen;
    // true when one was showing or went only just now, so the desktop needs a moment to repaint
    // what it covered.
    virtual bool clearOwnSurfaces() { return false; }
    // The countdown of a delayed capture near the pointer, and its end (before the freeze).
    virtual void showCountdown(int secondsLeft) { (void)secondsLeft; }
    virtual void hideCountdown() {}
};

} // namespace quarlo
