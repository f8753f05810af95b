#include "editor/panels/PanelStyle.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstring>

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

namespace {
struct SymbolEntry {
    const char *symbol;
    const char *themeName; // freedesktop icon name, or nullptr
    const char *fallback;  // text shown when neither exists
};

// One table for every symbol the panels show.
constexpr SymbolEntry symbolTable[] = {
    {"rotate.left", "object-rotate-left", "\u27F2"},
    {"rotate.right", "object-rotate-right", "\u27F3"},
    {"arrow.counterclockwise", "edit-undo", "\u21BA"},
    {"checkerboard.rectangle", nullptr, "\u25A6"},
    {"circle.fill", nullptr, "\u25CF"},
    {"circle.lefthalf.striped.horizontal", nullptr, "\u25D0"},
    {"photo", "image-x-generic", "\u25A3"},
    {"plus.circle.fill", "list-add", "+"},
    {"xmark.circle.fill", "edit-clear", "\u2715"},
    {"rectangle.3.group", nullptr, "\u25A4"},
    {"3.circle.fill", nullptr, "\u2462"},
    {"2.circle.fill", nullptr, "\u2461"},
    {"dice.fill", nullptr, "\u2684"},
    {"angle", nullptr, "\u2220"},
    {"paintbrush", nullptr, "\u270E"},
    {"square.on.square", nullptr, "\u29C9"},
};

const SymbolEntry *findSymbol(const char *symbolName) {
    for (const SymbolEntry &entry : symbolTable) {
        if (std::strcmp(entry.symbol, symbolName) == 0)
            return &entry;
    }
    return nullptr;
}
} // namespace

QIcon panelIcon(const char *symbolName) {
    const SymbolEntry *entry = findSymbol(symbolName);
    if (entry && entry->themeName)
        return QIcon::fromTheme(QString::fromLatin1(entry->themeName));
    return QIcon();
}

void setSymbol(QAbstractButton *button, const char *symbolName, int iconSize) {
    const QIcon icon = panelIcon(symbolName);
    button->setProperty("symbol", QString::fromLatin1(symbolName));
    if (!icon.isNull()) {
        button->setIcon(icon);
        button->setIconSize(QSize(iconSize, iconSize));
        button->setText(QString());
        return;
    }
    const SymbolEntry *entry = findSymbol(symbolName);
    button->setIcon(QIcon());
    button->setText(entry ? QString::fromUtf8(entry->fallback) : QString());
}
