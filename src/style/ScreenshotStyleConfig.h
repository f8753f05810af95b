#pragma once
// The style record: how one screenshot is composed into the finished picture. A plain value,
// copied freely and compared field by field (exact floating-point equality, optionals equal when
// both absent or both equal, presets by all fields including their identifiers). It clamps
// nothing: consumers accept whatever the editor's controls can produce, including 0 for
// imageScale, padding and scale.
#include "style/BackgroundType.h"
#include "style/BorderStyle.h"
#include "style/MagicPreset.h"
#include "style/MockupStyle.h"
#include "style/RgbaColor.h"
#include "style/SimpleGradientConfig.h"
#include "style/SimpleGradientPreset.h"
#include "style/SocialMediaPreset.h"
#include <QUrl>
#include <optional>

namespace quarlo {

// A width/height pair in points with exact equality (QSizeF compares fuzzily).
struct SizeD {
    double width = 0;
    double height = 0;
    bool operator==(const SizeD &) const = default;
};

struct ScreenshotStyleConfig {
    MockupStyle mockupStyle = MockupStyle::defaultStyle;
    bool showMockup = true;
    double mockupBorderSize = 3; // points; frames are 3x this thick
    RgbaColor borderColor = {45 / 255.0, 45 / 255.0, 45 / 255.0, 1};
    BorderStyle borderStyle = BorderStyle::curved;
    double borderRadius = 20; // points
    double rotation = 0;      // degrees, clockwise on screen
    double imageScale = 100;  // percent
    SizeD screenshotOffset;   // points from the canvas centre
    double rotationX = 0;     // degrees
    double rotationY = 0;     // degrees
    BackgroundType backgroundType = BackgroundType::image;
    std::optional<MagicPreset> selectedMagicPreset;
    std::optional<QUrl> backgroundImageURL; // a file URL
    RgbaColor customColor = RgbaColor::white();
    SimpleGradientConfig gradientConfig = defaultRecipe();
    std::optional<SimpleGradientPreset> selectedGradientPreset = defaultPreset();
    std::optional<SocialMediaPreset> selectedSocialPreset;
    double padding = 80; // points
    double zoom = 100;   // percent, editor display only
    double scale = 1.0;  // factor

    bool operator==(const ScreenshotStyleConfig &) const = default;

private:
    // The first gradient catalogue row ("Cinder") and its recipe.
    static SimpleGradientPreset defaultPreset();
    static SimpleGradientConfig defaultRecipe();
};

} // namespace quarlo
