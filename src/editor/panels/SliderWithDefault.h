#pragma once
// The compact numeric control of the panels: a 100-point slider over a faint tick that marks the
// default, and optionally the value with its unit at the right (a 36-point box, 28 without unit).
// It never resets the value itself: the tick only shows where the default lies.
//
// The bound value lives in the style record: setValue shows a value without emitting anything;
// valueChanged reports every position the user drags to (continuously, in steps when given).
//
//   auto *slider = new SliderWithDefault({0, 200}, 80, std::nullopt, true, QString(), 0);
//   connect(slider, &SliderWithDefault::valueChanged, this, [](double v) { /* write the field */ });
#include <QWidget>
#include <optional>

class QLabel;
class QSlider;

namespace quarlo {

struct SliderRange {
    double lower = 0;
    double upper = 1;
    bool operator==(const SliderRange &) const = default;
};

class SliderWithDefault : public QWidget {
    Q_OBJECT
public:
    static constexpr int trackWidth = 100;
    static constexpr int tickHeight = 20;

    SliderWithDefault(SliderRange range, double defaultValue, std::optional<double> step, bool showValue,
                      const QString &unit, int decimals, QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    void setUnit(const QString &unit);

    SliderRange range() const { return m_range; }
    double defaultValue() const { return m_defaultValue; }
    std::optional<double> step() const { return m_step; }
    // Centre of the default tick in the track group's coordinates.
    double tickCentreX() const;

    QSlider *slider() const { return m_slider; }
    QLabel *valueLabel() const { return m_label; }
    QWidget *trackGroup() const { return m_track; }

Q_SIGNALS:
    void valueChanged(double value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int positionFor(double value) const;
    double valueAt(int position) const;
    void updateLabel();

    SliderRange m_range;
    double m_defaultValue;
    std::optional<double> m_step;
    QString m_unit;
    int m_decimals;
    double m_value;
    QWidget *m_track = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_label = nullptr;
};

// The geometry-scalar variant; qreal is a double here, so it is the same control.
using SliderWithDefaultQreal = SliderWithDefault;

} // namespace quarlo
