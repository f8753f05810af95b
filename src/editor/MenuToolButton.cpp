#include "editor/MenuToolButton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace quarlo {

void MenuToolButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionToolButton::HasMenu;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

} // namespace quarlo
