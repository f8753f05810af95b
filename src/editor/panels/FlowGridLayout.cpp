#include "editor/panels/FlowGridLayout.h"

#include <QWidget>
#include <algorithm>

namespace quarlo {

FlowGridLayout::FlowGridLayout(int minimumColumnWidth, int horizontalSpacing, int verticalSpacing,
                               QWidget *parent)
    : QLayout(parent)
    , m_minimumColumnWidth(std::max(1, minimumColumnWidth))
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowGridLayout::~FlowGridLayout() {
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowGridLayout::setFixedColumns(int columns) {
    m_fixedColumns = std::max(0, columns);
    invalidate();
}

int FlowGridLayout::columnsForWidth(int width, int minimumColumnWidth, int horizontalSpacing) {
    const int unit = std::max(1, minimumColumnWidth + horizontalSpacing);
    return std::max(1, (width + horizontalSpacing) / unit);
}

int FlowGridLayout::columnCount(int width) const {
    if (m_fixedColumns > 0)
        return m_fixedColumns;
    return columnsForWidth(width, m_minimumColumnWidth, m_horizontalSpacing);
}

void FlowGridLayout::addItem(QLayoutItem *item) {
    m_items.append(item);
}

QLayoutItem *FlowGridLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem *FlowGridLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowGridLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowGridLayout::minimumSize() const {
    int width = 0;
    for (QLayoutItem *item : m_items)
        width = std::max(width, item->minimumSize().width());
    const int columns = m_fixedColumns > 0 ? m_fixedColumns : 1;
    width = std::max(width, m_minimumColumnWidth) * columns + (columns - 1) * m_horizontalSpacing;
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), heightForWidth(width));
}

QSize FlowGridLayout::sizeHint() const {
    return minimumSize();
}

void FlowGridLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowGridLayout::arrange(const QRect &rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int columns = columnCount(area.width());
    const double cellWidth =
        std::max(0.0, (area.width() - (columns - 1) * m_horizontalSpacing) / double(columns));
    int y = area.y();
    int height = 0;
    QList<QLayoutItem *> visible;
    for (QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            visible.append(item);
    }
    for (qsizetype start = 0; start < visible.size(); start += columns) {
        int rowHeight = 0;
        const qsizetype end = std::min(visible.size(), start + columns);
        for (qsizetype i = start; i < end; ++i) {
            QLayoutItem *item = visible.at(i);
            const int itemWidth =
                item->maximumSize().width() < cellWidth ? item->maximumSize().width() : int(cellWidth);
            const int itemHeight =
                item->hasHeightForWidth() ? item->heightForWidth(itemWidth) : item->sizeHint().height();
            rowHeight = std::max(rowHeight, itemHeight);
        }
        for (qsizetype i = start; i < end; ++i) {
            QLayoutItem *item = visible.at(i);
            const int column = int(i - start);
            const int cellX = area.x() + int(column * (cellWidth + m_horizontalSpacing));
            const int itemWidth = std::min(item->maximumSize().width(), int(cellWidth));
            const int itemHeight = item->hasHeightForWidth() ? item->heightForWidth(itemWidth)
                                                             : std::min(item->sizeHint().height(), rowHeight);
            if (apply) {
                const int x = cellX + (int(cellWidth) - itemWidth) / 2;
                item->setGeometry(QRect(x, y, itemWidth, itemHeight));
            }
        }
        y += rowHeight + m_verticalSpacing;
        height += rowHeight + (start > 0 ? m_verticalSpacing : 0);
    }
    const QMargins margins = contentsMargins();
    return height + margins.top() + margins.bottom();
}

} // namespace quarlo
