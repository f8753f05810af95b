#include "RenderArguments.h"

#include <QFileInfo>
#include <cmath>

namespace quarlo {

namespace {
constexpr double maxScale = 16; // 16 pixels per point already makes a 1080p capture 30k wide
}

RenderArgumentsResult parseRenderArguments(const QStringList &arguments) {
    RenderArguments parsed;
    QStringList positional;
    bool scaleGiven = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (optionsEnded || !arg.startsWith(u'-') || arg == u"-") {
            positional << arg;
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
        } else if (arg == u"--help" || arg == u"-h") {
            parsed.help = true;
            return {parsed, {}};
        } else if (arg == u"--version") {
            parsed.version = true;
            return {parsed, {}};
        } else if (arg == u"--on-screen") {
            parsed.onScreen = true;
        } else if (arg == u"--style" || arg == u"--scale") {
            // An empty value is most often an unset variable; taking it as "no style" would hide that.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return {std::nullopt, QStringLiteral("%1 needs a value").arg(arg)};
            const QString value = arguments[++i];
            if (arg == u"--style") {
                parsed.stylePath = value;
            } else {
                bool ok = false;
                parsed.scale = value.toDouble(&ok);
                if (!ok || !std::isfinite(parsed.scale) || parsed.scale <= 0 || parsed.scale > maxScale)
                    return {std::nullopt,
                            QStringLiteral("--scale needs a number above 0 and at most %1, not \"%2\"")
                                .arg(maxScale)
                                .arg(value)};
                scaleGiven = true;
            }
        } else {
            return {std::nullopt, QStringLiteral("unknown option %1 (see --help)").arg(arg)};
        }
    }
    if (positional.size() != 2)
        return {std::nullopt, QStringLiteral("expected INPUT and OUTPUT (see --help)")};
    if (scaleGiven && !parsed.onScreen)
        return {std::nullopt,
                QStringLiteral("--scale applies only with --on-screen; the export is always 2")};
    parsed.input = positional[0];
    parsed.output = positional[1];
    if (outputFormatFor(parsed.output).isEmpty())
        return {std::nullopt, QStringLiteral("OUTPUT must end in .png, .jpg, .jpeg or .webp")};
    return {parsed, {}};
}

QByteArray outputFormatFor(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return "png";
    if (suffix == u"jpg" || suffix == u"jpeg")
        return "jpeg";
    if (suffix == u"webp")
        return "webp";
    return {};
}

QString renderUsage() {
    return QStringLiteral(
        "Usage: quarlo-render [--style FILE.json] [--on-screen] [--scale N] INPUT OUTPUT\n"
        "\n"
        "Renders the picture INPUT as the editor's Copy would and writes OUTPUT: PNG, or JPEG or\n"
        "WebP when OUTPUT ends in .jpg/.jpeg or .webp (JPEG laid on white, quality 92). Exports are\n"
        "marked 144 dpi (2 px per point) and sRGB. OUTPUT is replaced in one step: it is never\n"
        "left partly written, and an existing file is untouched when anything fails. OUTPUT may\n"
        "not be INPUT itself.\n"
        "\n"
        "The style starts as a new editor's: the default style with the default background picture.\n"
        "\n"
        "Options:\n"
        "  --style FILE.json  a JSON object of style fields applied over that start, any subset, with\n"
        "                     the record's own names: numbers and booleans as JSON values;\n"
        "                     mockupStyle (defaultStyle, glassEffect, border), borderStyle (sharp,\n"
        "                     curved, round), backgroundType (transparent, color, gradient, image) by\n"
        "                     name; borderStyle alone also sets borderRadius to its preset (0, 12,\n"
        "                     24) as the editor does, e.g. {\"borderStyle\": \"sharp\"}; give both for\n"
        "                     another radius, e.g. {\"borderStyle\": \"curved\", \"borderRadius\": 8}; "
        "borderColor and customColor as hex text (\"#2d2d2d\", \"80ff0000\");\n"
        "                     screenshotOffset as [w, h]; backgroundImageURL as a path or file:// URI\n"
        "                     (relative to the style file) or null: a picture that cannot be loaded\n"
        "                     is an error; selectedMagicPreset as its row 1-5\n"
        "                     or null; selectedGradientPreset as its name, e.g. \"Cinder\" (copies its\n"
        "                     colours and geometry) or null; selectedSocialPreset as \"Platform/Name\",\n"
        "                     e.g. \"Twitter/Tweet\", or null; gradientConfig as an object with style,\n"
        "                     color1, color2, color3, useThreeColors, angle, blurAmount, noiseAmount,\n"
        "                     saturation, brightness (applied after selectedGradientPreset).\n"
        "                     An unknown field, a wrong type or an unknown name is an error.\n"
        "  --on-screen        draw as the editor canvas does (a checkerboard where transparent)\n"
        "                     instead of the export, at --scale pixels per point\n"
        "  --scale N          pixels per point for --on-screen (default 1; the export is 2, or as\n"
        "                     many as fit for a canvas over 150 megapixels or 32767 px a side)\n"
        "  -h, --help         show this text\n"
        "  --version          show the version\n"
        "\n"
        "Exit status: 0 on success; 2 for bad arguments, an unreadable or truncated INPUT, a bad\n"
        "style file or a background picture that cannot be loaded (with one line on stderr); 1 when "
        "rendering gives nothing or OUTPUT cannot be written.\n");
}

} // namespace quarlo
