#pragma once
// The background grain ("noiseTexture", on screen and in the export): a position-seeded grey grain around mid
// grey whose spread grows with `intensity` (0...1; grain = 0.5 + (hash - 0.5) x intensity), blended onto the
// image with the W3C soft-light formula on un-premultiplied colour. A grain of exactly mid grey leaves the
// colour unchanged. The grain lies only where the image has coverage: alpha is kept, so transparent parts
// (e.g. a transparent background picture) do not turn grey.
#include <QImage>

namespace quarlo {

// The grain value (0...1) of one device pixel for an intensity.
float noiseGrain(int x, int y, float intensity);
// W3C soft-light of source `grain` over backdrop `backdrop`, both 0...1.
float softLight(float backdrop, float grain);

// In place on Format_ARGB32_Premultiplied; nothing for intensity <= 0.
void applyNoiseTexture(QImage &image, double intensity);
// Lets go of the grain plane kept for the last canvas size.
void forgetGrainPlane();

} // namespace quarlo
