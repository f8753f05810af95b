#pragma once
// The frosted card behind popups: a rounded backdrop of a material, a thin highlight edge
// (white 30 % at the top left to 10 % at the bottom right), everything clipped to the rounded
// shape, and a soft drop shadow (black 20 %, radius 10, offset 0/5). Where windows cannot be
// translucent the backdrop is drawn opaque and the shadow is left out, because pixels outside the
// card would show black.
#include <QImage>
#include <QMargins>
#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace quarlo {

// The backdrop materials; "regular" is a dark, slightly translucent tint that white text reads on.
enum class GlassMaterial { regular };

struct GlassEffectModifier {
    GlassMaterial material = GlassMaterial::regular;
    double cornerRadius = 12;
    // Carried for callers; the drawing does not use it.
    double opacity = 0.8;

    bool operator==(const GlassEffectModifier &) const = default;

    QPainterPath shape(const QRectF &card) const;
    // Room the shadow needs around the card.
    static QMargins shadowMargins();
    // The shadow of a card of `cardSize`, to be drawn with its top-left at the window's origin
    // when the card sits at shadowMargins().left/top.
    QImage shadowImage(const QSize &cardSize) const;

    // Draws the backdrop and the edge of `card` and leaves the painter clipped to its shape, so
    // the caller paints the content next.
    void paintBackground(QPainter &painter, const QRectF &card, bool translucent) const;

    // The colour of text and icons on this material ("default foreground").
    QColor foreground() const;
};

} // namespace quarlo
