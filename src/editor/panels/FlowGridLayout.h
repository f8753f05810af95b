#pragma once
// A grid of adaptive columns: as many columns as fit the width with each at least
// `minimumColumnWidth` wide and `horizontalSpacing` apart (never fewer than one), or a fixed
// number of flexible columns. Items fill the rows left to right; an item with a fixed size is
// centred in its cell, a flexible one takes the cell's width. Rows are as tall as their tallest item.
#include <QLayout>
#include <QList>

namespace quarlo {

class FlowGridLayout : public QLayout {
public:
    FlowGridLayout(int minimumColumnWidth, int horizontalSpacing, int verticalSpacing,
                   QWidget *parent = nullptr);
    ~FlowGridLayout() override;

    // Fixed column count (0 = adaptive, the default).
    void setFixedColumns(int columns);

    // Columns used for a given width; pure arithmetic, exposed for tests.
    static int columnsForWidth(int width, int minimumColumnWidth, int horizontalSpacing);
    int columnCount(int width) const;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_minimumColumnWidth;
    int m_horizontalSpacing;
    int m_verticalSpacing;
    int m_fixedColumns = 0;
};

} // namespace quarlo
