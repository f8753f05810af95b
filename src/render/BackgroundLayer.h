#pragma once
// The background layer of the canvas: the background of the style's kind with its colour
// adjustments, then the blur (edges repeated outwards, so it stays opaque to the canvas edge),
// then the grain (on screen and in the export alike). Each stage has a key holding exactly
// the values it depends on, so a cache can tell which stages must be redrawn. The functions here
// are pure; BackgroundLayerCache keeps the results.
#include "render/CanvasInput.h"
#include "render/ColorAdjustments.h"
#include "render/SampledPicture.h"
#include <QImage>
#include <QRegion>
#include <QSize>
#include <optional>
#include <vector>

namespace quarlo {

// Stage 1: the background of its kind, colour-adjusted. Fields irrelevant to the kind are left
// at their defaults so they never cause a redraw.
struct BackgroundBaseKey {
    QSize pixelSize;
    double deviceScale = 1;
    BackgroundType type = BackgroundType::transparent;
    bool checkerboard = false;                    // transparent on screen
    std::vector<RgbaColor> colorSource;           // colour background, also the image fallback
    std::optional<SimpleGradientConfig> gradient; // without blur, noise and adjustments
    qint64 imageKey = 0;                          // QImage::cacheKey of the picture in use, 0 for none
    ColorAdjustment adjustment;
    bool operator==(const BackgroundBaseKey &) const = default;
};

// Stage 2: stage 1 blurred by sigma pixels (0 for none).
struct BackgroundBlurKey {
    BackgroundBaseKey base;
    double sigmaPixels = 0;
    bool operator==(const BackgroundBlurKey &) const = default;
};

// Stage 3: stage 2 with the grain of `noise` (0...1, 0 for none).
struct BackgroundKey {
    BackgroundBlurKey blurred;
    double noise = 0;
    bool operator==(const BackgroundKey &) const = default;
};

// The picture an image background shows, if any: input.backgroundImage while the URL is set.
const QImage *backgroundPicture(const CanvasInput &input);
// Lets go of the reduced picture kept for the last size it was drawn at.
void forgetReducedPicture();
// The colours of the colour background: the magic preset's, else customColor.
std::vector<RgbaColor> colorBackgroundSource(const ScreenshotStyleConfig &config);

BackgroundKey backgroundKey(const CanvasInput &input, QSize pixelSize);

// Stage 1 for `key` (a transparent export gives a cleared image). `picture` is the image
// background's picture (nullptr for none); it is drawn scaled to fill, centred. With
// `keepReduced` the picture reduced to its drawn size is kept for the next call at that size
// (the editor's slider drags); a drawing made once (the export) keeps nothing.
// Pixels of `hidden` may be left transparent where drawing them costs (the picture), for a caller
// that paints over them completely anyway.
QImage drawBackgroundBase(const BackgroundBaseKey &key, const QImage *picture, bool keepReduced,
                          const QRegion &hidden = QRegion());
// Stage 1 as a SampledPicture, for a caller that draws it strip by strip itself (an export that
// paints each strip whole while its memory is fresh): nothing unless `key` is an image background
// with its picture and without colour adjustments whose drawing the sampler reproduces. Pixels it
// does not draw stay as they are; drawn whole it is drawBackgroundBase's picture.
std::optional<SampledPicture> sampledBackgroundBase(const BackgroundBaseKey &key, const QImage *picture);

// Stage 1 -> 2 and 2 -> 3; each returns its input unchanged when it has nothing to do.
QImage blurBackground(const QImage &base, double sigmaPixels);
QImage addGrain(const QImage &blurred, double noise);

// Stage 1 of an image background drawn straight at 1 / factor of key.pixelSize (sizes rounded
// up, one pixel per factor x factor block) for a blur that would reduce it that far anyway. Only
// for a picture no finer than that reduced layer, so drawing it there enlarges and cannot alias;
// otherwise (or for another kind) null.
QImage drawReducedPictureBase(const BackgroundBaseKey &key, const QImage *picture, int factor);

// Where a picture of `pictureSize` lands to cover `canvas` with its aspect kept, centred.
QRectF aspectFillRect(QSizeF pictureSize, QSizeF canvas);

} // namespace quarlo
