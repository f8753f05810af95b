#include "settings/SettingsCodec.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace quarlo {

using ordered_json = nlohmann::ordered_json;
using json = nlohmann::json;

namespace {

ordered_json encodeHotkey(const HotkeyConfiguration &hotkey) {
    ordered_json object = ordered_json::object();
    object["keyCode"] = hotkey.keyCode;
    object["modifierFlagsRaw"] = hotkey.modifiers;
    return object;
}

// Integers only: a number with a fraction or exponent (parsed as floating point), a negative
// number or one beyond the field's range is rejected.
template<typename T> std::optional<T> unsignedMember(const json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > std::numeric_limits<T>::max())
            return std::nullopt;
        return T(value);
    }
    const auto value = it->get<std::int64_t>();
    if (value < 0 || std::uint64_t(value) > std::numeric_limits<T>::max())
        return std::nullopt;
    return T(value);
}

std::optional<HotkeyConfiguration> decodeHotkey(const json &document, const char *key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_object())
        return std::nullopt;
    const auto keyCode = unsignedMember<std::uint16_t>(*it, "keyCode");
    const auto modifiers = unsignedMember<std::uint64_t>(*it, "modifierFlagsRaw");
    if (!keyCode || !modifiers)
        return std::nullopt;
    return HotkeyConfiguration{*keyCode, *modifiers};
}

std::optional<bool> boolMember(const json &document, const char *key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_boolean())
        return std::nullopt;
    return it->get<bool>();
}

} // namespace

QByteArray encodeSettings(const Settings &settings) {
    ordered_json document = ordered_json::object();
    document["hotkey"] = encodeHotkey(settings.hotkey);
    document["tabCaptureHotkey"] = encodeHotkey(settings.tabCaptureHotkey);
    document["showDockIcon"] = settings.showDockIcon;
    document["copyToClipboard"] = settings.copyToClipboard;
    document["soundEffectsEnabled"] = settings.soundEffectsEnabled;
    document["soundEffectsVolume"] = settings.soundEffectsVolume;
    document["captureSound"] = rawValue(settings.captureSound).toStdString();
    // A NaN or infinite volume has no JSON form; report the failure instead of writing null.
    if (!std::isfinite(settings.soundEffectsVolume))
        return {};
    const std::string text = document.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::optional<Settings> decodeSettings(const QByteArray &bytes) {
    const json document = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return std::nullopt;

    Settings settings;
    const auto hotkey = decodeHotkey(document, "hotkey");
    const auto tabHotkey = decodeHotkey(document, "tabCaptureHotkey");
    const auto showDockIcon = boolMember(document, "showDockIcon");
    const auto copyToClipboard = boolMember(document, "copyToClipboard");
    const auto soundEnabled = boolMember(document, "soundEffectsEnabled");
    const auto volume = document.find("soundEffectsVolume");
    const auto sound = document.find("captureSound");
    if (!hotkey || !tabHotkey || !showDockIcon || !copyToClipboard || !soundEnabled)
        return std::nullopt;
    if (volume == document.end() || !volume->is_number())
        return std::nullopt;
    if (sound == document.end() || !sound->is_string())
        return std::nullopt;
    const auto captureSound = fromRawValue<CaptureSound>(QString::fromStdString(sound->get<std::string>()));
    if (!captureSound)
        return std::nullopt;

    settings.hotkey = *hotkey;
    settings.tabCaptureHotkey = *tabHotkey;
    settings.showDockIcon = *showDockIcon;
    settings.copyToClipboard = *copyToClipboard;
    settings.soundEffectsEnabled = *soundEnabled;
    settings.soundEffectsVolume = volume->get<double>();
    settings.captureSound = *captureSound;
    return settings;
}

} // namespace quarlo
