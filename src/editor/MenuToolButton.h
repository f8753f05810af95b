#pragma once

// A tool button with a menu, drawn without the style's small menu arrow: its icon or text says
// enough. (A style sheet rule could hide the arrow too, but it would put the button on the
// application's light palette, so that it turned light grey while its menu is open.)

#include <QToolButton>

namespace quarlo {

class MenuToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quarlo
