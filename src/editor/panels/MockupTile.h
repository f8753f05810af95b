#pragma once
// One choice of the mockup grid: a 38-point miniature of the frame, outlined white when chosen,
// with its plain name below.
#include "style/MockupStyle.h"
#include <QAbstractButton>

namespace quarlo {

class MockupTile : public QAbstractButton {
    Q_OBJECT
public:
    MockupTile(MockupStyle style, QWidget *parent = nullptr);

    MockupStyle style() const { return m_style; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MockupStyle m_style;
    bool m_selected = false;
};

} // namespace quarlo
