#include "editor/panels/SliderWithDefault.h"

#include "editor/panels/PanelStyle.h"
#include "editor/panels/SliderFormatting.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cmath>

namespace quarlo {

namespace {
// A slider without a step moves in units of a tenth of its label's last digit: finer than a
// 100-point drag can resolve, and round values such as 30 or 1.00 stay reachable exactly.
double continuousUnit(int decimals) {
    return std::pow(10.0, -(std::max(decimals, 0) + 1));
}

// A left click on the track puts the handle under the pointer (and the drag goes on from there),
// as sliders on this desktop do, instead of moving one page towards it.
class JumpingSlider : public QSlider {
public:
    using QSlider::QSlider;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton) {
            QStyleOptionSlider option;
            initStyleOption(&option);
            const QRect handle =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
            if (!handle.contains(event->position().toPoint())) {
                const QRect groove =
                    style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
                const int span = std::max(1, groove.width() - handle.width());
                const int at = event->position().toPoint().x() - groove.x() - handle.width() / 2;
                setValue(QStyle::sliderValueFromPosition(minimum(), maximum(), at, span, option.upsideDown));
            }
        }
        QSlider::mousePressEvent(event);
    }
};
} // namespace

SliderWithDefault::SliderWithDefault(SliderRange range, double defaultValue, std::optional<double> step,
                                     bool showValue, const QString &unit, int decimals, QWidget *parent)
    : QWidget(parent)
    , m_range(range)
    , m_defaultValue(defaultValue)
    , m_step(step && *step > 0 ? step : std::nullopt)
    , m_unit(unit)
    , m_decimals(decimals)
    , m_value(range.lower) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    m_track = new QWidget(this);
    m_track->setObjectName(QStringLiteral("track"));
    m_track->setFixedWidth(trackWidth);
    m_track->installEventFilter(this);
    m_slider = new JumpingSlider(Qt::Horizontal, m_track);
    const double positionUnit = m_step ? *m_step : continuousUnit(decimals);
    const int positions =
        int(std::clamp(std::floor((range.upper - range.lower) / positionUnit + 1e-9), 1.0, 1e8));
    m_slider->setRange(0, positions);
    // An arrow key moves one shown unit: one step, or one unit of the label's last digit.
    m_slider->setSingleStep(m_step ? 1 : std::min(10, positions));
    m_slider->setPageStep(std::max(1, positions / 10));
    m_slider->setTracking(true);
    const int height = std::max(tickHeight, m_slider->sizeHint().height());
    m_track->setFixedHeight(height);
    m_slider->setGeometry(0, 0, trackWidth, height);
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        const double value = valueAt(position);
        if (value == m_value)
            return;
        m_value = value;
        updateLabel();
        Q_EMIT valueChanged(value);
    });
    row->addWidget(m_track, 0, Qt::AlignVCenter);

    if (showValue) {
        // The label box (28 points, 36 with a unit) sits at the left of a slot of the wider
        // width, so rows with and without a unit, aligned at their right, keep their tracks in line.
        auto *slot = new QWidget(this);
        slot->setObjectName(QStringLiteral("valueSlot"));
        slot->setFixedWidth(36);
        auto *slotLayout = new QHBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        slotLayout->setSpacing(0);
        m_label = new QLabel(slot);
        m_label->setObjectName(QStringLiteral("value"));
        m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_label->setFont(panelFont(11, QFont::Normal, true));
        setLabelTone(m_label, TextTone::tertiary);
        m_label->setFixedWidth(m_unit.isEmpty() ? 28 : 36);
        slotLayout->addWidget(m_label, 0, Qt::AlignLeft | Qt::AlignVCenter);
        slotLayout->addStretch(1);
        row->addWidget(slot, 0, Qt::AlignVCenter);
    }
    setValue(range.lower);
}

void SliderWithDefault::setValue(double value) {
    m_value = value;
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(positionFor(value));
    updateLabel();
}

void SliderWithDefault::setUnit(const QString &unit) {
    m_unit = unit;
    if (m_label)
        m_label->setFixedWidth(m_unit.isEmpty() ? 28 : 36);
    updateLabel();
}

double SliderWithDefault::tickCentreX() const {
    return trackWidth * defaultTickFraction(m_defaultValue, m_range.lower, m_range.upper);
}

bool SliderWithDefault::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_track && event->type() == QEvent::Paint) {
        // The tick is painted by the track group itself, below the slider child.
        QPainter painter(m_track);
        const QRectF tick(tickCentreX() - 1, (m_track->height() - tickHeight) / 2.0, 2, tickHeight);
        painter.fillRect(tick, QColor(255, 255, 255, int(0.15 * 255)));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int SliderWithDefault::positionFor(double value) const {
    const double span = m_range.upper - m_range.lower;
    if (span <= 0 || !std::isfinite(value))
        return 0;
    const double units =
        m_step ? (value - m_range.lower) / *m_step : (value - m_range.lower) / span * m_slider->maximum();
    return int(std::clamp(std::lround(units), 0L, long(m_slider->maximum())));
}

double SliderWithDefault::valueAt(int position) const {
    if (m_step)
        return std::min(m_range.lower + position * *m_step, m_range.upper);
    if (position >= m_slider->maximum())
        return m_range.upper;
    // Rounded to the unit so that the value is the decimal one would expect (1.0, not 1.0000000002).
    const double scale = 1 / continuousUnit(m_decimals);
    const double value = m_range.lower + (m_range.upper - m_range.lower) * position / m_slider->maximum();
    return std::clamp(std::round(value * scale) / scale, m_range.lower, m_range.upper);
}

void SliderWithDefault::updateLabel() {
    if (m_label)
        m_label->setText(formattedSliderValue(m_value, m_decimals, m_unit));
}

} // namespace quarlo
