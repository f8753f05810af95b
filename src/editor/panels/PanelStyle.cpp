#include "editor/panels/PanelStyle.h"

#include "platform/SymbolIcon.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace quarlo {

QFont panelFont(int pixelSize, QFont::Weight weight, bool monospaced) {
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QColor toneColor(TextTone tone) {
    switch (tone) {
    case TextTone::primary:
        return QColor(255, 255, 255, 235);
    case TextTone::secondary:
        return QColor(255, 255, 255, 140);
    case TextTone::tertiary:
        return QColor(255, 255, 255, 90);
    }
    return Qt::white;
}

void setLabelTone(QLabel *label, TextTone tone) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toneColor(tone));
    label->setPalette(palette);
}

QColor accentColor(const QWidget *widget) {
    return widget ? widget->palette().color(QPalette::Highlight) : QColor(10, 132, 255);
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

QIcon panelIcon(const char *symbolName, const QColor &color) {
    return symbolIcon(QString::fromLatin1(symbolName),
                      color.isValid() ? color : toneColor(TextTone::primary));
}

void setSymbol(QAbstractButton *button, const char *symbolName, int iconSize, const QColor &color) {
    button->setProperty("symbol", QString::fromLatin1(symbolName));
    button->setIcon(panelIcon(symbolName, color));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setText(QString());
}

} // namespace quarlo
