#pragma once
// What a finished capture shows and plays. The application passes toasts and sounds through this
// seam so the capture pipeline can be driven and observed on its own.
#include "settings/CaptureSound.h"

#include <QImage>
#include <QString>

class CaptureEffects {
public:
    virtual ~CaptureEffects() = default;
    virtual void playSound(CaptureSound sound, float volume) = 0;
    virtual void showToast(const QString &message, const QString &iconName) = 0;
    virtual void showInteractiveToast(const QString &message, const QString &iconName,
                                      const QImage &image) = 0;
};
