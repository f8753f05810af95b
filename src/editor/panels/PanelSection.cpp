#include "editor/panels/PanelSection.h"

#include "editor/panels/PanelStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quarlo {

PanelSection::PanelSection(const char *titleKey, QWidget *parent)
    : QWidget(parent) {
    const bool titled = titleKey && *titleKey;
    setObjectName(titled ? QStringLiteral("section.") + QString::fromUtf8(titleKey)
                         : QStringLiteral("section.untitled"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (titled) {
        m_title = new QLabel(qtTrId(titleKey), this);
        m_title->setObjectName(QStringLiteral("title"));
        m_title->setFont(panelFont(11, QFont::DemiBold));
        setLabelTone(m_title, TextTone::secondary);
        m_title->setContentsMargins(6, 0, 0, 0);
        column->addWidget(m_title);
    }
    m_group = new QWidget(this);
    m_group->setObjectName(QStringLiteral("group"));
    m_group->installEventFilter(this);
    m_content = new QVBoxLayout(m_group);
    m_content->setContentsMargins(10, 8, 10, 8);
    m_content->setSpacing(8);
    column->addWidget(m_group);
}

bool PanelSection::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_group && event->type() == QEvent::Paint) {
        // The grouped-form look: a faint rounded plate behind the rows.
        QPainter painter(m_group);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath plate;
        plate.addRoundedRect(QRectF(m_group->rect()), 8, 8);
        painter.fillPath(plate, QColor(255, 255, 255, 13));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PanelSection::addRow(QWidget *row) {
    m_content->addWidget(row);
}

QWidget *PanelSection::addTitledRow(const char *titleKey, QWidget *control) {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *title = new QLabel(qtTrId(titleKey), row);
    title->setObjectName(QStringLiteral("rowTitle"));
    title->setFont(panelFont(12));
    // The title takes the free width itself: a stretch between would cost one more spacing, which
    // the longer languages need for their titles.
    layout->addWidget(title, 1);
    layout->addWidget(control);
    row->setObjectName(QString::fromUtf8(titleKey) + QStringLiteral(".row"));
    m_content->addWidget(row);
    return row;
}

} // namespace quarlo
