#include "StyleJson.h"

#include "style/ColorFromHex.h"
#include "style/PresetCatalogues.h"
#include "style/RawValueEnum.h"
#include "style/StyleEdits.h"
#include "style/StyleFields.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>
#include <type_traits>

namespace quarlo {

namespace {

// Thrown inside the parser only; parseStyleJson turns it into the error text.
struct FieldError {
    QString message;
};

[[noreturn]] void fail(const QString &field, const QString &what) {
    throw FieldError{QStringLiteral("%1: %2").arg(field, what)};
}

double number(const QJsonValue &v, const QString &field) {
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        fail(field, QStringLiteral("expected a number"));
    return v.toDouble();
}

bool boolean(const QJsonValue &v, const QString &field) {
    if (!v.isBool())
        fail(field, QStringLiteral("expected true or false"));
    return v.toBool();
}

QString text(const QJsonValue &v, const QString &field) {
    if (!v.isString())
        fail(field, QStringLiteral("expected a string"));
    return v.toString();
}

RgbaColor color(const QJsonValue &v, const QString &field) {
    const QString hex = text(v, field).trimmed();
    static const QRegularExpression valid(
        QStringLiteral("^#?([0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    if (!valid.match(hex).hasMatch())
        fail(field, QStringLiteral("expected a hex colour such as \"#2d2d2d\" or \"80ff0000\""));
    return colorFromHex(hex);
}

template<typename E> E enumeration(const QJsonValue &v, const QString &field) {
    const QString raw = text(v, field);
    if (const auto value = fromRawValue<E>(raw))
        return *value;
    QStringList names;
    for (E e : allCases<E>())
        names << rawValue(e);
    fail(field,
         QStringLiteral("unknown value \"%1\" (one of %2)").arg(raw, names.join(QStringLiteral(", "))));
}

template<typename Record>
using FieldTable = std::map<QString, std::function<void(Record &, const QJsonValue &, const QString &)>>;

template<typename Record>
void applyObject(const QJsonObject &object, const FieldTable<Record> &table, Record &record,
                 const QString &prefix, const QStringList &order = {}) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!table.count(it.key()))
            fail(prefix + it.key(), QStringLiteral("unknown field"));
    }
    // Fields named in `order` first (in that order), then the rest alphabetically.
    QStringList keys = order;
    for (const auto &entry : table) {
        if (!keys.contains(entry.first))
            keys << entry.first;
    }
    for (const QString &key : keys) {
        if (object.contains(key))
            table.at(key)(record, object.value(key), prefix + key);
    }
}

std::optional<QUrl> imageUrl(const QJsonValue &v, const QString &field, const QString &baseDir) {
    if (v.isNull())
        return std::nullopt;
    const QString value = text(v, field);
    if (value.isEmpty())
        fail(field, QStringLiteral("expected a path or file:// URI"));
    if (value.startsWith(QStringLiteral("file:"))) {
        const QUrl url(value, QUrl::StrictMode);
        if (!url.isValid() || !url.isLocalFile() || url.path().isEmpty())
            fail(field, QStringLiteral("not a file:// URI"));
        // "localhost" names this machine (RFC 8089); any other host is another machine's file.
        if (!url.host().isEmpty() && url.host().compare(u"localhost", Qt::CaseInsensitive) != 0)
            fail(field, QStringLiteral("only local files can be backgrounds"));
        return QUrl::fromLocalFile(url.path());
    }
    if (value.contains(QStringLiteral("://")))
        fail(field, QStringLiteral("only local files can be backgrounds"));
    return QUrl::fromLocalFile(QDir::cleanPath(QDir(baseDir).absoluteFilePath(value)));
}

std::optional<MagicPreset> magicPreset(const QJsonValue &v, const QString &field) {
    if (v.isNull())
        return std::nullopt;
    const double row = number(v, field);
    const auto &presets = magicPresets();
    if (row != std::floor(row) || row < 1 || row > double(presets.size()))
        fail(field, QStringLiteral("expected a row number from 1 to %1").arg(presets.size()));
    return presets[size_t(row) - 1];
}

const SimpleGradientPreset *gradientPreset(const QJsonValue &v, const QString &field) {
    if (v.isNull())
        return nullptr;
    const QString name = text(v, field);
    for (const auto &preset : gradientPresets()) {
        if (preset.name == name)
            return &preset;
    }
    fail(field, QStringLiteral("unknown gradient preset \"%1\"").arg(name));
}

std::optional<SocialMediaPreset> socialPreset(const QJsonValue &v, const QString &field) {
    if (v.isNull())
        return std::nullopt;
    const QString value = text(v, field);
    const qsizetype slash = value.indexOf(u'/');
    for (const auto &preset : socialMediaPresets()) {
        if (slash > 0 && preset.platform == value.left(slash) && preset.name == value.mid(slash + 1))
            return preset;
    }
    fail(field,
         QStringLiteral("unknown export size \"%1\" (expected \"Platform/Name\", e.g. \"Twitter/Tweet\")")
             .arg(value));
}

SizeD offset(const QJsonValue &v, const QString &field) {
    const QJsonArray pair = v.toArray();
    if (!v.isArray() || pair.size() != 2)
        fail(field, QStringLiteral("expected [width, height]"));
    return {number(pair[0], field + QStringLiteral("[0]")), number(pair[1], field + QStringLiteral("[1]"))};
}

// How each field reads, chosen by the member's type; the field names come from visitStyleFields.
template<typename R> using Reader = std::function<void(R &, const QJsonValue &, const QString &)>;

template<typename R> FieldTable<R> gradientTable();

template<typename R> Reader<R> readerFor(double R::*m, const QString &) {
    return [m](R &r, const QJsonValue &v, const QString &f) { r.*m = number(v, f); };
}

template<typename R> Reader<R> readerFor(bool R::*m, const QString &) {
    return [m](R &r, const QJsonValue &v, const QString &f) { r.*m = boolean(v, f); };
}

template<typename R> Reader<R> readerFor(RgbaColor R::*m, const QString &) {
    return [m](R &r, const QJsonValue &v, const QString &f) { r.*m = color(v, f); };
}

template<typename R, typename E>
requires std::is_enum_v<E> Reader<R> readerFor(E R::*m, const QString &) {
    return [m](R &r, const QJsonValue &v, const QString &f) { r.*m = enumeration<E>(v, f); };
}

template<typename R> Reader<R> readerFor(SizeD R::*m, const QString &) {
    return [m](R &r, const QJsonValue &v, const QString &f) { r.*m = offset(v, f); };
}

template<typename R> Reader<R> readerFor(std::optional<MagicPreset> R::*m, const QString &) {
    return [m](R &r, const QJsonValue &v, const QString &f) { r.*m = magicPreset(v, f); };
}

template<typename R> Reader<R> readerFor(std::optional<QUrl> R::*m, const QString &baseDir) {
    return [m, baseDir](R &r, const QJsonValue &v, const QString &f) { r.*m = imageUrl(v, f, baseDir); };
}

template<typename R> Reader<R> readerFor(std::optional<SocialMediaPreset> R::*m, const QString &) {
    return [m](R &r, const QJsonValue &v, const QString &f) { r.*m = socialPreset(v, f); };
}

Reader<ScreenshotStyleConfig> readerFor(std::optional<SimpleGradientPreset> ScreenshotStyleConfig::*,
                                        const QString &) {
    return [](ScreenshotStyleConfig &r, const QJsonValue &v, const QString &f) {
        if (const SimpleGradientPreset *preset = gradientPreset(v, f))
            r = withGradientPreset(r, *preset);
        else
            r.selectedGradientPreset.reset();
    };
}

Reader<ScreenshotStyleConfig> readerFor(SimpleGradientConfig ScreenshotStyleConfig::*m, const QString &) {
    return [m](ScreenshotStyleConfig &r, const QJsonValue &v, const QString &f) {
        if (!v.isObject())
            fail(f, QStringLiteral("expected an object of recipe fields"));
        static const FieldTable<SimpleGradientConfig> recipe = gradientTable<SimpleGradientConfig>();
        applyObject(v.toObject(), recipe, r.*m, f + u'.');
    };
}

template<typename R> FieldTable<R> gradientTable() {
    FieldTable<R> table;
    visitGradientFields(
        [&table](const QString &name, auto member) { table.emplace(name, readerFor(member, QString())); });
    return table;
}

FieldTable<ScreenshotStyleConfig> styleFields(const QString &baseDir) {
    FieldTable<ScreenshotStyleConfig> table;
    visitStyleFields(
        [&](const QString &name, auto member) { table.emplace(name, readerFor(member, baseDir)); });
    return table;
}

} // namespace

StyleJsonResult parseStyleJson(const QByteArray &json, const ScreenshotStyleConfig &start,
                               const QString &baseDir) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("not valid JSON at offset %1: %2")
                                  .arg(parseError.offset)
                                  .arg(parseError.errorString())};
    if (!document.isObject())
        return {std::nullopt, QStringLiteral("expected a JSON object of style fields")};
    ScreenshotStyleConfig style = start;
    try {
        // The gradient preset copies its recipe first, so explicit recipe fields can refine it.
        applyObject(document.object(), styleFields(baseDir), style, QString(),
                    {QStringLiteral("selectedGradientPreset"), QStringLiteral("gradientConfig")});
        // A corner style sets its radius, as choosing it in the editor does, unless the file
        // gives the radius too.
        if (document.object().contains(QStringLiteral("borderStyle")) &&
            !document.object().contains(QStringLiteral("borderRadius")))
            style.borderRadius = borderRadiusForStyle(style.borderStyle);
    } catch (const FieldError &error) {
        return {std::nullopt, error.message};
    }
    return {style, {}};
}

} // namespace quarlo
