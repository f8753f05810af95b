#include "style/SavedStyles.h"

#include "style/PresetCatalogues.h"
#include "style/RawValueEnum.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <cmath>

namespace quarlo {

namespace {

// Thrown inside the decoder only, for an entry that cannot be read.
struct Unreadable {};

double number(const QJsonValue &v) {
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw Unreadable{};
    return v.toDouble();
}

bool boolean(const QJsonValue &v) {
    if (!v.isBool())
        throw Unreadable{};
    return v.toBool();
}

QString text(const QJsonValue &v) {
    if (!v.isString())
        throw Unreadable{};
    return v.toString();
}

template<typename E> E enumeration(const QJsonValue &v) {
    if (const auto value = fromRawValue<E>(text(v)))
        return *value;
    throw Unreadable{};
}

QJsonArray colorJson(const RgbaColor &c) {
    return {c.red, c.green, c.blue, c.opacity};
}

RgbaColor color(const QJsonValue &v) {
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 4)
        throw Unreadable{};
    RgbaColor c{number(a[0]), number(a[1]), number(a[2]), number(a[3])};
    for (double component : {c.red, c.green, c.blue, c.opacity}) {
        if (component < 0 || component > 1)
            throw Unreadable{};
    }
    return c;
}

SizeD size(const QJsonValue &v) {
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 2)
        throw Unreadable{};
    return {number(a[0]), number(a[1])};
}

// Reads `key` of `object` with `read` when present; a missing key leaves `target` as it was.
template<typename T, typename Read>
void field(const QJsonObject &object, const char *key, T &target, Read read) {
    const auto it = object.constFind(QLatin1String(key));
    if (it != object.constEnd())
        target = read(*it);
}

QJsonObject gradientJson(const SimpleGradientConfig &g) {
    return {
        {QStringLiteral("style"), rawValue(g.style)},         {QStringLiteral("color1"), colorJson(g.color1)},
        {QStringLiteral("color2"), colorJson(g.color2)},      {QStringLiteral("color3"), colorJson(g.color3)},
        {QStringLiteral("useThreeColors"), g.useThreeColors}, {QStringLiteral("angle"), g.angle},
        {QStringLiteral("blurAmount"), g.blurAmount},         {QStringLiteral("noiseAmount"), g.noiseAmount},
        {QStringLiteral("saturation"), g.saturation},         {QStringLiteral("brightness"), g.brightness},
    };
}

SimpleGradientConfig gradient(const QJsonValue &v, SimpleGradientConfig g) {
    if (!v.isObject())
        throw Unreadable{};
    const QJsonObject o = v.toObject();
    field(o, "style", g.style, enumeration<GradientStyle>);
    field(o, "color1", g.color1, color);
    field(o, "color2", g.color2, color);
    field(o, "color3", g.color3, color);
    field(o, "useThreeColors", g.useThreeColors, boolean);
    field(o, "angle", g.angle, number);
    field(o, "blurAmount", g.blurAmount, number);
    field(o, "noiseAmount", g.noiseAmount, number);
    field(o, "saturation", g.saturation, number);
    field(o, "brightness", g.brightness, number);
    return g;
}

QJsonValue magicPresetJson(const std::optional<MagicPreset> &preset) {
    if (!preset)
        return QJsonValue::Null;
    const auto &all = magicPresets();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == preset->id)
            return double(i + 1);
    }
    return QJsonValue::Null;
}

std::optional<MagicPreset> magicPreset(const QJsonValue &v) {
    if (v.isNull())
        return std::nullopt;
    const double row = number(v);
    const auto &all = magicPresets();
    if (row != std::floor(row) || row < 1 || row > double(all.size()))
        return std::nullopt;
    return all[size_t(row) - 1];
}

std::optional<SimpleGradientPreset> gradientPreset(const QJsonValue &v) {
    if (v.isNull())
        return std::nullopt;
    const QString name = text(v);
    for (const auto &preset : gradientPresets()) {
        if (preset.name == name)
            return preset;
    }
    return std::nullopt;
}

QString socialName(const SocialMediaPreset &preset) {
    return preset.platform + u'/' + preset.name;
}

std::optional<SocialMediaPreset> socialPreset(const QJsonValue &v) {
    if (v.isNull())
        return std::nullopt;
    const QString name = text(v);
    for (const auto &preset : socialMediaPresets()) {
        if (socialName(preset) == name)
            return preset;
    }
    return std::nullopt;
}

std::optional<QUrl> pictureUrl(const QJsonValue &v) {
    if (v.isNull())
        return std::nullopt;
    const QString path = text(v);
    // Only an absolute local path: nothing in this file makes the program fetch or guess.
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        throw Unreadable{};
    return QUrl::fromLocalFile(path);
}

std::optional<SavedStyle> decodeEntry(const QJsonValue &entry) {
    if (!entry.isObject())
        return std::nullopt;
    const QJsonObject o = entry.toObject();
    const QString name = o.value(QStringLiteral("name")).toString().trimmed().left(savedStyleNameMaxLength);
    const QJsonValue style = o.value(QStringLiteral("style"));
    if (name.isEmpty() || !style.isObject())
        return std::nullopt;
    const auto record = decodeStyleRecord(style.toObject());
    if (!record)
        return std::nullopt;
    return SavedStyle{name, *record};
}

} // namespace

