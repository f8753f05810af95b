#pragma once
// A row of equal-width options on a rounded backdrop, one of them highlighted in the accent
// colour: the background-type selector, the gradient geometry selector and the corner styles.
// The highlight slides to a newly chosen option in 0.2 s, easing in and out.
// `chosen` reports every click, also on the option already shown, so callers decide what a
// repeated choice means.
#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QVariantAnimation;

namespace quarlo {

struct SegmentedOption {
    QString objectName;
    QString text; // shown when there is no symbol
    const char *symbol = nullptr;
};

struct SegmentedLook {
    double backdropRadius = 6;  // a negative radius means a capsule
    double highlightRadius = 4; // a negative radius means a capsule
    int innerPadding = 3;
    int spacing = 2;
    int verticalPadding = 7;
    int fontSize = 11;
    bool boldSelected = true;
};

class SegmentedChoice : public QWidget {
    Q_OBJECT
public:
    SegmentedChoice(const QList<SegmentedOption> &options, const SegmentedLook &look,
                    QWidget *parent = nullptr);

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QAbstractButton *button(int index) const;
    int count() const { return int(m_buttons.size()); }

Q_SIGNALS:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SegmentedLook m_look;
    QList<QAbstractButton *> m_buttons;
    QVariantAnimation *m_slide = nullptr;
    int m_current = -1;
};

} // namespace quarlo
