#pragma once
// One titled section of a panel form: a small title above a rounded group that stacks its rows.
// Named "section.<title key>" (or "section.untitled") so automation can find it.
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace quarlo {

class PanelSection : public QWidget {
    Q_OBJECT
public:
    // `titleKey` is a translation id (QT_TRID_NOOP); empty: a section without title.
    explicit PanelSection(const char *titleKey, QWidget *parent = nullptr);

    void addRow(QWidget *row);
    // A row with a title (a translation id) at the left and the control at the right.
    QWidget *addTitledRow(const char *titleKey, QWidget *control);
    QVBoxLayout *content() const { return m_content; }
    QLabel *titleLabel() const { return m_title; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QWidget *m_group = nullptr;
    QVBoxLayout *m_content = nullptr;
};

} // namespace quarlo
