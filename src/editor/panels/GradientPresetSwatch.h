#pragma once
// One gradient preset of the gradient editor: its recipe drawn 48 x 32 in a rounded frame, edged
// white when it is the selected preset.
#include "style/SimpleGradientPreset.h"
#include <QAbstractButton>

namespace quarlo {

class GradientPresetSwatch : public QAbstractButton {
    Q_OBJECT
public:
    explicit GradientPresetSwatch(const SimpleGradientPreset &preset, QWidget *parent = nullptr);

    const SimpleGradientPreset &preset() const { return m_preset; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SimpleGradientPreset m_preset;
    bool m_selected = false;
};

} // namespace quarlo
