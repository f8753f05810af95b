#pragma once
// The editor's panel column: 300 points wide, a tab bar of four tabs ("Appearance",
// "Background", "Layout", "Styles"; the editor opens on "Background") above the sections of the selected
// tab. Every control reads the style record from the editor state and writes it back through
// setConfig (copy, change one member, set) or calls one of the state's commands; the column keeps
// no style data of its own. Switching tabs rebuilds the form.
//
// Object names, for tests and automation, are stable and follow one pattern:
//   tab bar buttons        "tab.0", "tab.1", "tab.2", "tab.3"
//   sections               "section.<title key>"  e.g. "section.mockup", "section.export.size",
//                          "section.social.presets" (the collapsible preset chooser)
//   sliders                "<field>.slider"        e.g. "padding.slider", "imageScale.slider",
//                          "blurAmount.slider", "rotationX.slider", "angle.slider"
//   one choice per case    "<field>.<case>"        e.g. "backgroundType.gradient",
//                          "mockupStyle.glassEffect", "borderStyle.round", "style.radial"
//   buttons                "<field or action>.button" e.g. "rotation.left.button",
//                          "rotationX.reset.button", "customColor.button", "importImage.button",
//                          "useThreeColors.button", "randomize.button", "selectedSocialPreset.clear.button"
//   colour wells           "<field>.well"          e.g. "borderColor.well", "color2.well"
//   catalogue entries      "magicPreset.<row>", "gradientPreset.<row>" (catalogue rows from 0),
//                          "socialPreset.<platform>.<name>" e.g. "socialPreset.Twitter.Tweet",
//                          "wallpaper.<index in wallpaperImages>"
//   read-outs              "rotation.label", "angle.label", "exportSize.title", "exportSize.dimensions"
#include <QWidget>
#include <memory>

namespace quarlo {

class ColorPanel;
class SavedStylesStore;
class ScreenshotEditorViewModel;

class StylePanelColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 300;

    // `savedStyles` (for the Styles tab) outlives the column.
    StylePanelColumn(ScreenshotEditorViewModel *model, SavedStylesStore &savedStyles,
                     QWidget *parent = nullptr);
    ~StylePanelColumn() override;

    int selectedTab() const;
    void setSelectedTab(int index);
    // The form of the selected tab (rebuilt on every switch).
    QWidget *currentTab() const;
    // The colour dialog shared by every colour control of this column.
    ColorPanel *colorPanel() const;

Q_SIGNALS:
    void selectedTabChanged(int index);

private:
    void rebuildForm();

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace quarlo
