#pragma once
// A round 32-point colour choice: a colour preset's first colour (white when it has none), or the
// custom-colour button's conic rainbow with the custom colour in its middle once one is picked.
// The ring is white and 2.5 points wide when marked, faint and 1 point wide otherwise.
#include "style/RgbaColor.h"
#include <QAbstractButton>
#include <optional>

namespace quarlo {

class ColorSwatch : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { preset, custom };

    ColorSwatch(Kind kind, const RgbaColor &fill, QWidget *parent = nullptr);

    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }
    // The custom colour shown in the middle of the rainbow, or none.
    void setInnerColor(const std::optional<RgbaColor> &color);
    const std::optional<RgbaColor> &innerColor() const { return m_inner; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    RgbaColor m_fill;
    bool m_marked = false;
    std::optional<RgbaColor> m_inner;
};

} // namespace quarlo
