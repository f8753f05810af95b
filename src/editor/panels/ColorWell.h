#pragma once
// A colour well: a small button showing a colour; clicking it opens the colour panel for its
// field. `read` gives the field's current value and `write` stores a picked one, both through the
// editor state, so the well itself keeps nothing but the colour it shows.
#include "style/RgbaColor.h"
#include <QAbstractButton>
#include <functional>

namespace quarlo {

class ColorPanel;

class ColorWell : public QAbstractButton {
    Q_OBJECT
public:
    ColorWell(ColorPanel *panel, bool showsOpacity, QObject *context, std::function<RgbaColor()> read,
              std::function<void(const RgbaColor &)> write, QWidget *parent = nullptr);

    RgbaColor color() const { return m_color; }
    void setColor(const RgbaColor &color);
    QSize sizeHint() const override { return {36, 32}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ColorPanel *m_panel;
    bool m_showsOpacity;
    RgbaColor m_color;
};

} // namespace quarlo
