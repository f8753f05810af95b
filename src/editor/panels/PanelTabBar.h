#pragma once
// The row of four 24-point tab buttons above the panels, thin dividers between them, the
// selected one on an accent-tinted square. Reports clicks; the column decides what is shown.
#include <QList>
#include <QWidget>

class QAbstractButton;

namespace quarlo {

class PanelTabBar : public QWidget {
    Q_OBJECT
public:
    explicit PanelTabBar(QWidget *parent = nullptr);

    void setCurrentIndex(int index);
    int currentIndex() const { return m_current; }
    QAbstractButton *button(int index) const;

Q_SIGNALS:
    void tabClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QAbstractButton *> m_buttons;
    int m_current = -1;
};

} // namespace quarlo
