#include "platform/SymbolIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>

namespace quarlo {

namespace {

struct SymbolEntry {
    const char *symbol;
    const char *theme; // empty: no theme icon fits, our SVG only
};

// The one table of symbols. Theme names are freedesktop/Adwaita symbolic names; an entry without
// one is a shape no common theme draws the same way (the checkerboard, the gradient half-circle,
// brand-like platform marks).
const SymbolEntry kSymbols[] = {
    // Editor toolbar and tab bar
    {"sidebar.left", "sidebar-show-symbolic"},
    {"plus.magnifyingglass", "zoom-in-symbolic"},
    {"minus.magnifyingglass", "zoom-out-symbolic"},
    // Our own arrow: the theme's undo arrow is the toolbar's undo button.
    {"arrow.counterclockwise", ""},
    {"arrow.uturn.backward", "edit-undo-symbolic"},
    {"arrow.uturn.forward", "edit-redo-symbolic"},
    {"square.and.arrow.up", "send-to-symbolic"},
    {"doc.on.doc", "edit-copy-symbolic"},
    {"paintbrush", ""},
    {"photo", "image-x-generic-symbolic"},
    {"square.on.square", ""},
    {"bookmark", "user-bookmarks-symbolic"},
    {"hand.draw", ""},
    {"timer", "alarm-symbolic"},
    {"display", "video-display-symbolic"},
    {"ellipsis.circle", "view-more-symbolic"},
    // Style panels
    {"rotate.left", "object-rotate-left-symbolic"},
    {"rotate.right", "object-rotate-right-symbolic"},
    {"checkerboard.rectangle", ""},
    {"circle.fill", ""},
    {"circle.lefthalf.striped.horizontal", ""},
    {"plus.circle.fill", "list-add-symbolic"},
    {"xmark.circle.fill", ""},
    {"rectangle.3.group", "view-grid-symbolic"},
    {"2.circle.fill", ""},
    {"3.circle.fill", ""},
    {"dice.fill", "media-playlist-shuffle-symbolic"},
    {"angle", ""},
    // Export-size presets
    {"bird", ""},
    {"play.rectangle.fill", ""},
    {"camera", "camera-photo-symbolic"},
    {"pin", "view-pin-symbolic"},
    {"basketball", ""},
    {"person.crop.rectangle", "avatar-default-symbolic"},
    {"rectangle", ""},
    {"square", ""},
    // Toasts, capture and tray
    {"doc.on.clipboard.fill", "edit-paste-symbolic"},
    {"window", ""},
    {"pencil.and.scribble", "document-edit-symbolic"},
    {"q.square.fill", ""},
    // Permissions
    {"accessibility", "preferences-desktop-accessibility-symbolic"},
    {"record.circle", "media-record-symbolic"},
    {"checkmark.circle.fill", "emblem-ok-symbolic"},
    {"exclamationmark.triangle.fill", "dialog-warning-symbolic"},
    // Settings window
    {"gearshape", "emblem-system-symbolic"},
    {"info.circle", "dialog-information-symbolic"},
    {"dock.rectangle", ""},
    {"doc.on.clipboard", "edit-paste-symbolic"},
    {"power", "system-shutdown-symbolic"},
    {"camera.viewfinder", "applets-screenshooter-symbolic"},
    {"speaker.wave.2.fill", "audio-volume-high-symbolic"},
    {"speaker.wave.1.fill", "audio-volume-low-symbolic"},
    {"music.note", "emblem-music-symbolic"},
    {"play.circle.fill", "media-playback-start-symbolic"},
};

const SymbolEntry *findEntry(const QString &symbolName) {
    for (const SymbolEntry &entry : kSymbols) {
        if (symbolName == QLatin1String(entry.symbol))
            return &entry;
    }
    return nullptr;
}

// Draws a monochrome icon in one colour: the shape's alpha is kept, its colour replaced. Theme
// icons are drawn for light backgrounds (dark grey); recolouring makes them fit any surface.
// Everything here is in device pixels: the base icon is asked for exactly the pixels wanted, at a
// ratio of 1, so a scale factor of 1.5 or 2 neither cuts the shape nor blurs it.
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(QIcon base, QString source, QColor color)
        : m_base(std::move(base))
        , m_source(std::move(source))
        , m_color(std::move(color)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize pixels(qRound(rect.width() * dpr), qRound(rect.height() * dpr));
        QPixmap pm = pixmap(pixels, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty())
            return {};
        // Keyed by what is drawn, not by this engine's address, which a later icon may reuse.
        const QString key = QStringLiteral("qsym:%1:%2:%3x%4:%5:%6")
                                .arg(m_source)
                                .arg(m_color.rgba())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;
        QImage shape = m_base.pixmap(size, 1.0, QIcon::Normal, state).toImage();
        if (shape.isNull())
            return {};
        shape.setDevicePixelRatio(1.0);
        // A theme may hand back a pixmap of another size than asked for: shrink a larger one to fit
        // and centre whatever is left.
        if (shape.width() > size.width() || shape.height() > size.height())
            shape = shape.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shape = shape.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage out(size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter p(&out);
        p.drawImage((size.width() - shape.width()) / 2, (size.height() - shape.height()) / 2, shape);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor color = m_color;
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.35);
        p.fillRect(out.rect(), color);
        p.end();
        QPixmap result = QPixmap::fromImage(out);
        QPixmapCache::insert(key, result);
        return result;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new TintedIconEngine(m_base, m_source, m_color); }
    QString key() const override { return QStringLiteral("TintedIconEngine"); }

private:
    QIcon m_base;
    QString m_source; // the theme name or resource path the shape comes from
    QColor m_color;
};

} // namespace

QIcon symbolIcon(const QString &symbolName, const QColor &color) {
    const SymbolEntry *entry = findEntry(symbolName);
    if (!entry)
        return {};
    QIcon base;
    QString source;
    const QString theme = QString::fromLatin1(entry->theme);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme)) {
        base = QIcon::fromTheme(theme);
        source = QIcon::themeName() + QLatin1Char('/') + theme;
    }
    if (base.isNull()) {
        source = SymbolIcons::fallbackPath(symbolName);
        if (QFile::exists(source))
            base = QIcon(source);
    }
    if (base.isNull())
        return {};
    QColor tint = color;
    if (!tint.isValid())
        tint = QGuiApplication::palette().color(QPalette::WindowText);
    return QIcon(new TintedIconEngine(base, source, tint));
}

namespace SymbolIcons {

QStringList names() {
    QStringList list;
    for (const SymbolEntry &entry : kSymbols)
        list << QString::fromLatin1(entry.symbol);
    return list;
}

QString themeName(const QString &symbolName) {
    const SymbolEntry *entry = findEntry(symbolName);
    return entry ? QString::fromLatin1(entry->theme) : QString();
}

QString fallbackPath(const QString &symbolName) {
    return QStringLiteral(":/icons/symbols/%1.svg").arg(symbolName);
}

} // namespace SymbolIcons

} // namespace quarlo
