#include "style/PresetCatalogues.h"

#include "style/ColorFromHex.h"

namespace quarlo {

const std::vector<MagicPreset> &magicPresets() {
    static const std::vector<MagicPreset> presets = [] {
        std::vector<MagicPreset> list;
        for (const char16_t *hex : {u"ffffff", u"1a1a1a", u"667eea", u"f953c6", u"11998e"})
            list.push_back({QUuid::createUuid(), {colorFromHex(hex)}});
        return list;
    }();
    return presets;
}

const std::vector<SimpleGradientPreset> &gradientPresets() {
    static const std::vector<SimpleGradientPreset> presets = [] {
        struct Row {
            const char16_t *name, *c1, *c2, *c3;
            bool three;
        };
        const Row rows[] = {
            {u"Cinder", u"120806", u"6b1f14", u"6b1f14", false},
            {u"Trench", u"050a14", u"233a52", u"233a52", false},
            {u"Black Pine", u"070f0b", u"2f5a45", u"2f5a45", false},
            {u"Obsidian Sand", u"0e0c0b", u"6a5a4a", u"6a5a4a", false},
            {u"Midnight Surge", u"020409", u"0b1f2a", u"1f4e5f", true},
        };
        std::vector<SimpleGradientPreset> list;
        for (const Row &row : rows) {
            SimpleGradientConfig config;
            config.style = GradientStyle::linear;
            config.color1 = colorFromHex(row.c1);
            config.color2 = colorFromHex(row.c2);
            config.color3 = colorFromHex(row.c3);
            config.useThreeColors = row.three;
            config.angle = 135;
            list.push_back({QUuid::createUuid(), QString::fromUtf16(row.name), config});
        }
        return list;
    }();
    return presets;
}

const std::vector<SocialMediaPreset> &socialMediaPresets() {
    static const std::vector<SocialMediaPreset> presets = [] {
        struct Row {
            const char16_t *platform, *name;
            std::int64_t width, height;
            const char16_t *icon, *ratio;
        };
        const Row rows[] = {
            {u"Twitter", u"Tweet", 1200, 675, u"bird", u"16:9"},
            {u"Twitter", u"Cover", 1500, 500, u"bird", u"3:1"},
            {u"YouTube", u"Thumbnail", 1280, 720, u"play.rectangle.fill", u"16:9"},
            {u"YouTube", u"Banner", 2560, 1440, u"play.rectangle.fill", u"16:9"},
            {u"Instagram", u"Post", 1080, 1080, u"camera", u"1:1"},
            {u"Instagram", u"Portrait", 1080, 1350, u"camera", u"4:5"},
            {u"Instagram", u"Story", 1080, 1920, u"camera", u"9:16"},
            {u"Pinterest", u"Long", 1000, 2100, u"pin", u"10:21"},
            {u"Pinterest", u"Optimal", 1000, 1500, u"pin", u"2:3"},
            {u"Pinterest", u"Square", 1000, 1000, u"pin", u"1:1"},
            {u"Dribbble", u"Shot", 1600, 1200, u"basketball", u"4:3"},
            {u"Dribbble", u"Full", 1600, 2400, u"basketball", u"2:3"},
            {u"LinkedIn", u"Post", 1200, 627, u"person.crop.rectangle", u"1.91:1"},
            {u"LinkedIn", u"Cover", 1584, 396, u"person.crop.rectangle", u"4:1"},
            {u"Standard", u"16:9", 1920, 1080, u"rectangle", u"16:9"},
            {u"Standard", u"4:3", 1920, 1440, u"rectangle", u"4:3"},
            {u"Standard", u"1:1", 1080, 1080, u"square", u"1:1"},
            {u"Standard", u"3:2", 1920, 1280, u"rectangle", u"3:2"},
        };
        std::vector<SocialMediaPreset> list;
        for (const Row &row : rows) {
            list.push_back({QUuid::createUuid(), QString::fromUtf16(row.platform),
                            QString::fromUtf16(row.name), row.width, row.height, QString::fromUtf16(row.icon),
                            QString::fromUtf16(row.ratio)});
        }
        return list;
    }();
    return presets;
}

} // namespace quarlo
