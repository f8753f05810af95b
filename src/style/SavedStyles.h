#pragma once
// The saved styles document (Styles.json): the user's named styles in their order, and which one,
// if any, new captures use.
//
//   {"styles": [{"name": "Blog", "style": {...record fields...}}, ...], "forNewCaptures": 0}
//
// A style object holds every field of the style record under its own name. Numbers are written so
// that they read back exactly; colours are [red, green, blue, opacity] in 0...1; enumerations their
// raw values; screenshotOffset [width, height]; backgroundImageURL an absolute path or null;
// presets by catalogue identity (selectedMagicPreset its row from 1, selectedGradientPreset its
// name, selectedSocialPreset "Platform/Name"), since preset identifiers are new on every run.
//
// Guarantees of decodeSavedStyles:
// - Anything that is not such a document (not JSON, not an object, no "styles" list) gives
//   nothing. A document over maxBytes is not read.
// - Within a document, each style stands alone: a field missing takes the record's default, an
//   unknown field is ignored, and an entry that cannot be read (a wrong type, a non-finite number,
//   an unknown case, an empty name) is kept aside verbatim in `unreadable` and written back by
//   encodeSavedStyles, so a hand edit or a newer version's entry is never lost by a save.
// - A preset that the catalogue no longer has reads as none.
// - "forNewCaptures" outside the list, or of the wrong type, reads as none.
#include "style/SavedStyle.h"
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <optional>

namespace quarlo {

struct SavedStyles {
    QList<SavedStyle> styles;
    std::optional<qsizetype> forNewCaptures; // index into styles
    QJsonArray unreadable;                   // entries kept as they were read

    bool operator==(const SavedStyles &) const = default;

    // The style new captures use, if one is marked.
    const SavedStyle *styleForNewCaptures() const {
        return forNewCaptures && *forNewCaptures >= 0 && *forNewCaptures < styles.size()
                   ? &styles[*forNewCaptures]
                   : nullptr;
    }
};

inline constexpr qint64 savedStylesMaxBytes = 8 << 20;
// Names longer than this are cut to it: a name is a label, not a document.
inline constexpr qsizetype savedStyleNameMaxLength = 200;

std::optional<SavedStyles> decodeSavedStyles(const QByteArray &json);
QByteArray encodeSavedStyles(const SavedStyles &document);

// One style record as a JSON object and back (see above); nothing when a field cannot be read.
QJsonObject encodeStyleRecord(const ScreenshotStyleConfig &style);
std::optional<ScreenshotStyleConfig> decodeStyleRecord(const QJsonObject &object);

// `style` with a background picture that is there: a picture file that is gone (or is not a
// regular file) is replaced by `fallback` (none: no picture).
ScreenshotStyleConfig withAvailablePicture(ScreenshotStyleConfig style, const std::optional<QUrl> &fallback);

} // namespace quarlo
