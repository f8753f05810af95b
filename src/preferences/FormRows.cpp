#include "preferences/FormRows.h"

#include "platform/SymbolIcon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace quarlo {

namespace FormRows {

QGroupBox *section(const char *titleKey, QWidget *parent) {
    auto *box = new QGroupBox(qtTrId(titleKey), parent);
    box->setObjectName(QString::fromUtf8(titleKey));
    return box;
}

QWidget *labeledRow(const QString &symbol, QWidget *content, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(symbolLabel(symbol, 16, false, row), 0, Qt::AlignTop);
    layout->addWidget(content, 1);
    return row;
}

QLabel *symbolLabel(const QString &symbol, int size, bool secondary, QWidget *parent) {
    auto *label = new QLabel(parent);
    const QColor color = secondary ? label->palette().color(QPalette::PlaceholderText) : QColor();
    label->setPixmap(symbolIcon(symbol, color).pixmap(size, size));
    label->setFixedSize(size, size);
    label->setObjectName(QStringLiteral("symbol:") + symbol);
    return label;
}

QLabel *secondaryLabel(const QString &text, qreal pointSize, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (pointSize > 0) {
        QFont font = label->font();
        font.setPointSizeF(pointSize);
        label->setFont(font);
    }
    makeSecondary(label);
    return label;
}

void makeSecondary(QLabel *label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
}

} // namespace FormRows

} // namespace quarlo
