#include "editor/panels/PanelTabBar.h"

#include "core/Localization.h"

#include "editor/panels/PanelStyle.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace quarlo {

namespace {
struct TabEntry {
    const char *symbol;
    const char *tooltipId;
};
constexpr TabEntry tabs[] = {
    //% "Appearance"
    {"paintbrush", QT_TRID_NOOP("Appearance")},
    //% "Background"
    {"photo", QT_TRID_NOOP("Background")},
    //% "Layout"
    {"square.on.square", QT_TRID_NOOP("Layout")},
    //% "Styles"
    {"bookmark", QT_TRID_NOOP("Styles")}};

class TabButton : public QAbstractButton {
public:
    explicit TabButton(QWidget *parent)
        : QAbstractButton(parent) {
        setCheckable(true);
        setFixedSize(24, 24);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            QPainterPath square;
            square.addRoundedRect(QRectF(rect()), 4, 4);
            painter.fillPath(square, withOpacity(accentColor(this), 0.3));
        }
        if (!icon().isNull()) {
            painter.setOpacity(isChecked() ? 1.0 : 0.7);
            icon().paint(&painter, rect().adjusted(6, 6, -6, -6));
            return;
        }
        painter.setPen(isChecked() ? QColor(Qt::white) : QColor(255, 255, 255, int(0.7 * 255)));
        painter.setFont(panelFont(12, isChecked() ? QFont::DemiBold : QFont::Normal));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};
} // namespace

PanelTabBar::PanelTabBar(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("tabBar"));
    setFixedHeight(32);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    row->addStretch(1);
    for (int i = 0; i < int(std::size(tabs)); ++i) {
        if (i > 0) {
            row->addSpacing(4);
            auto *divider = new QFrame(this);
            divider->setFixedSize(1, 20);
            divider->setStyleSheet(QStringLiteral("background: rgba(255,255,255,51);"));
            row->addWidget(divider);
            row->addSpacing(4);
        }
        auto *button = new TabButton(this);
        button->setObjectName(QStringLiteral("tab.%1").arg(i));
        setSymbol(button, tabs[i].symbol, 12, Qt::white);
        button->setToolTip(qtTrId(tabs[i].tooltipId));
        button->setAccessibleName(button->toolTip());
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            setCurrentIndex(m_current);
            Q_EMIT tabClicked(i);
        });
        row->addWidget(button);
        m_buttons.append(button);
    }
    row->addStretch(1);
}

void PanelTabBar::setCurrentIndex(int index) {
    m_current = index;
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == index);
}

QAbstractButton *PanelTabBar::button(int index) const {
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void PanelTabBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(background, QColor(255, 255, 255, 20)); // a quaternary fill on dark
}

} // namespace quarlo
