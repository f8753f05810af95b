#pragma once
// The window of one toast: frameless, above other windows, never taking focus. It fades by
// painting with an animated opacity (window opacity does nothing without a compositor). With a
// compositor the card floats on a translucent window (a plain toast's with its shadow); without
// one the window is the card alone, opaque, with a window mask cutting the rounded corners.
#include "feedback/GlassEffectModifier.h"
#include "feedback/ToastLayout.h"
#include <QVariantAnimation>
#include <QWidget>

class QScreen;

namespace quarlo {

class ToastWindow : public QWidget {
    Q_OBJECT
public:
    // `interactive` windows accept the mouse; plain ones let every click through.
    ToastWindow(const QString &message, bool interactive);

    // Places the toast on `screen`, shows it fully transparent and fades it in.
    void present(QScreen *screen, int fadeInMs);
    // Fades out from the current opacity; at the end emits fadedOut and deletes itself. Calling it
    // again during the fade starts a new fade from where the old one stood.
    void fadeOut(int durationMs);
    // Closes at once, without a fade and without fadedOut.
    void closeNow();

    qreal fadeOpacity() const { return m_opacity; }
    bool isFadingOut() const { return m_fadingOut; }
    // The card's rectangle in global coordinates (the window may be larger by its shadow).
    QRect cardGeometry() const;
    const ToastLayout &toastLayout() const { return m_layout; }

    // The system font at `pixelSize` points and `weight`.
    static QFont toastFont(int pixelSize, QFont::Weight weight);
    // Draws the symbol `name` recoloured to `color` inside `rect`; an unknown name draws nothing.
    static void paintSymbol(QPainter &painter, const QString &name, const QRect &rect, const QColor &color);

Q_SIGNALS:
    void fadedOut(ToastWindow *window);

protected:
    void setToastLayout(const ToastLayout &layout) { m_layout = layout; }
    // Paints the toast's content; the painter's origin is the card's top-left corner.
    virtual void paintContent(QPainter &painter) = 0;
    // The card's top-left corner in window coordinates.
    QPoint cardOrigin() const { return QPoint(m_margins.left(), m_margins.top()); }

    void paintEvent(QPaintEvent *event) override;

private:
    void animateOpacity(qreal to, int durationMs, QEasingCurve curve);

    ToastLayout m_layout;
    GlassEffectModifier m_glass;
    QVariantAnimation m_fade;
    QMargins m_margins;
    QImage m_shadow;
    qreal m_opacity = 0;
    bool m_interactive = false;
    bool m_translucent = false;
    bool m_fadingOut = false;
};

} // namespace quarlo