QJsonObject encodeStyleRecord(const ScreenshotStyleConfig &s) {
    return {
        {QStringLiteral("mockupStyle"), rawValue(s.mockupStyle)},
        {QStringLiteral("showMockup"), s.showMockup},
        {QStringLiteral("mockupBorderSize"), s.mockupBorderSize},
        {QStringLiteral("borderColor"), colorJson(s.borderColor)},
        {QStringLiteral("borderStyle"), rawValue(s.borderStyle)},
        {QStringLiteral("borderRadius"), s.borderRadius},
        {QStringLiteral("rotation"), s.rotation},
        {QStringLiteral("imageScale"), s.imageScale},
        {QStringLiteral("screenshotOffset"), QJsonArray{s.screenshotOffset.width, s.screenshotOffset.height}},
        {QStringLiteral("rotationX"), s.rotationX},
        {QStringLiteral("rotationY"), s.rotationY},
        {QStringLiteral("backgroundType"), rawValue(s.backgroundType)},
        {QStringLiteral("selectedMagicPreset"), magicPresetJson(s.selectedMagicPreset)},
        {QStringLiteral("backgroundImageURL"), s.backgroundImageURL && s.backgroundImageURL->isLocalFile()
                                                   ? QJsonValue(s.backgroundImageURL->toLocalFile())
                                                   : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("customColor"), colorJson(s.customColor)},
        {QStringLiteral("gradientConfig"), gradientJson(s.gradientConfig)},
        {QStringLiteral("selectedGradientPreset"), s.selectedGradientPreset
                                                       ? QJsonValue(s.selectedGradientPreset->name)
                                                       : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("selectedSocialPreset"), s.selectedSocialPreset
                                                     ? QJsonValue(socialName(*s.selectedSocialPreset))
                                                     : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("padding"), s.padding},
        {QStringLiteral("zoom"), s.zoom},
        {QStringLiteral("scale"), s.scale},
    };
}

std::optional<ScreenshotStyleConfig> decodeStyleRecord(const QJsonObject &o) {
    ScreenshotStyleConfig s;
    try {
        field(o, "mockupStyle", s.mockupStyle, enumeration<MockupStyle>);
        field(o, "showMockup", s.showMockup, boolean);
        field(o, "mockupBorderSize", s.mockupBorderSize, number);
        field(o, "borderColor", s.borderColor, color);
        field(o, "borderStyle", s.borderStyle, enumeration<BorderStyle>);
        field(o, "borderRadius", s.borderRadius, number);
        field(o, "rotation", s.rotation, number);
        field(o, "imageScale", s.imageScale, number);
        field(o, "screenshotOffset", s.screenshotOffset, size);
        field(o, "rotationX", s.rotationX, number);
        field(o, "rotationY", s.rotationY, number);
        field(o, "backgroundType", s.backgroundType, enumeration<BackgroundType>);
        field(o, "selectedMagicPreset", s.selectedMagicPreset, magicPreset);
        field(o, "backgroundImageURL", s.backgroundImageURL, pictureUrl);
        field(o, "customColor", s.customColor, color);
        field(o, "gradientConfig", s.gradientConfig,
              [&s](const QJsonValue &v) { return gradient(v, s.gradientConfig); });
        field(o, "selectedGradientPreset", s.selectedGradientPreset, gradientPreset);
        field(o, "selectedSocialPreset", s.selectedSocialPreset, socialPreset);
        field(o, "padding", s.padding, number);
        field(o, "zoom", s.zoom, number);
        field(o, "scale", s.scale, number);
    } catch (const Unreadable &) {
        return std::nullopt;
    }
    return s;
}

std::optional<SavedStyles> decodeSavedStyles(const QByteArray &json) {
    if (json.size() > savedStylesMaxBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    const QJsonValue list = root.value(QStringLiteral("styles"));
    if (!list.isArray())
        return std::nullopt;
    SavedStyles result;
    const QJsonValue marked = root.value(QStringLiteral("forNewCaptures"));
    std::optional<qsizetype> markedEntry;
    // Compared before the conversion: a huge number must not reach it.
    const qsizetype entries = list.toArray().size();
    if (marked.isDouble() && marked.toDouble() == std::floor(marked.toDouble()) && marked.toDouble() >= 0 &&
        marked.toDouble() < double(entries))
        markedEntry = qsizetype(marked.toDouble());
    qsizetype index = 0;
    for (const QJsonValue &entry : list.toArray()) {
        if (auto style = decodeEntry(entry)) {
            if (markedEntry && *markedEntry == index)
                result.forNewCaptures = result.styles.size();
            result.styles.append(*style);
        } else {
            result.unreadable.append(entry);
        }
        ++index;
    }
    return result;
}

QByteArray encodeSavedStyles(const SavedStyles &document) {
    QJsonArray list;
    for (const SavedStyle &saved : document.styles) {
        list.append(QJsonObject{{QStringLiteral("name"), saved.name.left(savedStyleNameMaxLength)},
                                {QStringLiteral("style"), encodeStyleRecord(saved.style)}});
    }
    // After the readable ones, so the marked index still points at a readable style.
    for (const QJsonValue &entry : document.unreadable)
        list.append(entry);
    QJsonObject root{{QStringLiteral("styles"), list}};
    root.insert(QStringLiteral("forNewCaptures"), document.styleForNewCaptures()
                                                      ? QJsonValue(double(*document.forNewCaptures))
                                                      : QJsonValue(QJsonValue::Null));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ScreenshotStyleConfig withAvailablePicture(ScreenshotStyleConfig style, const std::optional<QUrl> &fallback) {
    if (style.backgroundImageURL) {
        const QFileInfo file(style.backgroundImageURL->toLocalFile());
        if (!style.backgroundImageURL->isLocalFile() || !file.isFile() || !file.isReadable())
            style.backgroundImageURL = fallback;
    }
    return style;
}

} // namespace quarlo
