#pragma once
// One export-size preset: a rounded shape of the preset's aspect ratio, 24 points tall, above the
// preset's plain name; tinted with the accent colour when selected.
#include "style/SocialMediaPreset.h"
#include <QAbstractButton>

namespace quarlo {

class SocialPresetButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SocialPresetButton(const SocialMediaPreset &preset, QWidget *parent = nullptr);

    const SocialMediaPreset &preset() const { return m_preset; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The shape's size: the preset's aspect ratio fitted into `height` and at most `maximumWidth`.
    static QSizeF shapeSize(std::int64_t width, std::int64_t height, double maximumWidth,
                            double heightLimit = 24);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SocialMediaPreset m_preset;
    bool m_selected = false;
};

} // namespace quarlo
