#pragma once
// The fields of the style record and of its gradient recipe under their own names, in declaration
// order: the one description that style-file readers walk instead of keeping a list of their own.
// A visitor is called as visit(name, pointer to member) once per field, so a reader picks how to
// read each field by the member's type.
//
// Guarantees: every field of ScreenshotStyleConfig and SimpleGradientConfig is listed exactly
// once (a test compares the list with the saved-styles writer, which writes every field).
#include "style/ScreenshotStyleConfig.h"
#include <QString>

namespace quarlo {

template<typename Visitor> void visitStyleFields(Visitor &&visit) {
    using R = ScreenshotStyleConfig;
    visit(QStringLiteral("mockupStyle"), &R::mockupStyle);
    visit(QStringLiteral("showMockup"), &R::showMockup);
    visit(QStringLiteral("mockupBorderSize"), &R::mockupBorderSize);
    visit(QStringLiteral("borderColor"), &R::borderColor);
    visit(QStringLiteral("borderStyle"), &R::borderStyle);
    visit(QStringLiteral("borderRadius"), &R::borderRadius);
    visit(QStringLiteral("rotation"), &R::rotation);
    visit(QStringLiteral("imageScale"), &R::imageScale);
    visit(QStringLiteral("screenshotOffset"), &R::screenshotOffset);
    visit(QStringLiteral("rotationX"), &R::rotationX);
    visit(QStringLiteral("rotationY"), &R::rotationY);
    visit(QStringLiteral("backgroundType"), &R::backgroundType);
    visit(QStringLiteral("selectedMagicPreset"), &R::selectedMagicPreset);
    visit(QStringLiteral("backgroundImageURL"), &R::backgroundImageURL);
    visit(QStringLiteral("customColor"), &R::customColor);
    visit(QStringLiteral("gradientConfig"), &R::gradientConfig);
    visit(QStringLiteral("selectedGradientPreset"), &R::selectedGradientPreset);
    visit(QStringLiteral("selectedSocialPreset"), &R::selectedSocialPreset);
    visit(QStringLiteral("padding"), &R::padding);
    visit(QStringLiteral("zoom"), &R::zoom);
    visit(QStringLiteral("scale"), &R::scale);
}

template<typename Visitor> void visitGradientFields(Visitor &&visit) {
    using R = SimpleGradientConfig;
    visit(QStringLiteral("style"), &R::style);
    visit(QStringLiteral("color1"), &R::color1);
    visit(QStringLiteral("color2"), &R::color2);
    visit(QStringLiteral("color3"), &R::color3);
    visit(QStringLiteral("useThreeColors"), &R::useThreeColors);
    visit(QStringLiteral("angle"), &R::angle);
    visit(QStringLiteral("blurAmount"), &R::blurAmount);
    visit(QStringLiteral("noiseAmount"), &R::noiseAmount);
    visit(QStringLiteral("saturation"), &R::saturation);
    visit(QStringLiteral("brightness"), &R::brightness);
}

} // namespace quarlo
